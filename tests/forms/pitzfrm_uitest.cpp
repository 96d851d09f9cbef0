#include "app/commands.h"
#include "forms/common/amtedit.h"
#include "forms/common/editors.h"
#include "forms/common/krata.h"
#include "forms/pitz/pitzfrm.h"
#include "tests/forms/forms_fixture.h"
#include "tests/support/ui_driver.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <tuple>

namespace {

class PitZFrm : public FormsTest {
  protected:
    void Open(const QString &glowny, int role = 0,
              const std::map<QString, const char *> &amounts = {}) {
        frm.reset();
        id = Couple(1, {{"Glowny", glowny}, {"PitZPod", 1}, {"PitZMal", 1}});
        InsertForm("PitZ", id, amounts, {{"Rodz", role == 1 ? "M" : "P"}});
        frm = std::make_unique<TPitZFrm>(*dm, id, role);
        ASSERT_TRUE(frm->Loaded());
    }
    int id = 0;
    std::unique_ptr<TPitZFrm> frm;
};

TEST_F(PitZFrm, PartsOnTheirPagesAndTheComputedTotals) {
    Open("PIT-36", 1, {{"P7", "1000.00"}, {"P8", "400.00"}});
    EXPECT_EQ(frm->windowTitle(), U("PIT/Z - Anna Kowalska"));
    const QStringList tabs = {"Strona &1", "Strona &2", "&Notatki", "&Weryfikacja"};
    ASSERT_EQ(frm->Pages->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(frm->Pages->tabText(i), tabs[i]);
    for (int n : {7, 8, 11, 12, 15, 16, 24, 25, 29})
        EXPECT_NE(frm->Amount(n), nullptr) << n;
    for (int n : {9, 10, 13, 14, 17, 18, 19, 20, 21, 22, 23, 26, 27, 30, 31, 32, 33, 34, 35, 36})
        EXPECT_NE(frm->DerivedLabel(n), nullptr) << n;
    EXPECT_EQ(frm->DerivedLabel(9)->text(), FormatMoney2(Zl("600.00")));
    EXPECT_EQ(frm->DerivedLabel(19)->text(), FormatMoney2(Zl("1000.00")));
    Type(frm->Amount(24), "80000,00");
    Type(frm->Amount(25), "90000,00");
    Type(frm->Amount(29), "6000,00");
    EXPECT_EQ(frm->DerivedLabel(36)->text(), FormatMoney2(Zl("4000.00")));
    EXPECT_EQ(frm->DerivedLabel(31)->text(), FormatMoney2(Money())); // printed with 29
    EXPECT_EQ(frm->DerivedLabel(35)->text(), "");
    frm->show();
    for (const auto &[n, page] : {std::pair{1, 0}, {6, 0}, {7, 0}, {16, 0}, {24, 1}, {28, 1}}) {
        EXPECT_TRUE(frm->JumpTo(n)) << n;
        EXPECT_EQ(frm->Pages->currentIndex(), page) << n;
    }
}

TEST_F(PitZFrm, TheYearGoesThroughItsSetter) {
    Open("PIT-36");
    ASSERT_NE(frm->Rok, nullptr);
    EXPECT_EQ(frm->Rok->text(), " "); // no year
    frm->Rok->setValue(2005);
    frm->RokExit();
    EXPECT_EQ(frm->PitZ().Rok(), 2005);
    frm->Rok->setValue(2001);
    frm->RokExit();
    EXPECT_EQ(frm->PitZ().Rok(), 2005);
    EXPECT_EQ(frm->Rok->value(), 2005);
    frm->Rok->setValue(2006); // not left: "&Zapisz" takes it
    frm->PostBtn->click();
    EXPECT_EQ(dm->Scalar("SELECT P28 FROM PitZ WHERE PodatId=?", {id}).toInt(), 2006);
}

TEST_F(PitZFrm, PartBOfAPit36LFilerIsClosedAndSaysWhy) {
    const QString why = U("Części B nie wypełniają podatnicy, którzy są opodatkowani\r"
                          "na zasadach określonych w art.30c ustawy.");
    for (const char *glowny : {"PIT-36L", "PIT-36"}) {
        SCOPED_TRACE(glowny);
        const bool closed = QString(glowny) == "PIT-36L";
        Open(glowny, 0, {{"P7", "500.00"}});
        frm->show();
        messages.Clear();
        for (int n : {7, 16, 19, 23}) {
            QTest::mouseClick(frm->Frame(n), Qt::LeftButton, {}, QPoint(3, 3));
            QTest::mouseClick(frm->Control(n), Qt::LeftButton);
        }
        EXPECT_EQ(messages.Texts().size(), closed ? 8 : 0);
        if (closed) {
            EXPECT_EQ(messages.Texts().first(), why);
        }
        EXPECT_EQ(frm->Amount(7)->isEnabled(), !closed);
        EXPECT_EQ(frm->Amount(7)->IsEmpty(), closed);
        EXPECT_TRUE(frm->Amount(24)->isEnabled());
        messages.Clear();
        QTest::mouseClick(frm->Frame(24), Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_TRUE(messages.Texts().isEmpty()); // part C is open
    }
}

TEST_F(PitZFrm, RegisteredEditorOpensForEitherPerson) {
    const int person = Couple(1, {{"Glowny", "PIT-36L"}});
    RegisterFormEditors(*dm);
    const CommandHandler *open = commands::FindEditor(kPitZ);
    ASSERT_NE(open, nullptr);
    for (const auto &[role, title] :
         {std::pair{0, U("PIT/Z - Jan Kowalski")}, {1, U("PIT/Z - Anna Kowalska")}}) {
        QString shown;
        OnNextDialog([&shown](QDialog *d) {
            shown = d->windowTitle();
            d->reject();
        });
        (*open)(CommandContext{nullptr, person, kPitZ, role, 1, "PIT-36L", {}});
        EXPECT_EQ(shown, title);
    }
}

} // namespace

namespace {

TEST_F(PitZFrm, ButtonsInsertThePersonsPitBRevenueAndCosts) {
    const QString text = U("Wstaw przychody i koszty z załącznika PIT/B");
    for (const char *glowny : {"PIT-36", "PIT-36L"}) {
        SCOPED_TRACE(glowny);
        const bool partB = QString(glowny) == "PIT-36";
        frm.reset();
        id = Couple(1, {{"Glowny", glowny}, {"PitBPod", 1}, {"PitBMal", 2}, {"PitZMal", 1}});
        for (const auto &[rodz, nr, revenue, costs] : {std::tuple{"M", 1, "100.00", "10.00"},
                                                       {"M", 2, "300.00", "30.00"},
                                                       {"P", 1, "5000.00", "500.00"}})
            InsertForm("PitB", id, {{"P11", revenue}, {"P12", costs}},
                       {{"Rodz", rodz}, {"NrZal", nr}});
        frm = std::make_unique<TPitZFrm>(*dm, id, 1);
        ASSERT_TRUE(frm->Loaded());
        for (QToolButton *button : {frm->WstawBBtn, frm->WstawCBtn}) {
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->toolTip(), text);
            ASSERT_EQ(button->menu()->actions().size(), 1);
            EXPECT_EQ(button->menu()->actions()[0]->text(), text);
        }
        EXPECT_EQ(frm->WstawBBtn->isEnabled(), partB);
        if (partB) {
            frm->WstawBBtn->menu()->actions()[0]->trigger();
            EXPECT_EQ(frm->PitZ().GetPole(7), Zl("400.00"));
            EXPECT_EQ(frm->PitZ().GetPole(8), Zl("40.00"));
            EXPECT_FALSE(frm->PitZ().IsEmpty(8));
            EXPECT_EQ(frm->DerivedLabel(19)->text(), FormatMoney2(Zl("400.00")));
        }
        frm->WstawCBtn->menu()->actions()[0]->trigger();
        EXPECT_EQ(frm->PitZ().GetPole(24), Zl("400.00"));
        EXPECT_EQ(frm->PitZ().GetPole(25), Zl("40.00"));
        EXPECT_EQ(frm->Amount(25)->Value(), Zl("40.00"));
        EXPECT_EQ(frm->DerivedLabel(26)->text(), FormatMoney2(Zl("360.00")));
    }
}

} // namespace
