/*
 * Drives the PIT-37 window through its own widgets and checks both the model behind it and the
 * text it shows. A test usually calls Open, which stores a couple and a Pit37 row and builds a
 * window over them, then triggers a menu, button or key and reads frm->Pit37(), the edits and the
 * derived labels. Tests that look at the focus have to show and activate the window first. A
 * dialog is answered by a handler given to OnNextDialog, which has to be registered before the
 * click or key that opens the dialog.
 */
#include "app/commands.h"
#include "app/datebox.h"
#include "forms/common/amtedit.h"
#include "forms/common/calc.h"
#include "forms/common/editors.h"
#include "forms/common/krata.h"
#include "forms/pit37/pit37frm.h"
#include "tests/forms/forms_fixture.h"
#include "tests/support/ui_driver.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Holds one window and the taxpayer it shows. Each Open replaces both, so control pointers and
// model references taken from the earlier window must not be used after it.
class Pit37Frm : public FormsTest {
  protected:
    // The window loads its data while it is constructed, so the taxpayer and the Pit37 row have to
    // be stored first. `amounts` goes into the form's row, `changes` into the taxpayer's.
    void Open(int sposob, const std::map<QString, const char *> &amounts = {},
              const QVariantMap &changes = {}) {
        // Destroys the previous window before new rows are stored, so that two windows are never
        // open on the same dm.
        frm.reset();
        id = Couple(sposob, changes);
        InsertForm("Pit37", id, amounts);
        frm = std::make_unique<TPit37Frm>(*dm, id);
        ASSERT_TRUE(frm->Loaded());
    }
    // Gives nullptr when the control of n is not a line edit. The tests use the result unchecked,
    // so pass only positions that are typed as text.
    QLineEdit *Edit(int n) { return qobject_cast<QLineEdit *>(frm->Control(n)); }
    int id = 0;
    std::unique_ptr<TPit37Frm> frm;
};

// Runs each menu item for the taxpayer (36) and for the spouse (63). The position after the costs
// must be revenue less costs: item 0 on 36 gives 30000.00 - 1302.00 = 28698.00, item 3 on 63 gives
// 20000.00 - 2441.54 = 17558.46.
TEST_F(Pit37Frm, CostMenusPutTheirAmountAndRecompute) {
    const char *names[] = {"Pracownik miejscowy - koszty standardowe -",
                           "Pracownik miejscowy - koszty podwyższone -",
                           "Pracownik dojeżdżający - koszty standardowe -",
                           "Pracownik dojeżdżający - koszty podwyższone -"};
    // Parallel to `names`: entry i is the amount that menu action i must put, so both arrays have
    // to keep the order of the menu.
    const char *amounts[] = {"1302.00", "1953.23", "1627.56", "2441.54"};
    for (int n : {36, 63}) {
        for (int item = 0; item < 4; ++item) {
            SCOPED_TRACE(std::to_string(n) + " " + names[item]);
            // Opened anew for every item, so no costs remain from the item before. Filing method 1
            // is joint, which the spouse's menu needs.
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
            // The reference starts from the same stored rows and gets the amount directly. Amount
            // and empty flag are separate settings, hence the two calls.
            ASSERT_TRUE(reference.Load(id));
            reference.SetField(n, Zl(amounts[item]));
            reference.SetEmpty(n, false);
            for (int d : {n + 1, 60, 87, 91}) {
                // A position that is not to be printed has a blank label, so the expected text
                // depends on GetDruk and not on the amount being zero.
                const QString shown =
                    reference.GetDruk(d) ? FormatMoney2(reference.GetPole(d)) : QString();
                EXPECT_EQ(frm->DerivedLabel(d)->text(), shown) << d;
            }
            // Compared as amounts too, because two blank labels would hide a difference in the
            // values.
            EXPECT_EQ(frm->Pit37().GetPole(87), reference.GetPole(87));
            EXPECT_EQ(frm->Pit37().GetPole(101), reference.GetPole(101));
            // Here the label must carry the amount itself; the loop above would also accept a
            // blank one if GetDruk were false.
            EXPECT_EQ(frm->DerivedLabel(n + 1)->text(), FormatMoney2(reference.GetPole(n + 1)));
        }
    }
}

