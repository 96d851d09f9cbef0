#include "app/datebox.h"
#include "forms/nip3/nip3frm.h"
#include "taxpayers/biuro.h"
#include "tests/forms/identityfrm_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

constexpr const char *kManPesel = "44051401359"; // a man born on 14 May 1944

class Nip3Frm : public IdentityFrmTest<TNip3Frm> {
  protected:
    Nip3Frm() : IdentityFrmTest("Nip3", "Nip3") {}
    void Open(int role = 0) { IdentityFrmTest::Open(role, {{"Kraj", "Polska"}}, {{"F4_1", 1}}); }
};

TEST_F(Nip3Frm, PagesHoldTheirPositionsAndTheWindowFits) {
    Open();
    EXPECT_EQ(frm->windowTitle(), U("NIP-3 - Jan Kowalski"));
    const QStringList tabs = {"Strona &1", "Strona &2", "&Notatki", "&Weryfikacja"};
    ASSERT_EQ(frm->Pages->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(frm->Pages->tabText(i), tabs[i]);
    for (const auto &[n, page] : {std::pair{1, 0},
                                  {8, 0},
                                  {22, 0},
                                  {26, 0},
                                  {36, 0},
                                  {39, 1},
                                  {49, 1},
                                  {56, 1},
                                  {58, 1},
                                  {62, 1},
                                  {65, 1},
                                  {68, 1}}) {
        EXPECT_TRUE(frm->JumpTo(n)) << n;
        EXPECT_EQ(frm->Pages->currentIndex(), page) << n;
    }
    for (int n : {14, 26, 39, 58, 65})
        EXPECT_NE(qobject_cast<TDateBox *>(frm->Control(n)), nullptr) << n;
    // the boxes of 21 are named by their positions, no caption repeated
    EXPECT_EQ(Box(21, 8)->text(), "8");
    EXPECT_EQ(Box(4, 1)->text(), U("1. zgłoszenie identyfikacyjne"));
    // no caption is cut off in the window's usual size, and the window
    // opens in it (boxes renamed after the pages were built count too)
    EXPECT_LE(frm->minimumSizeHint().width(), 1040);
    EXPECT_EQ(frm->width(), 1040);
}

TEST_F(Nip3Frm, TheNipIsTakenInAnyGroupingAndTheHintsFollowTheSex) {
    Open();
    // the NIP box shows and keeps every NIP in one grouping
    TypeText(1, "123-45-67-890");
    EXPECT_EQ(frm->Nip3().Nip(), "123-456-78-90");
    EXPECT_EQ(Edit(1)->text(), "123-456-78-90");
    Box(16, 1)->click();
    TypeText(8, kManPesel);
    EXPECT_EQ(Edit(8)->toolTip(), U("Niezgodność PESEL - płeć"));
    Box(16, 2)->click();
    EXPECT_FALSE(Box(16, 1)->isChecked());
    EXPECT_TRUE(Edit(8)->toolTip().isEmpty());
    // a box of 4 or 6 clears the other one of its pair
    Box(4, 2)->click();
    EXPECT_FALSE(Box(4, 1)->isChecked());
    TypeText(56, "12 3456");
    EXPECT_EQ(Edit(56)->toolTip(), U("Nieprawidłowy numer rachunku bankowego"));
    TypeText(63, "1234563219");
    EXPECT_EQ(Edit(63)->toolTip(), U("Nieprawidłowy NIP"));
    TypeText(63, "1234563218");
    EXPECT_TRUE(Edit(63)->toolTip().isEmpty());
}

TEST_F(Nip3Frm, EnterInAnEmptyFieldPutsItsDefaultAndGoesNoFurther) {
    Open();
    const std::pair<int, const char *> defaults[] = {
        {18, "Dowód osobisty"}, {20, "Polskie"}, {27, "Polska"}, {40, "Polska"}};
    TypeText(27, "");
    for (const auto &[n, text] : defaults) {
        frm->JumpTo(n);
        QTest::keyClick(Edit(n), Qt::Key_Return);
        EXPECT_EQ(Edit(n)->text(), U(text)) << n;
        EXPECT_TRUE(frm->isVisible()) << n; // the default button was not pressed
    }
    frm->PostBtn->click();
    EXPECT_EQ(Stored("F18").toString(), U("Dowód osobisty"));
    EXPECT_EQ(Stored("F20").toString(), "Polskie");
    EXPECT_EQ(Stored("F40").toString(), "Polska");
    EXPECT_EQ(Column("Podatnik", "Kraj", id).toString(), "Polska");

    Open();
    TypeText(18, "Paszport");
    frm->JumpTo(18);
    QTest::keyClick(Edit(18), Qt::Key_Return);
    EXPECT_EQ(Edit(18)->text(), "Paszport");
}

// The office's fills: texts cut to what their columns hold, a NIP only when
// it has exactly ten digits.
TEST_F(Nip3Frm, TheOfficeFillsKeepToTheColumns) {
    TBiuro biuro;
    biuro.Nazwa = QString(90, 'N');
    biuro.NIP = "123-456-32-18";
    biuro.RepImie = "Adam";
    biuro.RepNazwisko = QString(50, 'K');
    biuro.RepNIP = "123-456-32-1"; // nine digits
    biuro.RepAdresKor = U("ul. Długa 1, 00-001 Warszawa");
    ASSERT_TRUE(biuro.Save(*dm));
    Open(1);
    frm->PelnomocnikBtn->click();
    EXPECT_EQ(Edit(61)->text(), "Adam");
    EXPECT_EQ(Edit(62)->text(), QString(30, 'K'));
    EXPECT_EQ(Edit(63)->text(), "");
    EXPECT_EQ(Edit(64)->text(), biuro.RepAdresKor);
    frm->PrzekazujacyBtn->click();
    EXPECT_EQ(Edit(67)->text(), "123-456-32-18"); // stored as its ten digits
    EXPECT_EQ(Edit(68)->text(), QString(80, 'N'));
    frm->DataBtn->click();
    frm->PostBtn->click();
    EXPECT_EQ(Stored("F62", "M").toString(), QString(30, 'K'));
    EXPECT_EQ(Stored("F63", "M").toString(), "");
    EXPECT_EQ(Stored("F67", "M").toString(), "1234563218");
    EXPECT_EQ(Stored("F68", "M").toString(), QString(80, 'N'));
    EXPECT_EQ(Stored("F65", "M").toString(), QDate::currentDate().toString(Qt::ISODate));
}

TEST_F(Nip3Frm, DatesTypedAndClearedReachTheStore) {
    Open();
    auto *d26 = qobject_cast<TDateBox *>(frm->Control(26));
    d26->SetDate(QDate(1990, 5, 1));
    frm->TextFieldExit(26);
    auto *d65 = qobject_cast<TDateBox *>(frm->Control(65));
    d65->SetDate(QDate());
    frm->TextFieldExit(65);
    frm->PostBtn->click();
    EXPECT_EQ(Stored("F26").toString(), "1990-05-01");
    EXPECT_TRUE(Stored("F65").isNull());
}

TEST_F(Nip3Frm, ADoubleClickOnAFindingOpensItsPosition) {
    Open();
    TypeText(7, U("Naczelnik Urzędu Skarbowego w Radomiu"));
    frm->Pages->setCurrentIndex(3);
    const std::vector<TBlad> &errors = dm->Errors();
    int row = -1;
    for (int i = 0; i < static_cast<int>(errors.size()); ++i)
        if (errors[i].NrPola == 7 && row < 0)
            row = i;
    ASSERT_GE(row, 0);
    EXPECT_EQ(errors[row].Opis,
              U("Poz.7 należy wypełnić tylko w przypadku zaznaczenia w poz. 6 kwadratu nr 2"));
    frm->BledyGridDblClick(row);
    EXPECT_EQ(frm->Pages->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), frm->Control(7));
}

} // namespace
