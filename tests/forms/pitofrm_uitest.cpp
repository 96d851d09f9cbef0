#include "app/commands.h"
#include "forms/common/amtedit.h"
#include "forms/common/editors.h"
#include "forms/common/krata.h"
#include "forms/pitd/pitdfrm.h"
#include "forms/pito/odlrehabfrm.h"
#include "forms/pito/pitofrm.h"
#include "tests/forms/forms_fixture.h"
#include "tests/support/ui_driver.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

using OdlRehabFrm = FormsTest;

TEST_F(OdlRehabFrm, DeductiblesShowBesideTheExpensesAndAddUp) {
    const int id = Couple(1);
    TOdlRehabFrm frm(*dm, id, "P");
    ASSERT_TRUE(frm.Loaded());
    EXPECT_EQ(frm.windowTitle(), TOdlRehab::Caption());
    EXPECT_EQ(frm.Pages->tabText(0), "&Leki");
    EXPECT_EQ(frm.Pages->tabText(1), "&Inne odliczenia");
    const struct {
        int i;
        const char *expense, *deductible;
    } cases[] = {{3, "150,00", "50.00"},
                 {4, "80,00", "0.00"},
                 {14, "3000,00", "2280.00"},
                 {17, "400,00", "400.00"}};
    for (const auto &c : cases) {
        Type(frm.Expense(c.i), c.expense);
        EXPECT_EQ(frm.Data().Expense(c.i), Zl(c.expense)) << c.i;
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c.i);
        EXPECT_FALSE(frm.DeductibleLabel(c.i)->isHidden());
        EXPECT_EQ(frm.DeductibleLabel(c.i)->text(), FormatMoney2(Zl(c.deductible)));
    }
    for (int i : {1, 5, 13, 18}) // nothing spent: nothing shown
        EXPECT_TRUE(frm.DeductibleLabel(i)->isHidden()) << i;
    EXPECT_EQ(frm.TotalLabel->text(), FormatCurrency(Zl("2730.00")) + " ");
}

TEST_F(OdlRehabFrm, ZapiszStoresTheExpensesAsTypedAndTheKinds) {
    const int id = Couple(1);
    {
        TOdlRehabFrm frm(*dm, id, "M");
        Type(frm.Expense(14), "3000,00");
        frm.KindEdit(2)->setText("Turnus");
        frm.PostBtnClick();
        EXPECT_EQ(frm.result(), QDialog::Accepted);
    }
    EXPECT_EQ(dm->Scalar("SELECT P14 FROM OdlRehab WHERE PodatId=? AND Rodz='M'", {id}),
              RawZl("3000.00"));
    TOdlRehabFrm again(*dm, id, "M");
    EXPECT_EQ(again.Expense(14)->Value(), Zl("3000.00"));
    EXPECT_EQ(again.KindEdit(2)->text(), "Turnus");
    EXPECT_EQ(again.TotalLabel->text(), FormatCurrency(Zl("2280.00")) + " ");
    TOdlRehabFrm taxpayer(*dm, id, "P"); // the other person has a row of its own
    EXPECT_EQ(taxpayer.Data().Total(), Money());
}

TEST_F(OdlRehabFrm, RefusedSaveIsReportedAndKeepsTheWindowOpen) {
    const int id = Couple(1);
    ASSERT_TRUE(dm->Exec("CREATE TRIGGER refuse BEFORE INSERT ON OdlRehab BEGIN "
                         "SELECT RAISE(ABORT, 'database or disk is full'); END"));
    TOdlRehabFrm frm(*dm, id, "P");
    Type(frm.Expense(3), "150,00");
    messages.Clear();
    frm.PostBtnClick();
    EXPECT_NE(frm.result(), QDialog::Accepted);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("database or disk is full"));
    EXPECT_EQ(frm.Data().Expense(3), Zl("150.00"));
}

class PitOFrm : public FormsTest {
  protected:
    void Open(int sposob, int nrZal = 1, const std::map<QString, const char *> &amounts = {},
              const QVariantMap &changes = {}) {
        frm.reset();
        id = Couple(sposob, changes);
        InsertForm("PitO", id, amounts, {{"NrZal", nrZal}});
        frm = std::make_unique<TPitOFrm>(*dm, id, nrZal);
        ASSERT_TRUE(frm->Loaded());
    }
    QLineEdit *Edit(int n) { return qobject_cast<QLineEdit *>(frm->Control(n)); }
    int id = 0;
    std::unique_ptr<TPitOFrm> frm;
};