// Methods 1 and 2 are the joint ones. The test does not show the window, so it asks isHidden,
// which reports the control's own state, while isVisible would also need the window on screen.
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

// The spouse starts with gaps and with values that differ from the taxpayer's, to tell copying
// from filling in. The first menu item copies the surname as it stands, the second the address.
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
    // The taxpayer has no flat number, so the spouse's "3" must be cleared: blanks are copied as
    // well.
    EXPECT_EQ(mal.Lokal, "");
}

TEST_F(Pit37Frm, OnePercentAndRepresentativeButtons) {
    Open(0, {{"P35", "50000.00"}, {"P36", "1302.00"}, {"P39", "6000.00"}});
    frm->WstawPozytekBtn->click();
    EXPECT_EQ(frm->Pit37().GetPole(126), frm->Pit37().LimitOPP());
    // Rules out that the comparisons around it hold merely because the limit is zero.
    EXPECT_GT(frm->Pit37().LimitOPP(), Money());
    EXPECT_EQ(frm->Amount(126)->Value(), frm->Pit37().LimitOPP());

    ASSERT_TRUE(dm->Exec("DELETE FROM Domysl"));
    // The blanks around the names check that each part is trimmed before they are joined with one
    // space.
    Insert("Domysl", {{"Biuro_Rep_Imie", " Ewa "}, {"Biuro_Rep_Nazwisko", "Nowak  "}});
    frm->PelnomocnikBtn->click();
    EXPECT_EQ(Edit(129)->text(), "Ewa Nowak");
    EXPECT_EQ(frm->Pit37().Text(129), "Ewa Nowak");
}

// Each pair is a position and the index of the page that must come to the front. Keyboard focus is
// reported only for an active window, hence the wait before the jumps.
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

// Positions 95, 96 and 109 are typed here only for filing method 0 without the PIT/D attachment.
// In the other cases a derived label takes the place of the control.
TEST_F(Pit37Frm, HousingReliefsAreControlsOnlyWhenEnteredHere) {
    struct Case {
        int sposob;
        bool pitD;
        bool controls;
    } cases[] = {{0, false, true}, {0, true, false}, {1, false, false}, {3, false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.sposob).arg(c.pitD).toStdString());
        Open(c.sposob, {}, {{"PitDPod", c.pitD ? 1 : 0}});
        for (int n : {95, 96, 109}) {
            EXPECT_EQ(frm->Amount(n)->isHidden(), !c.controls) << n;
            EXPECT_EQ(frm->DerivedLabel(n)->isHidden(), c.controls) << n;
            // The frame is painted in the palette's input colour only while the position can be
            // typed into, so the colour has to follow the control.
            const QColor input = frm->palette().color(QPalette::Base);
            EXPECT_EQ(frm->Frame(n)->Brush() == input, c.controls) << n;
            EXPECT_EQ(frm->JumpTo(n), c.controls); // a hidden control takes no focus
        }
    }
}

