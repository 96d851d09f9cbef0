#include "app/commands.h"
#include "forms/common/amtedit.h"
#include "forms/common/calc.h"
#include "forms/common/editors.h"
#include "forms/common/krata.h"
#include "forms/kwoty/utrata.h"
#include "forms/pit36/pit36frm.h"
#include "tests/forms/forms_fixture.h"
#include "tests/support/ui_driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

class Pit36Frm : public FormsTest {
  protected:
    void Open(int sposob, const std::map<QString, const char *> &amounts = {},
              QVariantMap changes = {}) {
        frm.reset();
        changes["Glowny"] = "PIT-36";
        id = Couple(sposob, changes);
        InsertForm("Pit36", id, amounts);
        Reopen();
    }
    void Reopen() {
        frm.reset();
        frm = std::make_unique<TPit36Frm>(*dm, id);
        ASSERT_TRUE(frm->Loaded());
    }
    void ShowActive() {
        frm->show();
        QApplication::setActiveWindow(frm.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    }
    // A PIT/ZG of the person whose row 1 (PIT/ZG position 10) holds foreign revenue.
    void ForeignWages(const char *rodz, const char *revenue) {
        InsertForm("PitZG", id, {}, {{"Rodz", rodz}, {"NrZal", 1}, {"P7", "Niemcy"}});
        Insert("Zagranica", {{"PodatId", id},
                             {"Rodz", rodz},
                             {"NrZal", 1},
                             {"Pole", 10},
                             {"Przychod", RawZl(revenue)},
                             {"Koszty", RawZl("0")}});
    }
    void ClickOn(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2)); }
    int id = 0;
    std::unique_ptr<TPit36Frm> frm;
};

TEST_F(Pit36Frm, ForeignPartDialogSetsTheEnteredPart) {
    // the label, the frame and the "..." button of 41 each open the dialog
    const std::function<void(TPit36Frm &)> opens[] = {
        [this](TPit36Frm &f) { ClickOn(f.DerivedLabel(41)); },
        [this](TPit36Frm &f) { ClickOn(f.Frame(41)); },
        [](TPit36Frm &f) { f.Kropek(41)->click(); },
    };
    for (const auto &open : opens) {
        Open(0, {{"P41", "500.00"}}, {{"PitZGPod", 1}});
        ForeignWages("P", "2000.00");
        Reopen();
        ShowActive();
        EXPECT_TRUE(frm->Amount(41)->isHidden());
        EXPECT_EQ(frm->DerivedLabel(41)->text(), U("2 500,00"));
        int shown = 0;
        QString foreign;
        OnNextDialog([&](QDialog *d) {
            ++shown;
            foreign = d->findChild<QLabel *>("ZG")->text();
            Type(d->findChild<TAmtEditCalc *>("Kwota"), "1000");
            d->findChild<QPushButton *>("PostBtn")->click();
        });
        open(*frm);
        QApplication::processEvents();
        EXPECT_EQ(shown, 1); // one dialog, not one for the label and one for its frame
        EXPECT_EQ(foreign, U("2 000,00"));
        EXPECT_EQ(frm->Pit36().GetEntered(41), Zl("1000.00"));
        EXPECT_EQ(frm->Pit36().GetPole(41), Zl("3000.00"));
        EXPECT_EQ(frm->DerivedLabel(41)->text(), U("3 000,00"));
    }
    // the spouse without PIT/ZG types 84 into its control
    EXPECT_FALSE(frm->Amount(84)->isHidden() && frm->Pit36().IsJoint());
}

