#include "app/domyslnefrm.h"
#include "app/editorfrm.h"
#include "app/fields.h"
#include "app/settingsfile.h"
#include "app/window.h"
#include "taxpayers/biuro.h"
#include "taxpayers/biurofrm.h"
#include "tests/support/store_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>

namespace {

using Defaults = StoreTest;

TEST_F(Defaults, NoneAndAVanishedOfficeStoreEmptyAndZero) {
    Insert("Urzedy", {{"Nazwa", "US Opole"}});
    const int office = dm->Scalar("SELECT MAX(UrzadId) FROM Urzedy").toInt();
    ASSERT_TRUE(
        dm->Exec("UPDATE Domysl SET Wojew='Opolskie', Miasto='Opole', UrzadId=?", {office}));
    {
        TDomyslneFrm f(*dm);
        EXPECT_EQ(f.EdWojew->currentText(), "Opolskie");
        EXPECT_EQ(f.EdUrzad->currentText(), "US Opole");
        EXPECT_EQ(f.EdMiasto->text(), "Opole");
        f.EdWojew->setCurrentText("<Brak>");
        f.PostBtnClick();
    }
    EXPECT_EQ(dm->Scalar("SELECT Wojew FROM Domysl").toString(), "");
    EXPECT_EQ(dm->Scalar("SELECT UrzadId FROM Domysl").toInt(), office);
    ASSERT_TRUE(dm->Exec("DELETE FROM Urzedy"));
    TDomyslneFrm f(*dm);
    EXPECT_EQ(f.EdUrzad->currentIndex(), -1);
    f.PostBtnClick();
    EXPECT_EQ(dm->Scalar("SELECT UrzadId FROM Domysl").toInt(), 0);
    EXPECT_EQ(Count("Domysl"), 1);
}

class Notes : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        QSettings("Vostrel", "Ulvo 2007").remove("EditorFrm");
        id = AddTaxpayer({{"Nazwisko", "Nowak"}, {"Imie", ""}});
    }
    int id = 0;
};

TEST_F(Notes, AsksToSaveOnlyAfterTyping) {
    {
        TEditorFrm f(*dm, id);
        EXPECT_EQ(f.windowTitle(), "Notatki - Nowak");
        f.show();
        f.reject();
        EXPECT_TRUE(messages.entries.empty());
    }
    {
        TEditorFrm f(*dm, id);
        f.show();
        QTest::keyClicks(f.Editor(), "pilne");
        EXPECT_EQ(f.ModifiedPanel()->text(), "Zmodyfikowano");
        messages.answers = {false};
        f.reject();
        EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf8("Zapisać wprowadzone zmiany?")});
        EXPECT_TRUE(dm->Scalar("SELECT Notatki FROM Podatnik").isNull());
    }
    TEditorFrm f(*dm, id);
    f.show();
    f.Action("Pogrubienie")->trigger();
    f.Editor()->insertPlainText(QString::fromUtf8("ważne"));
    messages.answers = {true};
    f.reject();
    const QString stored = dm->Scalar("SELECT Notatki FROM Podatnik").toString();
    EXPECT_TRUE(stored.contains(QString::fromUtf8("ważne")));
    EXPECT_TRUE(stored.contains("font-weight:700")) << stored.toStdString();
    TWindow placement;
    placement.WindowName = "EditorFrm";
    EXPECT_TRUE(placement.LoadPlacement());
}

TEST_F(Notes, StatusShowsLineAndColumn) {
    TEditorFrm f(*dm, id);
    f.show();
    QTest::keyClicks(f.Editor(), "ab");
    QTest::keyClick(f.Editor(), Qt::Key_Return);
    QTest::keyClicks(f.Editor(), "c");
    EXPECT_EQ(f.PositionPanel()->text(), "Wiersz:   2   Kolumna:   2");
    EXPECT_TRUE(f.Action("Cofnij")->isEnabled());
    EXPECT_FALSE(f.Action("Kopiuj")->isEnabled());
    f.Editor()->selectAll();
    EXPECT_TRUE(f.Action("Kopiuj")->isEnabled());
    messages.answers = {false};
}

TEST(WindowPlacement, FirstOpeningHasNoKeyAndLeftTopNeverNegative) {
    QSettings("Vostrel", "Ulvo 2007").remove("Pit37FrmTest");
    TWindow w;
    w.WindowName = "Pit37FrmTest";
    EXPECT_FALSE(w.LoadPlacement());
    w.SetBounds(QRect(-40, -5, 800, 600));
    w.SavePlacement();
    TWindow read;
    read.WindowName = "Pit37FrmTest";
    ASSERT_TRUE(read.LoadPlacement());
    EXPECT_EQ(read.Bounds(), QRect(0, 0, 800, 600));
    QSettings("Vostrel", "Ulvo 2007").remove("Pit37FrmTest");
}

using OfficeData = StoreTest;

TEST_F(OfficeData, InvalidNipIsMarkedAndStillSaved) {
    {
        TBiuroFrm f(*dm);
        f.EdNIP->setText("123-456-78-18");
        f.EdRepNIP->setText("123-456-32-18");
        f.EdNazwa->setText("Biuro Rachunkowe Bilans");
        f.RefreshMarkers();
        EXPECT_TRUE(HasMarker(f.EdNIP));
        EXPECT_EQ(f.EdNIP->toolTip(), QString::fromUtf8("Nieprawidłowy NIP"));
        EXPECT_FALSE(HasMarker(f.EdRepNIP));
        f.PostBtnClick();
    }
    TBiuro b;
    b.Load(*dm);
    EXPECT_EQ(b.NIP, "123-456-78-18");
    EXPECT_EQ(b.Nazwa, "Biuro Rachunkowe Bilans");
    EXPECT_EQ(b.RepNipDigits(), "1234563218");
    EXPECT_EQ(b.Poczta, "");
    TBiuroFrm again(*dm);
    EXPECT_EQ(again.EdRepNIP->text(), "123-456-32-18");
}

// Settings that cannot be written (here a folder stands where the file goes)
// are reported, for the program's settings file and for window placements.
TEST(SettingsWrite, AFailedWriteIsReported) {
    RecordingMessageSink messages;
    ScopedMessageSink guard(&messages);
    TWindow placement;
    placement.WindowName = "Pit37Frm";
    const QString files[] = {ProgramSettings::Path(), QSettings("Vostrel", "Ulvo 2007").fileName()};
    for (const QString &file : files) {
        QFile::remove(file);
        ASSERT_TRUE(QDir().mkpath(file));
    }
    EXPECT_FALSE(ProgramSettings().Write());
    EXPECT_FALSE(placement.SavePlacement());
    for (const QString &file : files)
        QDir(file).removeRecursively();
    ASSERT_EQ(messages.entries.size(), 2u);
    EXPECT_EQ(messages.entries[0].kind, "error");
    EXPECT_TRUE(messages.entries[0].text.contains(files[0]));
    EXPECT_TRUE(messages.entries[1].text.contains("Pit37Frm"));
    EXPECT_TRUE(ProgramSettings().Write());
    EXPECT_TRUE(placement.SavePlacement());
}

} // namespace
