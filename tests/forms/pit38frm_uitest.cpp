/*
 * Drives the PIT-38 window as a user would and compares what it shows, what its model holds and
 * what is stored. Apart from the last test, each one adds a taxpayer, opens the window on that id
 * and then types, clicks or reads. On screen an amount is formatted text such as "1 235" or "23,00
 * %", the model returns it as Money and the store holds a raw number, so one position is often
 * checked in more than one place.
 */
#include "app/commands.h"
#include "forms/common/amtedit.h"
#include "forms/common/editors.h"
#include "forms/common/krata.h"
#include "forms/pit38/pit38frm.h"
#include "tests/forms/editor_fixture.h"
#include "tests/support/ui_driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// The foreign amounts set here are part of the expected sums below: an own part of 150.00 at 22
// reads 950.00 once the 800.00 from abroad is added.
class Pit38Frm : public EditorTest<TPit38Frm> {
  protected:
    // A PIT-38 filer with one PIT/ZG: 800.00 revenue and 300.00 costs for
    // PIT-38 (Zagranica position 32) and 35.00 tax paid abroad (its 33).
    int Taxpayer() {
        // PitZGPod is the number of PIT/ZG attachments the taxpayer has. The rows below belong to
        // number 1 and carry this id, so the couple has to be added first.
        const int id = Couple(0, {{"Glowny", "PIT-38"}, {"PitZGPod", 1}});
        InsertForm("PitZG", id, {{"P33", "35.00"}},
                   {{"Rodz", "P"}, {"NrZal", 1}, {"P7", "Niemcy"}});
        // Amounts are given here as raw values, while InsertForm above takes them as text in
        // zloty.
        Insert("Zagranica", {{"PodatId", id},
                             {"Rodz", "P"},
                             {"NrZal", 1},
                             {"Pole", 32},
                             {"Przychod", RawZl("800.00")},
                             {"Koszty", RawZl("300.00")}});
        return id;
    }
    // The own part of 22, 23 or 32 through the foreign-part dialog.
    void OwnPart(int n, const char *amount) {
        // The handler is set before the click because that click opens the dialog. It keeps the
        // pointer and not a copy of the text, so amount has to stay valid until the dialog is
        // done; a literal does.
        OnNextDialog([amount](QDialog *d) {
            Type(d->findChild<TAmtEditCalc *>("Kwota"), amount);
            d->findChild<QPushButton *>("PostBtn")->click();
        });
        frm->Kropek(n)->click();
        Activate();
    }
};

TEST_F(Pit38Frm, TypedReturnComputesAsTheStoredOne) {
    // Two taxpayers with the same PIT/ZG get the same return, one written to the store and one
    // typed, so a difference between the results points to the typing.
    const int stored = Taxpayer();
    InsertForm("Pit38", stored,
               {{"P20", "12543.00"},
                {"P21", "10215.00"},
                {"P22", "150.00"},
                {"P23", "50.00"},
                {"P28", "9000.00"},
                {"P30", "19.00"},
                {"P32", "100.00"},
                {"P33", "0.00"},
                {"P36", "1200.00"},
                {"P38", "500.00"},
                {"P39", "200.00"},
                {"P45", "300.00"},
                {"P56", "151.00"},
                {"KwotaOPP", "2.00"}},
               {{"P6_1", 0},
                {"P6_2", 1},
                {"P59", "Tel. 22 123 45 67"},
                {"NazwaOPP", "Fundacja"},
                {"NumerOPP", "0000012345"},
                {"Pelnomocnik", "Anna Nowak"}});

    const int typed = Taxpayer();
    Open(typed);
    // Ticking the second box of 6 has to match the stored pair of P6_1 = 0 and P6_2 = 1.
    qobject_cast<QCheckBox *>(frm->BoxControl(6, 2))->click();
    Enter(20, "12 543,00");
    Enter(21, "10215");
    OwnPart(22, "150");
    OwnPart(23, "50");
    Enter(28, "9000"); // above the income: the window shows the limit, the model keeps 9 000
    ASSERT_TRUE(frm->JumpTo(30));
    QTest::keyClick(frm->Amount(30), Qt::Key_Return); // the rate of the law
    OwnPart(32, "100");
    Enter(33, "0");
    Enter(36, "1200");
    Enter(38, "500");
    Enter(39, "200");
    Enter(45, "300");
    Enter(56, "150,50"); // a box of whole zloty: 151
    Enter(59, "Tel. 22 123 45 67");
    Enter(60, "Fundacja");
    Enter(61, "0000012345");
    Enter(62, "2,09"); // cut to tens of grosze
    Enter(64, "Anna Nowak");
    frm->PostBtn->click();
    EXPECT_EQ(frm->result(), QDialog::Accepted);

    // Two results that are wrong in the same way would still be equal, so one known amount, 150.00
    // own plus 800.00 foreign, is looked for as well.
    const std::string expected = Computed(stored, "PIT-38");
    EXPECT_EQ(Computed(typed, "PIT-38"), expected);
    EXPECT_NE(expected.find("\"value\": \"950.00\""), std::string::npos); // 22 with PIT/ZG
    // Income is 13 493.00 - 10 565.00 = 2 928.00, yet the store keeps the 9 000.00 as typed and
    // not the limit.
    EXPECT_EQ(Column("Pit38", "P28", typed), RawZl("9000.00"));
}

