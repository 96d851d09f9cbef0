#include "app/commands.h"
#include "forms/common/amtedit.h"
#include "forms/common/editors.h"
#include "forms/common/krata.h"
#include "forms/kwoty/utrata.h"
#include "forms/pit36l/pit36lfrm.h"
#include "tests/forms/editor_fixture.h"
#include "tests/support/ui_driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

class Pit36LFrm : public EditorTest<TPit36LFrm> {
  protected:
    // A PIT-36L filer with one PIT/B: a revenue share of 120 000.00 and a
    // cost share of 70 000.00.
    int Taxpayer() {
        const int id = Couple(0, {{"Glowny", "PIT-36L"}, {"PitBPod", 1}});
        InsertForm("PitB", id, {{"P11", "120000.00"}, {"P12", "70000.00"}},
                   {{"Rodz", "P"}, {"NrZal", 1}, {"P8", "Handel"}});
        return id;
    }
    QString LabelOf(int n) { return qobject_cast<QLabel *>(frm->Control(n))->text(); }
};

TEST_F(Pit36LFrm, TypedReturnComputesAsTheStoredOne) {
    const int stored = Taxpayer();
    InsertForm("Pit36L", stored,
               {{"P27", "9000.00"},
                {"P28", "15000.00"},
                {"P29", "10000.00"},
                {"P32", "0.00"},
                {"P33", "5000.00"},
                {"P34", "90000.00"},
                {"P48", "3000.00"},
                {"P55", "9000.00"},
                {"P65", "120.00"},
                {"P92", "3000.00"},
                {"KwotaOPP", "1.00"}},
               {{"P6_1", 1},
                {"P6_2", 0},
                {"P20", 1},
                {"P21", 1},
                {"P22", 2004},
                {"P105", 2},
                {"Straty", "Handel 2005"},
                {"P107", "Tel. 601 222 333"},
                {"NazwaOPP", "Fundacja"},
                {"NumerOPP", "0000012345"},
                {"Pelnomocnik", "Jan Nowak"}});

    const int typed = Taxpayer();
    Open(typed);
    for (int n : {20, 21})
        qobject_cast<QCheckBox *>(frm->BoxControl(n, 1))->click();
    frm->IntField(22)->setValue(2004);
    frm->IntFieldExit(22);
    Enter(27, "9 000");
    Enter(28, "15000");
    Enter(29, "10000");
    Enter(32, "0");
    Enter(TPit36L::kStraty, "Handel 2005");
    Enter(33, "5000");
    Enter(34, "90000"); // above its limit: the model keeps what was typed
    Enter(48, "3000");
    Enter(65, "120");
    Enter(92, "3000");
    Enter(107, "Tel. 601 222 333");
    Enter(108, "Fundacja");
    Enter(109, "0000012345");
    Enter(110, "1");
    Enter(112, "Jan Nowak");
    frm->IntField(105)->setValue(2);
    frm->IntFieldExit(105);
    frm->WstawBtn->click(); // 55 from 52
    frm->PostBtn->click();
    EXPECT_EQ(frm->result(), QDialog::Accepted);

    const std::string expected = Computed(stored, "PIT-36L");
    EXPECT_EQ(Computed(typed, "PIT-36L"), expected);
    EXPECT_EQ(Column("Pit36L", "P34", typed), RawZl("90000.00"));
    EXPECT_EQ(Column("Pit36L", "P55", typed), RawZl("9000.00"));
}

TEST_F(Pit36LFrm, BusinessRowIsLabelsThatSayWhereItComesFrom) {
    Open(Taxpayer());
    EXPECT_EQ(LabelOf(23), U("120 000,00"));
    EXPECT_EQ(LabelOf(25), U("50 000,00"));
    EXPECT_TRUE(LabelOf(26).isEmpty()); // a zero loss does not print
    for (int n : {23, 24}) {
        messages.Clear();
        QTest::mouseClick(frm->Control(n), Qt::LeftButton, {}, QPoint(2, 2));
        ASSERT_EQ(messages.Texts().size(), 1) << n;
        EXPECT_TRUE(messages.Texts()[0].startsWith(
            U("Wartość wyliczana na podstawie części od K do M deklaracji.")));
    }
}

TEST_F(Pit36LFrm, ContributionsShowTheirLimitsAndAdvancesFill55) {
    const int id = Taxpayer();
    InsertForm("Pit36L", id, {{"P27", "1000.00"}, {"P33", "45000.00"}, {"P34", "9000.00"}});
    Open(id);
    EXPECT_EQ(frm->Amount(34)->HighLimit(), Zl("5000.00")); // 50 000 - 45 000
    EXPECT_EQ(frm->Amount(34)->text(), U("5 000,00"));
    EXPECT_EQ(frm->Pit36L().GetEntered(34), Zl("9000.00"));
    EXPECT_EQ(frm->Amount(48)->HighLimit(), frm->Pit36L().GetPole(47));
    EXPECT_FALSE(frm->WstawBtn->isHidden());
    frm->WstawBtn->click();
    EXPECT_EQ(frm->Pit36L().GetPole(55), Zl("1000.00"));
    EXPECT_TRUE(frm->WstawBtn->isHidden());
    // the sums of advances and the tax due in whole zloty, as the form prints them
    EXPECT_EQ(LabelOf(52), U("1 000"));
    EXPECT_EQ(LabelOf(51).contains(','), false);
}

TEST_F(Pit36LFrm, LossOfReliefGoesToTheModelAndBackOnCancel) {
    const int id = Taxpayer();
    Open(id);
    OnNextDialog([](QDialog *d) {
        Type(d->findChild<TAmtEditCalc *>("FKwotaGosp"), "1000");
        Type(d->findChild<TAmtEditCalc *>("FKwotaRol"), "200");
        ButtonOf(d, "&Zapisz")->click();
    });
    frm->UtrataBtn->click();
    QApplication::processEvents();
    EXPECT_EQ(frm->Pit36L().GetPole(36), Zl("1200.00"));
    EXPECT_EQ(LabelOf(37), U("1 200,00"));
    EXPECT_EQ(ReadUtrata(*dm, id, 0).Gosp, Zl("1000.00"));
    messages.answers = {true}; // close without saving
    frm->reject();
    QApplication::processEvents();
    EXPECT_EQ(ReadUtrata(*dm, id, 0).Gosp, Money());
}

TEST_F(Pit36LFrm, YearAndCountsRefuseWhatTheFormCannotHold) {
    Open(Taxpayer());
    frm->IntField(22)->setValue(2004);
    frm->IntFieldExit(22);
    EXPECT_EQ(frm->Pit36L().Rok(), 2004);
    EXPECT_EQ(frm->IntField(105)->maximum(), 99);
    frm->IntField(106)->setValue(3);
    frm->IntFieldExit(106);
    EXPECT_EQ(frm->Pit36L().Liczba(106), 3);
}

TEST_F(Pit36LFrm, RegisteredAsThePit36LEditor) {
    RegisterFormEditors(*dm);
    EXPECT_NE(commands::FindEditor(kPit36L), nullptr);
}

} // namespace