// The rows 1 and 5 to 8 of a person with PIT/ZG show their totals as labels
// whose dialog takes the entered part; the other person types them.
TEST_F(Pit36Frm, ForeignRowsAreLabelsOfThePersonWithPitZGOnly) {
    const struct { int taxpayer, spouse; } cases[] = {{1, 0}, {0, 1}, {1, 1}};
    const int rows[] = {41, 42, 60, 61, 65, 66, 70, 71, 75, 76};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "PIT/ZG " << c.taxpayer << " " << c.spouse);
        Open(1, {{"P84", "300.00"}}, {{"PitZGPod", c.taxpayer}, {"PitZGMal", c.spouse}});
        if (c.spouse)
            ForeignWages("M", "2000.00");
        Reopen();
        ShowActive();
        for (int person : {0, 1}) {
            const bool foreign = person == 0 ? c.taxpayer : c.spouse;
            for (int row : rows) {
                const int n = row + 43 * person;
                EXPECT_EQ(frm->Amount(n)->isHidden(), foreign) << n;
                EXPECT_EQ(frm->DerivedLabel(n)->isHidden(), !foreign) << n;
                EXPECT_EQ(frm->ForeignShown(n), foreign) << n;
            }
        }
        if (!c.spouse)
            continue;
        // the spouse's label opens her foreign part; what is confirmed is her entered part
        EXPECT_EQ(frm->DerivedLabel(84)->text(), U("2 300,00"));
        QString foreign;
        OnNextDialog([&](QDialog *d) {
            foreign = d->findChild<QLabel *>("ZG")->text();
            Type(d->findChild<TAmtEditCalc *>("Kwota"), "500");
            d->findChild<QPushButton *>("PostBtn")->click();
        });
        ClickOn(frm->DerivedLabel(84));
        QApplication::processEvents();
        EXPECT_EQ(foreign, U("2 000,00"));
        EXPECT_EQ(frm->Pit36().GetEntered(84), Zl("500.00"));
        EXPECT_EQ(frm->DerivedLabel(84)->text(), U("2 500,00"));
        EXPECT_EQ(frm->Pit36().GetPole(41), Money());
    }
}

// A part entered through the dialog is a value: saved, it is no NULL even
// where an empty position may be stored as one (row 8).
TEST_F(Pit36Frm, PartEnteredThroughTheDialogIsSavedAsAValue) {
    Open(0, {}, {{"PitZGPod", 1}});
    InsertForm("PitZG", id, {}, {{"Rodz", "P"}, {"NrZal", 1}, {"P7", "Niemcy"}});
    Insert("Zagranica", {{"PodatId", id},
                         {"Rodz", "P"},
                         {"NrZal", 1},
                         {"Pole", 25},
                         {"Przychod", RawZl("400.00")},
                         {"Koszty", 0}});
    Reopen();
    OnNextDialog([](QDialog *d) {
        Type(d->findChild<TAmtEditCalc *>("Kwota"), "250");
        d->findChild<QPushButton *>("PostBtn")->click();
    });
    frm->Kropek(75)->click();
    frm->PostBtnClick();
    EXPECT_EQ(Column("Pit36", "P75", id), RawZl("250.00"));
}

TEST_F(Pit36Frm, FilingAloneHidesEverySpouseControl) {
    for (int sposob : {0, 1, 2, 3}) {
        SCOPED_TRACE(sposob);
        Open(sposob, {{"P84", "1000.00"}}, {});
        ASSERT_TRUE(dm->Exec("UPDATE Pit36 SET P35a=1, P40=2005 WHERE PodatId=?", {id}));
        Reopen();
        const bool joint = sposob == 1 || sposob == 2;
        for (QWidget *w : std::initializer_list<QWidget *>{
                 frm->MalKosztyBtn, frm->MalzonekBtn, frm->UtrataMalBtn, frm->Control(22),
                 frm->Control(84), frm->Kropek(85), frm->Control(136), frm->Kropek(171),
                 frm->Control(213), frm->Control(296), frm->DerivedLabel(126)})
            EXPECT_EQ(!w->isHidden(), joint) << w->objectName().toStdString();
        for (int n = 35; n <= 38; ++n) {
            auto *spouse = qobject_cast<QCheckBox *>(frm->BoxControl(n, 2));
            EXPECT_EQ(spouse->isEnabled(), joint) << n;
            EXPECT_EQ(spouse->isChecked(), joint && n == 35) << n;
            EXPECT_TRUE(frm->BoxControl(n, 1)->isEnabled()) << n;
        }
        EXPECT_EQ(frm->IntField(40)->value(), joint ? 2005 : 0);
        EXPECT_EQ(frm->IntField(40)->isEnabled(), joint);
        EXPECT_FALSE(frm->KosztyBtn->isHidden());
    }
}