TEST_F(PitOFrm, RehabilitationTotalGoesIntoItsColumn) {
    Open(1);
    for (const auto &[n, rodz] : {std::pair{17, "P"}, std::pair{18, "M"}}) {
        SCOPED_TRACE(n);
        OnNextDialog([](QDialog *d) {
            auto *rehab = qobject_cast<TOdlRehabFrm *>(d);
            ASSERT_NE(rehab, nullptr);
            rehab->Expense(3)->SetValue(Zl("150.00"));
            rehab->AmountExit(3);
            rehab->Expense(14)->SetValue(Zl("3000.00"));
            rehab->AmountExit(14);
            rehab->PostBtn->click();
        });
        if (n == 17) {
            frm->Kropek(n)->click();
        } else { // Alt+Up in the amount acts as its button
            frm->Amount(n)->setFocus();
            QTest::keyClick(frm->Amount(n), Qt::Key_Up, Qt::AltModifier);
        }
        EXPECT_EQ(frm->PitO().GetPole(n), Zl("2330.00"));
        EXPECT_FALSE(frm->PitO().IsEmpty(n));
        EXPECT_EQ(frm->Amount(n)->Value(), Zl("2330.00"));
        EXPECT_EQ(dm->Scalar("SELECT P3 FROM OdlRehab WHERE PodatId=? AND Rodz=?", {id, rodz}),
                  RawZl("150.00"));
    }
    EXPECT_EQ(frm->PitO().GetPole(28), Zl("2330.00"));
}

TEST_F(PitOFrm, PartsFollowAttachmentMainReturnAndFiling) {
    const struct Case {
        int sposob;
        const char *glowny;
        int nrZal;
        std::vector<int> shown, hidden;
    } cases[] = {
        {1, "PIT-37", 1, {9, 13, 14, 23, 24, 25, 34, 35, 36, 52, 63}, {}},
        {2, "PIT-36", 1, {9, 14, 24, 34, 36, 52}, {}},
        {1, "PIT-37", 2, {9, 51, 52, 62, 63}, {13, 14, 17, 23, 25, 30, 34, 35, 37, 38}},
        {1, "PIT-28", 1, {13, 17, 21, 25, 30, 37, 51, 62}, {9, 14, 23, 24, 34, 35, 36, 52, 63}},
        {0, "PIT-37", 1, {13, 23, 34, 35, 51}, {2, 9, 14, 24, 36, 52, 63}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.sposob).arg(c.glowny).arg(c.nrZal).toStdString());
        Open(c.sposob, c.nrZal, {}, {{"Glowny", c.glowny}});
        const QColor input = frm->palette().color(QPalette::Base);
        for (int n : c.shown) {
            EXPECT_FALSE(frm->Control(n)->isHidden()) << n;
            EXPECT_EQ(frm->Frame(n)->Brush(), input) << n;
        }
        for (int n : c.hidden) {
            EXPECT_TRUE(frm->Control(n)->isHidden()) << n;
            EXPECT_NE(frm->Frame(n)->Brush(), input) << n;
            if (QToolButton *kropek = frm->Kropek(n)) {
                EXPECT_TRUE(kropek->isHidden()) << n;
            }
        }
    }
}

TEST_F(PitOFrm, LimitHintsOfTheModelColourTheirAmounts) {
    Open(1);
    frm->LiczbaDzieci->setValue(2);
    frm->DzieciExit();
    const struct {
        int n;
        const char *amount;
        std::vector<int> red;
    } steps[] = {
        {21, "800,00", {21}}, {21, "700,00", {}}, {35, "1500,00", {}}, {36, "1000,00", {35, 36}}};
    for (const auto &s : steps) {
        SCOPED_TRACE(std::to_string(s.n) + " " + s.amount);
        Type(frm->Amount(s.n), s.amount);
        for (int n : {21, 35, 36}) {
            const bool red = std::find(s.red.begin(), s.red.end(), n) != s.red.end();
            const FieldHint &h = frm->PitO().Hint(n);
            EXPECT_EQ(h.color == kHintRed, red) << n;
            EXPECT_EQ(frm->Amount(n)->toolTip(), red ? h.text : QString()) << n;
            EXPECT_EQ(frm->Amount(n)->palette().color(QPalette::Text) == WindowsColor(kHintRed),
                      red)
                << n;
        }
    }
    EXPECT_TRUE(frm->Amount(35)->toolTip().contains(FormatMoney2(Zl("2290.16"))));
}

