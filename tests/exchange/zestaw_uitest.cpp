/*
 * Drives the data-set export and import dialogs by calling their button handlers directly, then
 * checks the status line, the written files and the database. The fixture puts two taxpayers into
 * a store that both dialogs reach through dm. Message boxes end up in messages: entries records
 * what was shown and answers holds the replies to give. A test therefore clears entries before the
 * step it judges and sets answers before a step that asks.
 */
#include "exchange/zestawfrm.h"
#include "tests/exchange/exchange_fixture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class ZestawFrm : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        AddTaxpayer({{"Nazwisko", "Nowak"}, {"Imie", "Anna"}, {"Glowny", "PIT-37"}});
        // Added second but passed to the export dialog as the current taxpayer, so its place at
        // the top of the list does not come from insertion order.
        kowalski = AddTaxpayer({{"Nazwisko", "Kowalski"}, {"Imie", "Jan"}, {"Glowny", "PIT-36"}});
    }
    QString File(const char *name) { return dir.filePath(name); }
    int kowalski = 0;
};

TEST_F(ZestawFrm, ExportsTheCheckedTaxpayersAndCountsThem) {
    TZapiszDoIni form(*dm, kowalski);
    ASSERT_EQ(form.Lista->count(), 2);
    EXPECT_EQ(form.Lista->item(0)->text(), "Kowalski Jan PIT-36");
    EXPECT_EQ(form.Status->text(), " Zaznaczono: 1") << "the register's current taxpayer";
    form.OdznaczBtnClick();
    EXPECT_EQ(form.Status->text(), " Zaznaczono: 0");
    form.EksportujBtnClick();
    EXPECT_EQ(messages.Texts(), QStringList({U("Nie zaznaczono żadnego zestawu.")}));

    form.ZaznaczBtnClick();
    EXPECT_EQ(form.Status->text(), " Zaznaczono: 2");
    // Known bytes in the target show whether a refused overwrite left the file alone; opening it
    // for writing before asking would already have emptied it.
    QFile old(File("z.ini"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stary");
    old.close();
    form.EdPlik->setText(File("z.ini"));
    messages.entries.clear();
    messages.answers = {false};
    form.EksportujBtnClick();
    EXPECT_EQ(messages.Texts(), QStringList({"Plik " + File("z.ini") +
                                             U(" już istnieje.\nZastąpić istniejący plik?")}));
    QFile kept(File("z.ini"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "stary");
    // The same object is opened again after the second export, and open() fails on a QFile that is
    // still open.
    kept.close();

    messages.answers = {true};
    form.EksportujBtnClick();
    EXPECT_EQ(form.Status->text(), U("Dane zostały zapisane (zestawów: 2)"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().startsWith("[Zestawy]\r\nLicznik=2\r\n"));

    // The test creates no directory brak, so the file cannot be created. With nothing there to
    // replace, the error is the single message expected.
    form.EdPlik->setText(File("brak/z.ini"));
    messages.entries.clear();
    form.EksportujBtnClick();
    EXPECT_EQ(form.Status->text(), U(" Wystąpił błąd podczas zapisu."));
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].kind, "error");
    for (QPushButton *b : {form.EksportujBtn, form.ZaznaczBtn, form.OdznaczBtn, form.ZamknijBtn})
        EXPECT_TRUE(b->isEnabled());
}

// A name typed without an extension gets ".ini"; one with any extension
// stays as typed.
TEST_F(ZestawFrm, ANameTypedWithoutAnExtensionGetsIni) {
    const struct {
        const char *typed, *written;
    } cases[] = {
        {"zestawy", "zestawy.ini"}, {"zestawy.txt", "zestawy.txt"}, {"zestawy.ini", "zestawy.ini"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        TZapiszDoIni form(*dm, kowalski);
        form.EdPlik->clear();
        // Key events emit textEdited as well as textChanged, while setText emits only textChanged,
        // so this follows a user's typing.
        QTest::keyClicks(form.EdPlik, File(c.typed));
        form.EksportujBtnClick();
        EXPECT_TRUE(QFile::exists(File(c.written)));
        EXPECT_EQ(form.EdPlik->text(), File(c.written));
        // Where typed and written are equal the file has to exist, so absence is checked only for
        // zestawy.
        if (QString(c.typed) != c.written) {
            EXPECT_FALSE(QFile::exists(File(c.typed)));
        }
    }
}

// However the import ends, the buttons come back and the dialog can close.
TEST_F(ZestawFrm, ImportReportsTheCountsAndGivesTheButtonsBack) {
    QFile f(File("z.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Zestawy]\r\nLicznik=2\r\n[Zestaw-1]\r\nGlowny=PIT-37\r\nNazwisko=Nowak\r\n"
            "Imie=Anna\r\n[Zestaw-2]\r\nGlowny=PIT-38\r\nNazwisko=Zepsuty\r\n");
    f.close();
    // Makes the database, not the parser, refuse the second data set, after the first has been
    // read.
    ASSERT_TRUE(dm->Exec("CREATE TRIGGER zepsuj BEFORE INSERT ON Podatnik "
                         "WHEN NEW.Nazwisko='Zepsuty' BEGIN SELECT RAISE(ABORT, 'odmowa'); END"));
    TWczytajZIniFrm form(*dm);
    const struct {
        QString file;
        const char *kind;
        const char *starts;
    } cases[] = {
        {File("brak.ini"), "warning", "Brak pliku: "},
        {File("z.ini"), "error", "Zestaw 2, [Zestaw-2]"},
    };
    for (const auto &c : cases) {
        messages.entries.clear();
        form.EdPlik->setText(c.file);
        form.WczytajBtnClick();
        ASSERT_EQ(messages.entries.size(), 1u);
        EXPECT_EQ(messages.entries[0].kind, c.kind);
        EXPECT_TRUE(messages.entries[0].text.startsWith(U(c.starts)))
            << messages.entries[0].text.toStdString();
        EXPECT_FALSE(form.Busy());
        for (QWidget *b :
             std::initializer_list<QWidget *>{form.WczytajBtn, form.ZamknijBtn, form.PlikBtn})
            EXPECT_TRUE(b->isEnabled());
    }
    // entries was last cleared at the start of the z.ini pass, so this reads that case's message
    // and depends on the order of cases. The total is 2 although the second set was refused.
    EXPECT_TRUE(messages.entries[0].text.contains(U("Liczba wszystkich zestawów: 2")));
    EXPECT_EQ(Count("Podatnik", "Nazwisko='Zepsuty'"), 0);
}

} // namespace