TEST_F(Pit38Frm, ForeignPartsOpenOneDialogFromLabelFrameOrButton) {
    const int id = Taxpayer();
    InsertForm("Pit38", id, {{"P22", "150.00"}});
    const std::function<void(TPit38Frm &)> opens[] = {
        [](TPit38Frm &f) { QTest::mouseClick(f.Control(22), Qt::LeftButton, {}, QPoint(2, 2)); },
        [](TPit38Frm &f) { QTest::mouseClick(f.Frame(22), Qt::LeftButton, {}, QPoint(2, 2)); },
        [](TPit38Frm &f) { f.Kropek(22)->click(); },
    };
    for (const auto &open : opens) {
        // Opening again reads the stored 150.00 back, since the window itself is not posted in
        // this test. Otherwise the second pass would start from the 400.00 of the first.
        Open(id);
        EXPECT_EQ(frm->Amount(22), nullptr); // no field: the sum is a label
        EXPECT_EQ(qobject_cast<QLabel *>(frm->Control(22))->text(), U("950,00"));
        int shown = 0;
        QString foreign;
        Money own;
        // The handler writes to variables of this pass by reference, so it has to run before the
        // pass ends. The counter tells a dialog that did not open from one with wrong contents.
        OnNextDialog([&](QDialog *d) {
            ++shown;
            foreign = d->findChild<QLabel *>("ZG")->text();
            own = d->findChild<TAmtEditCalc *>("Kwota")->Value();
            Type(d->findChild<TAmtEditCalc *>("Kwota"), "400");
            d->findChild<QPushButton *>("PostBtn")->click();
        });
        open(*frm);
        QApplication::processEvents();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(foreign, U("800,00"));
        EXPECT_EQ(own, Zl("150.00"));
        EXPECT_EQ(frm->Pit38().GetEntered(22), Zl("400.00"));
        // The dialog replaces the own part alone: 400.00 + 800.00. Position 24 reads the same
        // because nothing is entered at 20.
        EXPECT_EQ(qobject_cast<QLabel *>(frm->Control(22))->text(), U("1 200,00"));
        EXPECT_EQ(qobject_cast<QLabel *>(frm->Control(24))->text(), U("1 200,00"));
    }
}