// Income is 10000.00 - 1302.00 = 8698.00, so the 12000.00 typed into 89 counts only up to that.
// GetEntered keeps what was typed, GetPole gives what is used.
TEST_F(Pit37Frm, LimitedAmountsShowTheLimitAndPassTheTypedAmount) {
    Open(0, {{"P35", "10000.00"}, {"P36", "1302.00"}});
    frm->show();
    QApplication::setActiveWindow(frm.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    ASSERT_TRUE(frm->JumpTo(89));
    TAmtEditCalc *p89 = frm->Amount(89);
    p89->setText("12000,00");
    // Commits while the focus stays in the field, so the limit can be checked before leaving it
    // reformats the text.
    ASSERT_TRUE(p89->CommitEdit());
    frm->RefreshAmounts();
    EXPECT_EQ(frm->Pit37().GetEntered(89), Zl("12000.00"));
    EXPECT_EQ(frm->Pit37().GetPole(89), Zl("8698.00")); // the income of 60
    EXPECT_EQ(p89->HighLimit(), Zl("8698.00"));
    frm->JumpTo(35); // leaving 89 shows the limited amount
    EXPECT_EQ(p89->text(), U("8 698,00"));
    EXPECT_EQ(frm->Amount(105)->HighLimit(), Money()); // no spouse: nothing to deduct
    EXPECT_EQ(frm->Amount(104)->HighLimit(), frm->Pit37().GetPole(103));

    // This replaces the window, so p89 is no longer valid from here on.
    Open(1, {{"P35", "40000.00"}, {"P62", "30000.00"}, {"P104", "1000.00"}});
    const TPit37 &m = frm->Pit37();
    // 104 and 105 draw on the same amount of 103, so the limit of each is what the other leaves of
    // it.
    EXPECT_EQ(frm->Amount(105)->HighLimit(), Floored(m.GetPole(103) - m.GetPole(104)));
    EXPECT_EQ(frm->Amount(104)->HighLimit(), Floored(m.GetPole(103) - m.GetPole(105)));
}

TEST_F(Pit37Frm, AmountsAreTypedWithGroszeTotalsOfAdvancesShownWhole) {
    Open(0, {{"P35", "50000.00"}, {"P39", "6000.00"}});
    EXPECT_EQ(frm->Amount(39)->text(), U("6 000,00"));
    EXPECT_EQ(frm->DerivedLabel(61)->text(), U("6 000"));
    EXPECT_EQ(frm->DerivedLabel(60)->text(), U("50 000,00"));
}

// The box whose index equals the stored method is the only one checked. A click on the group
// changes nothing here but explains where the method is set.
TEST_F(Pit37Frm, FilingMethodIsShownAndChangedElsewhere) {
    for (int sposob : {0, 1, 2, 3}) {
        SCOPED_TRACE(sposob);
        Open(sposob);
        const QList<QCheckBox *> boxes = frm->B6->findChildren<QCheckBox *>();
        ASSERT_EQ(boxes.size(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(boxes[i]->isChecked(), i == sposob) << i;
    }
    EXPECT_EQ(frm->B6->findChildren<QCheckBox *>()[1]->text(),
              U("2. wspólnie z małżonkiem, zgodnie"));
    // Drops earlier messages so that the list compared below holds only what the click produced.
    messages.entries.clear();
    QTest::mouseClick(frm->B6, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(messages.Texts(),
              QStringList{U("Zmiany sposobu opodatkowania można dokonać\rw parametrach zestawu "
                            "formularzy podatkowych,\rponieważ dotyczy ona nie tylko bieżącej "
                            "deklaracji,\rale również dozwolonych załączników.")});
}

// 119 adds the taxpayer's and the spouse's NIP-3 counts, 1 + 1 = 2. A count of 0 leaves its label
// blank.
TEST_F(Pit37Frm, AttachmentCountsShowWhatIsAttached) {
    Open(1, {}, {{"PitO", 2}, {"PitDPod", 1}, {"Pit2K", 0}, {"Nip3Pod", 1}, {"Nip3Mal", 1}});
    EXPECT_EQ(frm->DerivedLabel(116)->text(), "2");
    EXPECT_EQ(frm->DerivedLabel(117)->text(), "1");
    EXPECT_EQ(frm->DerivedLabel(118)->text(), "");
    EXPECT_EQ(frm->DerivedLabel(119)->text(), "2");
}

TEST_F(Pit37Frm, BirthDatesAreDateBoxesFilledFromAValidPesel) {
    Open(0, {}, {{"DataUr", QVariant()}, {"Pesel", ""}});
    const int pesel = frm->Pit37().Def().IdentityPosition(kRolePodatnik, IdField::Pesel);
    const int birth = frm->Pit37().Def().IdentityPosition(kRolePodatnik, IdField::DataUr);
    auto *date = qobject_cast<TDateBox *>(frm->Control(birth));
    ASSERT_NE(date, nullptr);
    EXPECT_FALSE(date->Date().isValid());
    Edit(pesel)->setText("44051401359");
    // Called directly in place of moving the focus, as the window is not shown. The PESEL begins
    // with 440514, which gives 14-05-1944.
    frm->TextFieldExit(pesel);
    EXPECT_EQ(date->text(), "14-05-1944");
    // A date typed later replaces the one taken from the PESEL, even though the two then differ.
    date->setText("15-05-1944");
    frm->TextFieldExit(birth);
    EXPECT_EQ(frm->Pit37().Osoba(kRolePodatnik).DataUr, QDate(1944, 5, 15));
}

TEST_F(Pit37Frm, ItemizedAmountsBehindTheirPositions) {
    Open(1, {{"P35", "30000.00"}, {"P62", "20000.00"}});
    for (int n : {35, 63, 102, 105})
        EXPECT_NE(frm->Kropek(n), nullptr) << n;
    EXPECT_EQ(frm->Kropek(37), nullptr);
    // Two items of the same position, which the list must add up: 700.00 + 800.50 = 1500.50.
    for (const char *amount : {"700.00", "800.50"})
        Insert("Kwoty", {{"PodatId", id},
                         {"Rodz", "P"},
                         {"Pit", "PIT-37"},
                         {"NrZal", 1},
                         {"Pole", 102},
                         {"Opis", "x"},
                         {"Kwota", RawZl(amount)}});
    frm->show();
    QString caption;
    OnNextDialog([&caption](QDialog *d) {
        caption = d->windowTitle();
        ButtonOf(d, "&Zapisz")->click();
    });
    frm->Amount(102)->setFocus();
    QTest::keyClick(frm->Amount(102), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(caption, "PIT-37 - [poz. 102]");
    EXPECT_EQ(frm->Pit37().GetPole(102), Zl("1500.50"));
    EXPECT_FALSE(frm->Pit37().IsEmpty(102));

    // a cancelled list leaves the position as it was
    OnNextDialog([](QDialog *d) { ButtonOf(d, "&Anuluj")->click(); });
    // Position 35 has no items stored, so taking over the list's sum would wipe out the 30000.00.
    frm->Kropek(35)->click();
    EXPECT_EQ(frm->Pit37().GetPole(35), Zl("30000.00"));
}

TEST_F(Pit37Frm, OrganisationChooserFillsNameAndNumber) {
    Open(0, {{"P35", "50000.00"}});
    frm->show();
    QString krs, name;
    OnNextDialog([&](QDialog *d) {
        auto *grid = d->findChild<QAbstractItemView *>();
        ASSERT_NE(grid, nullptr);
        // Takes the second row, so that the result depends on the selection and not on the first
        // row being the default.
        grid->setCurrentIndex(grid->model()->index(1, 0));
        krs = grid->model()->index(1, 0).data().toString();
        name = grid->model()->index(1, 1).data().toString();
        ButtonOf(d, "&Wybierz")->click();
    });
    frm->OppBtn->click();
    // An empty number would mean that nothing was chosen, and the comparisons below could then
    // pass on blanks.
    ASSERT_FALSE(krs.isEmpty());
    EXPECT_EQ(frm->Pit37().Text(124), name);
    EXPECT_EQ(frm->Pit37().Text(125), krs);
    EXPECT_EQ(Edit(125)->text(), krs);
}

TEST_F(Pit37Frm, MissingTaxpayerOpensNothing) {
    // Built directly, since Open stores a taxpayer and asserts that the window has loaded.
    TPit37Frm f(*dm, 999);
    EXPECT_FALSE(f.Loaded());
    EXPECT_FALSE(messages.entries.empty());
}

TEST_F(Pit37Frm, RegisteredAsThePit37Editor) {
    RegisterFormEditors(*dm);
    EXPECT_NE(commands::FindEditor(kPit37), nullptr);
}

} // namespace
