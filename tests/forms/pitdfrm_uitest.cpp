#include "app/datebox.h"
#include "forms/common/amtedit.h"
#include "forms/pitd/pitdfrm.h"
#include "tests/forms/forms_fixture.h"
#include "tests/support/ui_driver.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Spouse columns of the register, all empty: a taxpayer without a spouse.
QVariantMap NoSpouse() {
    QVariantMap m;
    for (const char *c : {"MNIP", "MNazwisko", "MImie", "MPesel", "MWojew", "MPowiat", "MGmina",
                          "MUlica", "MPosesja", "MMiasto", "MKodPoczt", "MPoczta"})
        m[c] = "";
    m["MDataUr"] = QVariant();
    return m;
}

class PitDFrm : public FormsTest {
  protected:
    void Open(const std::map<QString, const char *> &amounts = {}, const QVariantMap &changes = {},
              int mainReturn = 37) {
        frm.reset();
        id = Couple(0, changes);
        InsertForm("PitD", id, amounts);
        frm = std::make_unique<TPitDFrm>(*dm, id, mainReturn);
        ASSERT_TRUE(frm->Loaded());
    }
    QLineEdit *Edit(int n) { return qobject_cast<QLineEdit *>(frm->Control(n)); }
    int id = 0;
    std::unique_ptr<TPitDFrm> frm;
};

TEST_F(PitDFrm, ArrowsPutTheTotalsIntoTheDeductions) {
    Open({{"P38", "1000.00"}, {"P39", "500.00"}, {"P47", "11340.00"}, {"P48", "500.00"}});
    EXPECT_EQ(frm->Wstaw41Btn->toolTip(), U("Wstaw kwotę z poz.40"));
    EXPECT_EQ(frm->Wstaw50Btn->toolTip(), U("Wstaw kwotę z poz. 47"));
    frm->Wstaw41Btn->click();
    frm->Wstaw50Btn->click();
    const std::pair<int, const char *> expected[] = {{41, "1500.00"}, {50, "11840.00"}};
    for (const auto &[n, amount] : expected) {
        EXPECT_EQ(frm->PitD().GetField(n), Zl(amount)) << n;
        EXPECT_FALSE(frm->PitD().IsEmpty(n)) << n;
        EXPECT_EQ(frm->Amount(n)->Value(), Zl(amount)) << n;
    }
    EXPECT_EQ(frm->DerivedLabel(42)->text(), FormatMoney2(Money()));
    EXPECT_EQ(frm->DerivedLabel(51)->text(), FormatMoney2(Money()));
}

TEST_F(PitDFrm, ComputedLabelsFollowTheModel) {
    Open();
    for (int n : {32, 40, 42, 49, 51})
        EXPECT_EQ(frm->DerivedLabel(n)->text(), "") << n; // not filled in
    frm->Amount(30)->SetValue(Zl("2000.00"));
    frm->CurrencyFieldExit(30);
    EXPECT_EQ(frm->DerivedLabel(32)->text(), FormatMoney2(Zl("2000.00")));
    // the kind of expense, stored on leaving it, fills in part B.2's totals
    auto *memo = qobject_cast<QPlainTextEdit *>(frm->Control(37));
    ASSERT_NE(memo, nullptr);
    memo->setPlainText(U("Remont\nBudowa"));
    frm->MemoFieldExit(37);
    EXPECT_EQ(frm->PitD().Memo(37), (QStringList{"Remont", "Budowa"}));
    EXPECT_EQ(frm->DerivedLabel(40)->text(), FormatMoney2(Money()));
    EXPECT_EQ(frm->DerivedLabel(42)->text(), FormatMoney2(Money()));
}

// The partner's part follows the share typed beside it; Tab through it keeps it.
TEST_F(PitDFrm, TabThroughTheFollowingPartnersPartKeepsIt) {
    Open({{"P31", "1000.00"}});
    ShowActiveWindow(frm.get());
    TypeAndTab(frm->Amount(33), "600");
    ASSERT_EQ(QApplication::focusWidget(), frm->Amount(34));
    EXPECT_EQ(frm->Amount(34)->text(), "400");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(frm->PitD().GetField(34), Zl("400.00"));
    EXPECT_FALSE(frm->PitD().IsEmpty(34));
    frm->PostBtn->click();
    EXPECT_EQ(Column("PitD", "P34", id).toLongLong(), RawZl("400.00"));
}