// Enter in a rate of 0 puts the rate of the law; a rate typed stays.
TEST_F(Pit38Frm, EnterInAnEmptyRatePutsNineteenPercent) {
    const struct {
        const char *typed;
        const char *rate;
    } cases[] = {{"", "19.00"}, {"0", "19.00"}, {"15", "15.00"}};
    for (const auto &c : cases) {
        // Each pass has a new taxpayer without a stored PIT-38, so a rate left from the pass
        // before cannot satisfy the check.
        const int id = Taxpayer();
        Open(id);
        Enter(30, c.typed);
        QTest::keyClick(frm->Amount(30), Qt::Key_Return);
        EXPECT_EQ(frm->Pit38().GetPole(30), Zl(c.rate)) << c.typed;
        frm.reset();
    }
}

TEST_F(Pit38Frm, DisplayAndLimitsAsOnTheForm) {
    const int id = Taxpayer();
    InsertForm("Pit38", id,
               {{"P20", "1000.00"}, {"P30", "23.00"}, {"P36", "1234.56"}, {"P28", "5000.00"}});
    Open(id);
    EXPECT_EQ(frm->Amount(36)->text(), U("1 235")); // whole zloty
    EXPECT_EQ(frm->Amount(30)->text(), U("23,00 %"));
    // The income at 26 caps what 28 displays, but the entered amount stays in the model uncut.
    EXPECT_EQ(frm->Amount(28)->HighLimit(), frm->Pit38().GetPole(26));
    EXPECT_EQ(frm->Amount(28)->text(), U("1 500,00")); // 1000 + 800 - 300
    EXPECT_EQ(frm->Pit38().GetEntered(28), Zl("5000.00"));
    // the derived positions that do not print are blank, the counts too
    EXPECT_TRUE(qobject_cast<QLabel *>(frm->Control(27))->text().isEmpty());
    // A count shows as a bare 1, without the decimals of an amount.
    EXPECT_EQ(qobject_cast<QLabel *>(frm->Control(58))->text(), "1");
    EXPECT_TRUE(qobject_cast<QLabel *>(frm->Control(57))->text().isEmpty());
}

// The boxes of part E take whole zloty: what is typed there is what the
// return computes with and prints.
TEST_F(Pit38Frm, WholeZlotyBoxesTakeWholeZloty) {
    const int id = Taxpayer();
    Open(id);
    // Position 36 is on the second page, which has to be in front before the field can be typed
    // in.
    ASSERT_TRUE(frm->JumpTo(36));
    // Rounding goes to the nearest zloty: 104 932.57 up to 104 933 and 1 000.49 down to 1 000.
    TypeAndTab(frm->Amount(36), "104932,57");
    TypeAndTab(frm->Amount(38), "1000,49");
    EXPECT_EQ(frm->Pit38().GetPole(36), Zl("104933.00"));
    EXPECT_EQ(frm->Pit38().GetPole(38), Zl("1000.00"));
    EXPECT_EQ(frm->Amount(36)->text(), U("104 933"));
    EXPECT_EQ(frm->Pit38().GetPole(41), Zl("1000.00"));
    frm->PostBtn->click();
    EXPECT_EQ(Column("Pit38", "P36", id).toLongLong(), RawZl("104933.00"));
}

TEST_F(Pit38Frm, OnePercentAndFindingsOnTheirPages) {
    const int id = Taxpayer();
    InsertForm("Pit38", id, {{"P20", "10000.00"}, {"P30", "19.00"}});
    Open(id);
    frm->WstawPozytekBtn->click();
    EXPECT_EQ(frm->Pit38().GetPole(62), frm->Pit38().LimitOPP());
    // Rules out zero matching zero above, which would say nothing about the button.
    EXPECT_GT(frm->Pit38().LimitOPP(), Money());
    // Pairs of a position and the page JumpTo has to bring up, with pages counted from 0.
    for (const auto &[n, page] : {std::pair{20, 0}, {33, 0}, {36, 1}, {62, 1}}) {
        ASSERT_TRUE(frm->JumpTo(n)) << n;
        EXPECT_EQ(frm->Pages->currentIndex(), page) << n;
    }
}

TEST_F(Pit38Frm, RegisteredAsThePit38Editor) {
    RegisterFormEditors(*dm);
    EXPECT_NE(commands::FindEditor(kPit38), nullptr);
}

} // namespace