TEST_F(Pit36Frm, AttachmentLabelsSayWhereTheirValueComesFrom) {
    Open(1, {}, {{"PitDPod", 1}, {"PitMPod", 1}, {"PitO", 1}});
    const std::pair<int, const char *> cases[] = {
        {49, "Pozycja jest wypełniana na podstawie załącznika PIT/B lub PIT/Z."},
        {50, "Pozycja jest wypełniana na podstawie załącznika PIT/B lub PIT/Z."},
        {54, "Pozycja jest wypełniana na podstawie załącznika PIT/Z."},
        {128, "Pozycja jest wypełniana na podstawie załącznika PIT/M."},
        {141, "Pozycja jest wypełniana na podstawie załącznika PIT/D."},
        {174, "Pozycja jest wypełniana na podstawie załącznika PIT/D."},
        {173, "Pozycja jest wypełniana na podstawie załącznika PIT/O."},
    };
    ShowActive();
    for (const auto &[n, text] : cases) {
        SCOPED_TRACE(n);
        messages.Clear();
        frm->LabelClick(n);
        EXPECT_EQ(messages.Texts(), QStringList{U(text)});
    }
    // with PIT/D the housing reliefs are labels; filing alone without it, controls
    for (int n : {141, 144, 174}) {
        EXPECT_TRUE(frm->Amount(n)->isHidden()) << n;
        EXPECT_FALSE(frm->DerivedLabel(n)->isHidden()) << n;
    }
    Open(0);
    const QColor input = frm->palette().color(QPalette::Base);
    for (int n : {141, 144, 174}) {
        EXPECT_FALSE(frm->Amount(n)->isHidden()) << n;
        EXPECT_EQ(frm->Frame(n)->Brush(), input) << n;
    }
}

TEST_F(Pit36Frm, LimitedAmountsShowTheirLimits) {
    Open(1, {{"P41", "60000.00"}, {"P42", "1335.00"}, {"P171", "1000.00"}, {"P189", "300.00"}});
    const TPit36 &m = frm->Pit36();
    ASSERT_GT(m.GetPole(169), Zl("1000.00"));
    EXPECT_EQ(frm->Amount(170)->HighLimit(), m.GetPole(169) - Zl("1000.00"));
    EXPECT_EQ(frm->Amount(171)->HighLimit(), m.GetPole(169));
    EXPECT_EQ(frm->Amount(135)->HighLimit(), m.ContributionLimit(0));
    EXPECT_EQ(frm->Amount(136)->HighLimit(), Money());
    EXPECT_EQ(frm->Amount(191)->HighLimit(), Zl("300.00"));
    EXPECT_EQ(frm->Amount(192)->HighLimit(), Money());

    // 170 cannot be typed above P169 - P171; the model gets the typed amount
    ShowActive();
    Type(frm->Amount(170), "999999");
    EXPECT_EQ(m.GetEntered(170), Zl("999999.00"));
    EXPECT_LE(frm->Amount(170)->Value(), frm->Amount(170)->HighLimit());
    EXPECT_LE(frm->Amount(170)->Value(), Floored(m.GetPole(169) - m.GetPole(171)));
}

TEST_F(Pit36Frm, AltUpAndButtonsOpenTheirDialogs) {
    Open(1, {{"P41", "60000.00"}, {"P45", "100.00"}});
    for (const char *amount : {"700.00", "800.50"})
        Insert("Kwoty", {{"PodatId", id},
                         {"Rodz", "P"},
                         {"Pit", "PIT-36"},
                         {"NrZal", 1},
                         {"Pole", 45},
                         {"Opis", "x"},
                         {"Kwota", RawZl(amount)}});
    ShowActive();
    QString caption;
    OnNextDialog([&caption](QDialog *d) {
        caption = d->windowTitle();
        ButtonOf(d, "&Zapisz")->click();
    });
    frm->Amount(45)->setFocus();
    QTest::keyClick(frm->Amount(45), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(caption, "PIT-36 - [poz. 45]");
    EXPECT_EQ(frm->Pit36().GetPole(45), Zl("1501.00")); // 1 500,50 in a whole-zloty box
    EXPECT_EQ(frm->Kropek(37), nullptr);
    EXPECT_NE(frm->Kropek(171), nullptr);

    // "Wstaw kwotę z poz.181 ->" shows while 181 and 184 differ
    EXPECT_FALSE(frm->WstawBtn->isHidden());
    frm->WstawBtn->click();
    EXPECT_EQ(frm->Pit36().GetPole(184), frm->Pit36().GetPole(181));
    EXPECT_TRUE(frm->WstawBtn->isHidden());

    frm->WstawPozytekBtn->click();
    EXPECT_GT(frm->Pit36().LimitOPP(), Money());
    EXPECT_EQ(frm->Pit36().GetPole(314), frm->Pit36().LimitOPP());

    messages.Clear();
    ClickOn(frm->Krata14);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].startsWith(U("Zmiany sposobu opodatkowania")));
}

