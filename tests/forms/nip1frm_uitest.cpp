#include "app/datebox.h"
#include "forms/nip1/nip1frm.h"
#include "taxpayers/biuro.h"
#include "tests/forms/identityfrm_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

class Nip1Frm : public IdentityFrmTest<TNip1Frm> {
  protected:
    Nip1Frm() : IdentityFrmTest("NIP1", "Nip1") {}
    void Open(int role = 0, const QVariantMap &row = {}) {
        IdentityFrmTest::Open(role, {{"Glowny", "PIT-36"}}, row);
    }
};

TEST_F(Nip1Frm, PagesHoldTheirPositionsAndTheWindowFits) {
    Open(0, {{"F122", 2}});
    EXPECT_EQ(frm->windowTitle(), U("NIP-1 - Jan Kowalski"));
    const QStringList tabs = {"Strona &1", "Strona &2", "Strona &3",
                              "Strona &4", "&Notatki",  "&Weryfikacja"};
    ASSERT_EQ(frm->Pages->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(frm->Pages->tabText(i), tabs[i]);
    for (const auto &[n, page] : {std::pair{1, 0},
                                  {20, 0},
                                  {36, 0},
                                  {37, 1},
                                  {60, 1},
                                  {67, 1},
                                  {68, 2},
                                  {81, 2},
                                  {99, 2},
                                  {109, 2},
                                  {111, 3},
                                  {129, 3}}) {
        EXPECT_TRUE(frm->JumpTo(n)) << n;
        EXPECT_EQ(frm->Pages->currentIndex(), page) << n;
    }
    for (int n : {14, 26, 39, 58, 94, 99, 129})
        EXPECT_NE(qobject_cast<TDateBox *>(frm->Control(n)), nullptr) << n;
    EXPECT_NE(qobject_cast<QPlainTextEdit *>(frm->Control(60)), nullptr);
    // the counts of attached forms are shown, not typed
    EXPECT_EQ(frm->DerivedLabel(122)->text(), "2");
    EXPECT_EQ(frm->DerivedLabel(123)->text(), "");
    EXPECT_FALSE(frm->JumpTo(122));
    // no caption is cut off in the window's usual size, and the window
    // opens in it (boxes renamed after the pages were built count too)
    EXPECT_LE(frm->minimumSizeHint().width(), 1040);
    EXPECT_EQ(frm->width(), 1040);
}

TEST_F(Nip1Frm, IdentifiersGoThroughTheirSettersAndShowTheirHints) {
    Open();
    TypeText(1, "123-45-67-890"); // shown and kept in the NIP box's one grouping
    EXPECT_EQ(frm->Nip1().Nip(), "123-456-78-90");
    const std::tuple<int, const char *, const char *> cases[] = {
        {59, "123456789", "Nieprawidłowy REGON"},
        {66, "12 3456", "Nieprawidłowy numer rachunku bankowego"},
        {67, "12 3456", "Nieprawidłowy numer rachunku bankowego"},
        {80, "1234563219", "Nieprawidłowy NIP"},
        {127, "1234563219", "Nieprawidłowy NIP"},
    };
    for (const auto &[n, text, hint] : cases) {
        TypeText(n, text);
        EXPECT_EQ(Edit(n)->toolTip(), U(hint)) << n;
    }
    TypeText(80, "1234563218");
    EXPECT_TRUE(Edit(80)->toolTip().isEmpty());
    // an account typed in groups keeps every digit
    TypeText(56, "61 1090 1014 0000 0712 1981 2874");
    EXPECT_EQ(Edit(56)->text(), "61109010140000071219812874");
    EXPECT_TRUE(Edit(56)->toolTip().isEmpty());
    // a foreign bank's number is not judged while typing
    TypeText(68, "Niemcy");
    TypeText(71, "DE89370400440532013000");
    EXPECT_TRUE(Edit(71)->toolTip().isEmpty());
}

TEST_F(Nip1Frm, BoxGroupsKeepTheirRules) {
    Open();
    Box(78, 1)->click();
    Box(78, 2)->click();
    EXPECT_FALSE(Box(78, 1)->isChecked());
    EXPECT_TRUE(Box(78, 2)->isChecked());
    Box(62, 1)->click();
    Box(62, 3)->click();
    EXPECT_TRUE(Box(62, 1)->isChecked());
    Box(62, 2)->click();
    EXPECT_FALSE(Box(62, 1)->isChecked());
    EXPECT_TRUE(Box(62, 3)->isChecked());
    Box(16, 1)->click();
    TypeText(8, "44051401359"); // a man's PESEL
    EXPECT_EQ(Edit(8)->toolTip(), U("Niezgodność PESEL - płeć"));
    Box(16, 2)->click();
    EXPECT_TRUE(Edit(8)->toolTip().isEmpty());
}

TEST_F(Nip1Frm, EnterDefaultsInEveryCountryField) {
    Open();
    TypeText(27, "");
    for (int n : {18, 20, 27, 40, 82, 100, 111}) {
        frm->JumpTo(n);
        QTest::keyClick(Edit(n), Qt::Key_Return);
        EXPECT_FALSE(Edit(n)->text().isEmpty()) << n;
        EXPECT_TRUE(frm->isVisible()) << n;
    }
    TypeText(66, "61-1090-1014-0000-0712-1981-2874");
    frm->PostBtn->click();
    EXPECT_EQ(Stored("F66").toString(), "61109010140000071219812874");
    EXPECT_EQ(Stored("F18").toString(), U("Dowód osobisty"));
    for (const char *column : {"F40", "F82", "F100", "F111"})
        EXPECT_EQ(Stored(column).toString(), "Polska") << column;
}

// The office's fills: texts cut to what their columns hold, a NIP only when
// it has exactly ten digits.
TEST_F(Nip1Frm, TheOfficeFillsKeepToTheColumns) {
    TBiuro biuro;
    biuro.Nazwa = QString(90, 'N');
    biuro.NIP = "526-025-09-95";
    biuro.Kraj = "Polska";
    biuro.Wojew = "Mazowieckie";
    biuro.Ulica = QString(60, 'U');
    biuro.Miasto = "Warszawa";
    biuro.KodPoczt = "00-001";
    biuro.RepImie = "Adam";
    biuro.RepNazwisko = QString(60, 'K');
    biuro.RepNIP = "PL5260250995X"; // thirteen characters, ten digits
    biuro.RepAdresKor = QString(90, 'A');
    ASSERT_TRUE(biuro.Save(*dm));
    Open(1);
    frm->BiuroBtn->click();
    frm->AdresBiuraBtn->click();
    frm->PelnomocnikBtn->click();
    frm->DataBtn->click();
    EXPECT_EQ(Edit(80)->text(), "526-025-09-95"); // stored as its ten digits
    EXPECT_EQ(Edit(81)->text(), QString(80, 'N'));
    EXPECT_EQ(Edit(82)->text(), "Polska");
    EXPECT_EQ(Edit(86)->text(), QString(50, 'U'));
    EXPECT_EQ(Edit(89)->text(), "Warszawa");
    EXPECT_EQ(Edit(126)->text(), QString(50, 'K'));
    EXPECT_EQ(Edit(127)->text(), "526-025-09-95");
    EXPECT_EQ(Edit(128)->text(), QString(80, 'A'));
    frm->PostBtn->click();
    EXPECT_EQ(Stored("F81", "M").toString(), QString(80, 'N'));
    EXPECT_EQ(Stored("F86", "M").toString(), QString(50, 'U'));
    EXPECT_EQ(Stored("F127", "M").toString(), "5260250995");
    EXPECT_EQ(Stored("F128", "M").toString(), QString(80, 'A'));
    EXPECT_EQ(Stored("F129", "M").toString(), QDate::currentDate().toString(Qt::ISODate));
}

TEST_F(Nip1Frm, TheKindOfBusinessKeepsItsLines) {
    Open();
    auto *memo = qobject_cast<QPlainTextEdit *>(frm->Control(60));
    memo->setPlainText(U("Usługi informatyczne\nDoradztwo"));
    frm->MemoFieldExit(60);
    frm->PostBtn->click();
    TNip1 again(dm.get());
    ASSERT_TRUE(again.Load(id, 0));
    EXPECT_EQ(again.Memo(60), QStringList({U("Usługi informatyczne"), "Doradztwo"}));
}

} // namespace
