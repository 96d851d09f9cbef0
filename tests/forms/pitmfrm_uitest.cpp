#include "app/commands.h"
#include "forms/common/amtedit.h"
#include "forms/common/editors.h"
#include "forms/pitm/pitmfrm.h"
#include "tests/forms/forms_fixture.h"
#include "tests/support/ui_driver.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

class PitMFrm : public FormsTest {
  protected:
    void Open(int role, const std::map<QString, const char *> &amounts = {}) {
        frm.reset();
        id = Couple(1, {{"PitMPod", 1}, {"PitMMal", 1}, {"Glowny", "PIT-36"}});
        InsertForm("PitM", id, amounts, {{"Rodz", role == 1 ? "M" : "P"}});
        frm = std::make_unique<TPitMFrm>(*dm, id, role);
        ASSERT_TRUE(frm->Loaded());
    }
    QCheckBox *Box(int box) { return qobject_cast<QCheckBox *>(frm->BoxControl(29, box)); }
    int id = 0;
    std::unique_ptr<TPitMFrm> frm;
};

TEST_F(PitMFrm, ThePartsOfTheFormOnItsOnePage) {
    Open(0, {{"P7", "1000.01"}, {"P14", "12.00"}});
    EXPECT_EQ(frm->windowTitle(), U("PIT/M - Jan Kowalski"));
    const QStringList tabs = {"Strona &1", "&Notatki", "&Weryfikacja"};
    ASSERT_EQ(frm->Pages->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(frm->Pages->tabText(i), tabs[i]);
    for (int n : {7, 9, 10, 11, 14, 15, 16, 19, 20, 21, 24}) {
        EXPECT_NE(frm->Amount(n), nullptr) << n;
        EXPECT_NE(frm->Kropek(n), nullptr) << n;
    }
    for (int n : {8, 12, 13, 17, 18, 22, 23, 25, 26, 27, 28, 30, 31}) {
        EXPECT_NE(frm->DerivedLabel(n), nullptr) << n;
        EXPECT_EQ(frm->Kropek(n), nullptr) << n;
    }
    // computed amounts show grosze, the whole-zloty advances too
    EXPECT_EQ(frm->DerivedLabel(28)->text(), FormatMoney2(Zl("12.00")));
    EXPECT_EQ(frm->DerivedLabel(30)->text(), FormatMoney2(Zl("500.01")));
    EXPECT_EQ(frm->DerivedLabel(31)->text(), FormatMoney2(Zl("6.00")));
    EXPECT_EQ(frm->DerivedLabel(26)->text(), ""); // no costs entered
    frm->show();
    for (int n : {1, 3, 6, 7, 24})
        EXPECT_TRUE(frm->JumpTo(n)) << n;
}

TEST_F(PitMFrm, TheBoxesOfP29GoThroughTheSetter) {
    Open(0, {{"P10", "300.00"}});
    EXPECT_TRUE(Box(1)->isChecked());
    EXPECT_FALSE(Box(2)->isChecked());
    EXPECT_EQ(frm->DerivedLabel(30)->text(), FormatMoney2(Zl("150.00")));
    Box(2)->click();
    EXPECT_FALSE(Box(1)->isChecked());
    EXPECT_FALSE(frm->PitM().GetBox(29, 1));
    EXPECT_EQ(frm->DerivedLabel(30)->text(), FormatMoney2(Zl("300.00")));
    Box(2)->click(); // unticking one ticks the other
    EXPECT_TRUE(Box(1)->isChecked());
    EXPECT_EQ(frm->DerivedLabel(30)->text(), FormatMoney2(Zl("150.00")));
}

TEST_F(PitMFrm, TheSpousesFormTakesHerItemizedAmountsAndSavesUnderHerRole) {
    Open(1);
    EXPECT_EQ(frm->windowTitle(), U("PIT/M - Anna Kowalska"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(frm->Control(3))->text(), "Kowalska");
    Insert("Kwoty", {{"PodatId", id},
                     {"Rodz", "M"},
                     {"Pit", "PIT/M"},
                     {"NrZal", 1},
                     {"Pole", 10},
                     {"Opis", "Mieszkanie"},
                     {"Kwota", RawZl("1500.00")}});
    QString caption;
    OnNextDialog([&caption](QDialog *d) {
        caption = d->windowTitle();
        ButtonOf(d, "&Zapisz")->click();
    });
    frm->Amount(10)->setFocus();
    QTest::keyClick(frm->Amount(10), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(caption, "PIT/M - [poz. 10]");
    EXPECT_EQ(frm->PitM().GetPole(10), Zl("1500.00"));
    Type(frm->Amount(11), "500,00");
    EXPECT_EQ(frm->DerivedLabel(12)->text(), FormatMoney2(Zl("1000.00")));
    frm->PostBtn->click();
    EXPECT_EQ(frm->result(), QDialog::Accepted);
    EXPECT_EQ(dm->Scalar("SELECT P11 FROM PitM WHERE PodatId=? AND Rodz='M'", {id}).toLongLong(),
              RawZl("500.00"));
    EXPECT_EQ(Count("PitM", "Rodz='P'"), 0);
}

TEST_F(PitMFrm, RegisteredEditorOpensForEitherParent) {
    const int person = Couple(1, {{"Glowny", "PIT-36"}});
    RegisterFormEditors(*dm);
    const CommandHandler *open = commands::FindEditor(kPitM);
    ASSERT_NE(open, nullptr);
    for (const auto &[role, title] :
         {std::pair{0, U("PIT/M - Jan Kowalski")}, {1, U("PIT/M - Anna Kowalska")}}) {
        QString shown;
        OnNextDialog([&shown](QDialog *d) {
            shown = d->windowTitle();
            d->reject();
        });
        (*open)(CommandContext{nullptr, person, kPitM, role, 1, "PIT-36", {}});
        EXPECT_EQ(shown, title);
    }
}

} // namespace