TEST_F(PitOFrm, EnterInAnEmptyCountryPutsPolska) {
    Open(1);
    for (int n : {43, 54}) {
        SCOPED_TRACE(n);
        Edit(n)->setFocus();
        QTest::keyClick(Edit(n), Qt::Key_Return);
        EXPECT_EQ(Edit(n)->text(), "Polska");
        EXPECT_EQ(frm->PitO().Text(n), "Polska");
        EXPECT_NE(frm->result(), QDialog::Accepted); // the Enter did not save
    }
    Edit(43)->setText("Niemcy");
    QTest::keyClick(Edit(43), Qt::Key_Return);
    EXPECT_EQ(Edit(43)->text(), "Niemcy");
    Edit(45)->setFocus();
    QTest::keyClick(Edit(45), Qt::Key_Return); // a town, not a country
    EXPECT_EQ(Edit(45)->text(), "");
}

TEST_F(PitOFrm, DoneeEditsCompleteFromTheRegister) {
    Open(1, 1, {}, {{"Kraj", "Niemcy"}, {"Miasto", "Radom"}});
    frm->show();
    QApplication::setActiveWindow(frm.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    for (const auto &[n, typed, whole] : {std::tuple{54, "ni", "Niemcy"}, {45, "ra", "Radom"}}) {
        SCOPED_TRACE(n);
        frm->JumpTo(n);
        QTest::keyClicks(Edit(n), typed);
        EXPECT_EQ(Edit(n)->text(), whole);
    }
}

TEST_F(PitOFrm, ChildrenAreASpinBoxThatSaveTakes) {
    Open(1, 1, {{"P35", "500.00"}}, {});
    ASSERT_EQ(frm->Control(34), frm->LiczbaDzieci);
    frm->LiczbaDzieci->setValue(1);
    frm->DzieciExit();
    EXPECT_EQ(frm->PitO().LiczbaDzieci(), 1);
    frm->LiczbaDzieci->setValue(3); // still being edited when "&Zapisz" is pressed
    frm->PostBtnClick();
    EXPECT_EQ(frm->result(), QDialog::Accepted);
    EXPECT_EQ(dm->Scalar("SELECT P34 FROM PitO WHERE PodatId=?", {id}).toInt(), 3);
    EXPECT_EQ(frm->windowTitle(), "PIT/O [1] - Jan Kowalski");
}

TEST_F(PitOFrm, ItemizedAmountsOfTheAttachmentAndColumn) {
    Open(1, 2);
    for (int n : {13, 14, 39, 51, 52, 62, 63})
        EXPECT_NE(frm->Kropek(n), nullptr) << n;
    for (int n : {28, 29, 40, 41})
        EXPECT_EQ(frm->Kropek(n), nullptr) << n;
    for (const auto &[n, rodz] : {std::pair{51, "P"}, std::pair{52, "M"}}) {
        SCOPED_TRACE(n);
        Insert("Kwoty", {{"PodatId", id},
                         {"Rodz", rodz},
                         {"Pit", "PIT/O"},
                         {"NrZal", 2},
                         {"Pole", n},
                         {"Opis", "x"},
                         {"Kwota", RawZl("300.00")}});
        QString caption;
        OnNextDialog([&caption](QDialog *d) {
            caption = d->windowTitle();
            ButtonOf(d, "&Zapisz")->click();
        });
        frm->Kropek(n)->click();
        EXPECT_EQ(caption, QString("PIT/O - [poz. %1]").arg(n));
        EXPECT_EQ(frm->PitO().GetPole(n), Zl("300.00"));
    }
}

TEST_F(PitOFrm, RegisteredEditorsOpenForTheirForms) {
    const int person = Couple(1, {{"Glowny", "PIT-36"}});
    RegisterFormEditors(*dm);
    struct Case {
        int code;
        QString title;
    } cases[] = {{kPitO, "PIT/O [2] - Jan Kowalski"}, {kPitD, "PIT/D - Jan Kowalski"}};
    int mainReturn = 0;
    for (const Case &c : cases) {
        const CommandHandler *open = commands::FindEditor(c.code);
        ASSERT_NE(open, nullptr) << c.code;
        QString title;
        OnNextDialog([&title, &mainReturn](QDialog *d) {
            title = d->windowTitle();
            if (auto *pitD = dynamic_cast<TPitDFrm *>(d))
                mainReturn = pitD->PitD().MainReturn();
            d->reject();
        });
        (*open)(CommandContext{nullptr, person, c.code, 0, 2, "PIT-36", {}});
        EXPECT_EQ(title, c.title);
    }
    EXPECT_EQ(mainReturn, 36);
}

} // namespace