TEST_F(Pit36Frm, LossOfReliefGoesToTheModelAndBackOnCancel) {
    Open(1, {{"P41", "60000.00"}});
    ShowActive();
    OnNextDialog([](QDialog *d) {
        Type(d->findChild<TAmtEditCalc *>("FKwotaGosp"), "1000");
        Type(d->findChild<TAmtEditCalc *>("FKwotaRol"), "200");
        ButtonOf(d, "&Zapisz")->click();
    });
    ClickOn(frm->Frame(150));
    QApplication::processEvents();
    EXPECT_EQ(frm->Pit36().GetPole(150), Zl("1200.00"));
    EXPECT_EQ(ReadUtrata(*dm, id, 1).Gosp, Zl("1000.00"));
    // a cancelled window puts the loss of relief back as it was
    messages.answers = {true}; // close without saving
    frm->reject();
    QApplication::processEvents();
    EXPECT_EQ(ReadUtrata(*dm, id, 1).Gosp, Money());
}

TEST_F(Pit36Frm, SaveKeepsWhatTheWindowHolds) {
    Open(1);
    ShowActive();
    Type(frm->Amount(60), "1234,56");
    frm->IntField(39)->setValue(2003);
    frm->IntFieldExit(39);
    frm->IntField(306)->setValue(1);
    frm->IntField(307)->setValue(2);
    auto *straty = qobject_cast<QLineEdit *>(frm->Control(TPit36::kStraty));
    ASSERT_NE(straty, nullptr);
    straty->setText(U("działalność 2005"));
    frm->TextFieldExit(TPit36::kStraty);
    qobject_cast<QCheckBox *>(frm->BoxControl(37, 2))->click();
    frm->PostBtnClick(); // 307 is taken from what the spin edit shows
    TPit36 again(dm.get());
    ASSERT_TRUE(again.Load(id));
    EXPECT_EQ(again.GetPole(60), Zl("1234.56"));
    EXPECT_EQ(again.Rok(39), 2003);
    EXPECT_EQ(again.Liczba(306), 1);
    EXPECT_EQ(again.Liczba(307), 2);
    EXPECT_EQ(again.Text(TPit36::kStraty), U("działalność 2005"));
    EXPECT_TRUE(again.GetBox(37, 2));
    EXPECT_FALSE(again.GetBox(37, 1));
    EXPECT_EQ(Column("Pit36", "Straty", id).toString(), U("działalność 2005"));
}

TEST_F(Pit36Frm, FindingsJumpToTheirPage) {
    Open(1);
    ShowActive();
    const std::pair<int, int> jumps[] = {{1, 0},   {22, 0},  {39, 1},  {45, 1},  {122, 1},
                                         {133, 2}, {148, 2}, {166, 3}, {194, 3}, {201, 4},
                                         {260, 4}, {261, 5}, {314, 5}, {317, 5}};
    for (const auto &[n, page] : jumps) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(frm->JumpTo(n));
        EXPECT_EQ(frm->Pages->currentIndex(), page);
        EXPECT_EQ(QApplication::focusWidget(), frm->Control(n));
    }
    EXPECT_FALSE(frm->JumpTo(161)); // a derived position has no control to focus
    EXPECT_EQ(frm->Pages->tabText(5), "Strona &6");
    EXPECT_EQ(frm->Pages->tabText(6), "&Notatki");
    EXPECT_EQ(frm->Pages->tabText(7), "&Weryfikacja");
}

TEST_F(Pit36Frm, RegisteredAsThePit36Editor) {
    RegisterFormEditors(*dm);
    EXPECT_NE(commands::FindEditor(kPit36), nullptr);
}

} // namespace
