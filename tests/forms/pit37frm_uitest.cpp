#include "app/commands.h"
#include "forms/common/amtedit.h"
#include "forms/common/editors.h"
#include "forms/pit37/pit37frm.h"
#include "tests/forms/forms_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

class Pit37Frm : public FormsTest {
  protected:
    void Open(int sposob, const std::map<QString, const char *> &amounts = {},
              const QVariantMap &changes = {}) {
        frm.reset();
        id = Couple(sposob, changes);
        InsertForm("Pit37", id, amounts);
        frm = std::make_unique<TPit37Frm>(*dm, id);
        ASSERT_TRUE(frm->Loaded());
    }
    QLineEdit *Edit(int n) { return qobject_cast<QLineEdit *>(frm->Control(n)); }
    int id = 0;
    std::unique_ptr<TPit37Frm> frm;
};

TEST_F(Pit37Frm, CostMenusPutTheirAmountAndRecompute) {
    const char *names[] = {"Pracownik miejscowy - koszty standardowe -",
                           "Pracownik miejscowy - koszty podwyższone -",
                           "Pracownik dojeżdżający - koszty standardowe -",
                           "Pracownik dojeżdżający - koszty podwyższone -"};
    const char *amounts[] = {"1302.00", "1953.23", "1627.56", "2441.54"};
    for (int n : {36, 63}) {
        for (int item = 0; item < 4; ++item) {
            SCOPED_TRACE(std::to_string(n) + " " + names[item]);
            Open(1, {{"P35", "30000.00"}, {"P62", "20000.00"}});
            QToolButton *button = n == 36 ? frm->KosztyBtn : frm->MalKosztyBtn;
            const QList<QAction *> actions = button->menu()->actions();
            ASSERT_EQ(actions.size(), 4);
            EXPECT_TRUE(actions[item]->text().startsWith(U(names[item])));
            actions[item]->trigger();
            EXPECT_EQ(frm->Pit37().GetPole(n), Zl(amounts[item]));
            const Money revenue = Zl(n == 36 ? "30000.00" : "20000.00");
            EXPECT_EQ(frm->Pit37().GetPole(n + 1), revenue - Zl(amounts[item]));
            // the window shows what a model given the same amount computes
            TPit37 reference(dm.get());
            ASSERT_TRUE(reference.Load(id));
            reference.SetField(n, Zl(amounts[item]));
            reference.SetEmpty(n, false);
            for (int d : {n + 1, 60, 87, 91}) {
                const QString shown =
                    reference.GetDruk(d) ? FormatMoney2(reference.GetPole(d)) : QString();
                EXPECT_EQ(frm->DerivedLabel(d)->text(), shown) << d;
            }
            EXPECT_EQ(frm->Pit37().GetPole(87), reference.GetPole(87));
            EXPECT_EQ(frm->Pit37().GetPole(101), reference.GetPole(101));
            EXPECT_EQ(frm->DerivedLabel(n + 1)->text(), FormatMoney2(reference.GetPole(n + 1)));
        }
    }
}

TEST_F(Pit37Frm, SpouseControlsOnlyWhenFilingJointly) {
    for (int sposob : {0, 1, 2, 3}) {
        SCOPED_TRACE(sposob);
        Open(sposob);
        const bool joint = sposob == 1 || sposob == 2;
        EXPECT_EQ(!frm->MalKosztyBtn->isHidden(), joint);
        EXPECT_EQ(!frm->MalzonekBtn->isHidden(), joint);
        EXPECT_EQ(!frm->Control(63)->isHidden(), joint);
        EXPECT_TRUE(!frm->KosztyBtn->isHidden());
    }
}

TEST_F(Pit37Frm, SpouseSurnameAndAddressFromTheTaxpayer) {
    Open(1, {}, {{"MNazwisko", ""}, {"MUlica", ""}, {"MMiasto", "Radom"}, {"MLokal", "3"}});
    const QList<QAction *> items = frm->MalzonekBtn->menu()->actions();
    ASSERT_EQ(items.size(), 2);
    items[0]->trigger();
    EXPECT_EQ(frm->Pit37().Osoba(kRoleMalzonek).Nazwisko, "Kowalski");
    EXPECT_EQ(Edit(22)->text(), "Kowalski");
    items[1]->trigger();
    const TOsoba &pod = frm->Pit37().Osoba(kRolePodatnik);
    const TOsoba &mal = frm->Pit37().Osoba(kRoleMalzonek);
    for (IdField f :
         {IdField::Wojew, IdField::Powiat, IdField::Gmina, IdField::Ulica, IdField::Posesja,
          IdField::Lokal, IdField::Miasto, IdField::KodPoczt, IdField::Poczta}) {
        EXPECT_EQ(mal.Text(f), pod.Text(f)) << static_cast<int>(f);
    }
    EXPECT_EQ(mal.Miasto, "Warszawa");
    EXPECT_EQ(mal.Lokal, "");
}

TEST_F(Pit37Frm, OnePercentAndRepresentativeButtons) {
    Open(0, {{"P35", "50000.00"}, {"P36", "1302.00"}, {"P39", "6000.00"}});
    frm->WstawPozytekBtn->click();
    EXPECT_EQ(frm->Pit37().GetPole(126), frm->Pit37().LimitOPP());
    EXPECT_GT(frm->Pit37().LimitOPP(), Money());
    EXPECT_EQ(frm->Amount(126)->Value(), frm->Pit37().LimitOPP());

    ASSERT_TRUE(dm->Exec("DELETE FROM Domysl"));
    Insert("Domysl", {{"Biuro_Rep_Imie", " Ewa "}, {"Biuro_Rep_Nazwisko", "Nowak  "}});
    frm->PelnomocnikBtn->click();
    EXPECT_EQ(Edit(129)->text(), "Ewa Nowak");
    EXPECT_EQ(frm->Pit37().Text(129), "Ewa Nowak");
}

TEST_F(Pit37Frm, FindingsJumpToTheirPage) {
    Open(1);
    frm->show();
    QApplication::setActiveWindow(frm.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    const std::pair<int, int> jumps[] = {{1, 0}, {22, 0}, {35, 1}, {102, 1}, {104, 2}, {129, 2}};
    for (const auto &[n, page] : jumps) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(frm->JumpTo(n));
        EXPECT_EQ(frm->Pages->currentIndex(), page);
        EXPECT_EQ(QApplication::focusWidget(), frm->Control(n));
    }
    EXPECT_FALSE(frm->JumpTo(103)); // a derived position has no control to focus
    EXPECT_EQ(frm->Pages->tabText(3), "&Notatki");
    EXPECT_EQ(frm->Pages->tabText(4), "&Weryfikacja");
}

TEST_F(Pit37Frm, MissingTaxpayerOpensNothing) {
    TPit37Frm f(*dm, 999);
    EXPECT_FALSE(f.Loaded());
    EXPECT_FALSE(messages.entries.empty());
}

TEST_F(Pit37Frm, RegisteredAsThePit37Editor) {
    RegisterFormEditors(*dm);
    EXPECT_NE(commands::FindEditor(kPit37), nullptr);
}

} // namespace