TEST_F(PitDFrm, ValidPeselFillsAnEmptyBirthDate) {
    Open({}, {{"DataUr", QVariant()}, {"Pesel", ""}, {"MDataUr", QVariant()}, {"MPesel", ""}});
    const std::tuple<int, int, const char *, const char *> persons[] = {
        {7, 6, "44051401359", "14-05-1944"}, {20, 19, "82031505824", "15-03-1982"}};
    for (const auto &[pesel, birth, digits, date] : persons) {
        SCOPED_TRACE(pesel);
        auto *box = qobject_cast<TDateBox *>(frm->Control(birth));
        ASSERT_NE(box, nullptr);
        Edit(pesel)->setText(digits);
        frm->TextFieldExit(pesel);
        EXPECT_EQ(box->text(), date);
    }
}

TEST_F(PitDFrm, SpouseButtonCopiesTheTaxpayersSurnameAndAddress) {
    Open({}, {{"MNazwisko", ""}, {"MUlica", ""}, {"MMiasto", "Radom"}, {"Lokal", "3"}});
    EXPECT_EQ(frm->MalzonekBtn->toolTip(),
              U("Wypełnienie pozycji na podstawie\r\ndanych podatnika"));
    const QList<QAction *> items = frm->MalzonekBtn->menu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), U("Ustaw nazwisko małżonka = nazwisko podatnika"));
    EXPECT_EQ(items[1]->text(),
              U("Ustaw adres zamieszkania małżonka = adres zamieszkania podatnika"));
    items[0]->trigger();
    EXPECT_EQ(frm->PitD().Osoba(kRoleMalzonek).Nazwisko, "Kowalski");
    EXPECT_EQ(Edit(17)->text(), "Kowalski");
    frm->MalzonekBtn->click(); // the button itself copies the address
    const TOsoba &pod = frm->PitD().Osoba(kRolePodatnik);
    const TOsoba &mal = frm->PitD().Osoba(kRoleMalzonek);
    for (IdField f :
         {IdField::Wojew, IdField::Powiat, IdField::Gmina, IdField::Ulica, IdField::Posesja,
          IdField::Lokal, IdField::Miasto, IdField::KodPoczt, IdField::Poczta})
        EXPECT_EQ(mal.Text(f), pod.Text(f)) << static_cast<int>(f);
    EXPECT_EQ(Edit(27)->text(), "Warszawa");
    EXPECT_EQ(mal.Lokal, "3");
}

TEST_F(PitDFrm, SpousePartShowsWithSpouseDataOnly) {
    for (bool spouse : {true, false}) {
        SCOPED_TRACE(spouse);
        Open({}, spouse ? QVariantMap{} : NoSpouse());
        for (int n : {2, 17, 20, 29})
            EXPECT_EQ(frm->Control(n)->isHidden(), !spouse) << n;
        EXPECT_EQ(frm->MalzonekBtn->isHidden(), !spouse);
        EXPECT_FALSE(frm->Control(34)->isHidden()); // the splits are the taxpayer's
    }
}

TEST_F(PitDFrm, ItemizedAmountsAndPages) {
    Open();
    for (int n : {30, 38, 39, 47, 48})
        EXPECT_NE(frm->Kropek(n), nullptr) << n;
    for (int n : {31, 41, 50, 55})
        EXPECT_EQ(frm->Kropek(n), nullptr) << n;
    Insert("Kwoty", {{"PodatId", id},
                     {"Rodz", "P"},
                     {"Pit", "PIT/D"},
                     {"NrZal", 1},
                     {"Pole", 47},
                     {"Opis", "x"},
                     {"Kwota", RawZl("1000.00")}});
    QString caption;
    QTimer::singleShot(0, [&caption] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        caption = d->windowTitle();
        for (QPushButton *b : d->findChildren<QPushButton *>())
            if (b->text() == "&Zapisz")
                b->click();
    });
    frm->Amount(47)->setFocus();
    QTest::keyClick(frm->Amount(47), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(caption, "PIT/D - [poz. 47]");
    EXPECT_EQ(frm->PitD().GetField(47), Zl("300.00")); // 30 % of the payments

    const QStringList tabs = {"Strona &1", "Strona &2", "&Notatki", "&Weryfikacja"};
    for (int i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(frm->Pages->tabText(i), tabs[i]);
    frm->show();
    for (const auto &[n, page] : {std::pair{4, 0}, {36, 0}, {37, 1}, {55, 1}}) {
        EXPECT_TRUE(frm->JumpTo(n)) << n;
        EXPECT_EQ(frm->Pages->currentIndex(), page) << n;
    }
}

} // namespace
