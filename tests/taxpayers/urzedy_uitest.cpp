#include "taxpayers/podatnikfrm.h"
#include "taxpayers/urzad.h"
#include "taxpayers/urzedyfrm.h"
#include "taxpayers/urzedytbl.h"
#include "tests/support/store_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace {

class Offices : public StoreTest {
  protected:
    int AddOffice(const QString &name, const QString &konto = {}) {
        Insert("Urzedy", {{"Nazwa", name}, {"Konto", konto}});
        return dm->Scalar("SELECT MAX(UrzadId) FROM Urzedy").toInt();
    }
    // Fills the edit window and saves; the warnings it showed.
    QStringList Save(int id, const QString &name, const QString &konto = {}) {
        messages.Clear();
        TUrzedyFrm f(*dm, id);
        f.EdNazwa->setText(name);
        f.EdKonto->setText(konto);
        f.PostBtnClick();
        EXPECT_EQ(f.result() == QDialog::Accepted, messages.entries.empty());
        return messages.Texts();
    }
    const QString taken =
        QString::fromUtf8("Urząd skarbowy o podanej nazwie znajduje się już w wykazie.");
};

TEST_F(Offices, EditWindowChecksNameAndAccount) {
    const int mokotow = AddOffice(QString::fromUtf8("US Warszawa-Mokotów"));
    const int wola = AddOffice("US Warszawa-Wola");
    EXPECT_EQ(Save(0, "  "),
              QStringList{QString::fromUtf8("Nazwa urzędu skarbowego musi być podana.")});
    EXPECT_EQ(Save(0, QString::fromUtf8("us warszawa-mokotów")), QStringList{taken});
    EXPECT_EQ(Save(mokotow, QString::fromUtf8("US Warszawa-Mokotów")), QStringList());
    EXPECT_EQ(Save(wola, QString::fromUtf8("US Warszawa-Mokotów")), QStringList{taken});
    // renaming to another office's name in another letter case is allowed
    EXPECT_EQ(Save(wola, QString::fromUtf8("US WARSZAWA-MOKOTÓW")), QStringList());
    EXPECT_EQ(Save(0, "US Nowy", "4510101010000000000000123"),
              QStringList{"Nieprawidłowy numer konta bankowego."});
    EXPECT_EQ(Save(0, "US Nowy", "45 1010 1010 0000 0000 0000 1234"), QStringList());
    EXPECT_EQ(Count("Urzedy"), 3);
    TUrzad u;
    EXPECT_FALSE(u.Load(*dm, 999));
    EXPECT_EQ(u.Nazwa, "");
}

TEST_F(Offices, OfficeInUseIsNotDeleted) {
    const int used = AddOffice("US Kraków-Krowodrza");
    const int unused = AddOffice("US Kraków-Nowa Huta");
    AddTaxpayer({{"Nazwisko", "Nowak"}, {"UrzadId", used}});
    TUrzedyTbl tbl(*dm);
    EXPECT_FALSE(tbl.Changed());
    tbl.Grid()->setCurrentCell(0, 0);
    ASSERT_EQ(tbl.CurrentId(), used);
    tbl.UsunClick();
    EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf8(
                                    "Tego urzędu skarbowego nie można usunąć z wykazu,\rjest on "
                                    "przypisany do podatnika.")});
    EXPECT_EQ(Count("Urzedy"), 2);
    tbl.Grid()->setCurrentCell(1, 0);
    ASSERT_EQ(tbl.CurrentId(), unused);
    messages.answers = {false};
    tbl.UsunClick();
    EXPECT_EQ(Count("Urzedy"), 2);
    EXPECT_FALSE(tbl.Changed());
    messages.answers = {true};
    tbl.UsunClick();
    EXPECT_EQ(messages.Texts().last(), QString::fromUtf8("Usunąć bieżącą pozycję z wykazu?"));
    EXPECT_EQ(Count("Urzedy"), 1);
    EXPECT_TRUE(tbl.Changed());
    TPodatnikFrm editor(*dm, 0);
    EXPECT_EQ(editor.EdUrzad->findText(QString::fromUtf8("US Kraków-Nowa Huta")), -1);
    EXPECT_EQ(editor.EdUrzad->count(), 2); // the blank entry and the one left
}

} // namespace
