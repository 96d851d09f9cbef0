/*
 * Drives a TFormEditor on a PIT-37 model through its controls and checks the outcome in the model,
 * the labels, the recorded messages and the stored row. Open prepares the chain: a taxpayer and a
 * form row are inserted, the model loads them, and the editor is built on that model. Input
 * normally reaches the model when a control is left, and the row is written by PostBtnClick. Tests
 * that depend on keyboard focus call ShowActive after Open. The last test stands apart and checks
 * the column arithmetic of the Krata frames without a store.
 */
#include "app/globals.h"
#include "forms/common/amtedit.h"
#include "forms/common/formeditor.h"
#include "forms/common/krata.h"
#include "forms/pit37/pit37.h"
#include "tests/forms/forms_fixture.h"
#include "tests/support/ui_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// Fixture holding one taxpayer, the model loaded for him and the editor working on that model.
// Open may be called several times in one test; each call adds a new taxpayer, so id, model and
// editor always belong together.
class FormEditor : public FormsTest {
  protected:
    // A PIT-37 editor laid out from the position table, for a new taxpayer.
    void Open(int sposob, const QVariantMap &changes = {},
              const std::map<QString, const char *> &amounts = {}) {
        // The old editor was built on the old model, so it has to go before the model is replaced
        // further down.
        editor.reset();
        id = Couple(sposob, changes);
        InsertForm("Pit37", id, amounts);
        model = std::make_unique<TPit37>(dm.get());
        // A failed ASSERT leaves only this helper, not the calling test, so the editor would stay
        // null after a failed load.
        ASSERT_TRUE(model->Load(id));
        editor = std::make_unique<TFormEditor>(*dm, *model, "TestEditorFrm");
        editor->Build(LayoutFromDef(*model, {"Strona &1", "Strona &2", "Strona &3"}));
    }
    // Types into an amount control and leaves it, as the user does.
    void Type(int n, const QString &text) {
        TAmtEditCalc *e = editor->Amount(n);
        ASSERT_NE(e, nullptr) << n;
        ::Type(e, text);
    }
    // Focus changes and QApplication::focusWidget() depend on an active window, so tests that move
    // the focus wait here until the window system has activated the editor.
    void ShowActive() {
        editor->show();
        QApplication::setActiveWindow(editor.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    }
    int id = 0;
    // Declared before the editor because members are destroyed in reverse order: the editor goes
    // first, while the model it was given still exists.
    std::unique_ptr<TPit37> model;
    std::unique_ptr<TFormEditor> editor;
};

TEST_F(FormEditor, LeavingAnAmountRecomputesEveryDerivedLabel) {
    Open(0);
    Type(35, "50 000");
    Type(36, "1302,00");
    // a model given the same inputs directly is the reference
    TPit37 reference(dm.get());
    ASSERT_TRUE(reference.Load(id));
    // Value and empty flag are separate in the model, so the reference sets both, to end up in the
    // same state as a typed amount.
    reference.SetField(35, Zl("50000"));
    reference.SetEmpty(35, false);
    reference.SetField(36, Zl("1302"));
    reference.SetEmpty(36, false);
    // Income less costs: 50 000,00 - 1 302,00 = 48 698,00.
    EXPECT_EQ(editor->DerivedLabel(37)->text(), "48 698,00");
    for (int n : model->Def().Amounts()) {
        QLabel *label = editor->DerivedLabel(n);
        // Positions the user fills in have no derived label and are passed over; the loop compares
        // calculated ones only.
        if (!label)
            continue;
        SCOPED_TRACE(n);
        EXPECT_EQ(model->GetPole(n), reference.GetPole(n));
        // A label stays blank exactly when GetDruk says the position is not printed, so a zero
        // value alone does not decide what is shown.
        EXPECT_EQ(label->text().isEmpty(), !reference.GetDruk(n));
    }
    EXPECT_EQ(editor->Amount(35)->text(), "50 000,00");
}

// Covers three kinds of input at once: a number, a typed zero and a cleared field. P39 starts at
// 6000.00 so that clearing it can be told apart from never having had a value.
TEST_F(FormEditor, SaveStoresTypedAndEmptyAmountsCancelStoresNothing) {
    Open(0, {}, {{"P39", "6000.00"}});
    Type(35, "1000");
    Type(36, "0");
    Type(39, "");
    editor->CancelBtn->click();
    // The stored row still has its starting values after Cancel, although the three fields were
    // already left and taken over by the model.
    EXPECT_EQ(Column("Pit37", "P39", id).toLongLong(), RawZl("6000"));
    EXPECT_TRUE(Column("Pit37", "P35", id).isNull());

    // The same editor is used after Cancel: its typed values are still there, so this save shows
    // what the cancelled one held back.
    editor->PostBtnClick();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(Column("Pit37", "P35", id).toLongLong(), RawZl("1000"));
    EXPECT_FALSE(Column("Pit37", "P36", id).isNull()); // a typed zero is kept
    EXPECT_EQ(Column("Pit37", "P36", id).toLongLong(), 0);
    EXPECT_TRUE(Column("Pit37", "P39", id).isNull()); // a cleared field is empty
    EXPECT_TRUE(Column("Pit37", "P40", id).isNull()); // an untouched one too
}

TEST_F(FormEditor, SaveCommitsTheFocusedFieldFirst) {
    Open(0);
    ShowActive();
    // The field is never left here, so 700 reaches the row only if the save itself first takes
    // over the focused control.
    TAmtEditCalc *p35 = editor->Amount(35);
    p35->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(p35, "700");
    editor->PostBtnClick();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(Column("Pit37", "P35", id).toLongLong(), RawZl("700"));
}

TEST_F(FormEditor, UnreadableFocusedFieldStopsTheSave) {
    Open(0);
    ShowActive();
    TAmtEditCalc *p35 = editor->Amount(35);
    p35->setFocus(Qt::TabFocusReason);
    // The letter makes the text unreadable as an amount. The save must then stop at the field: one
    // message, the window still open and P35 still null.
    QTest::keyClicks(p35, "7x0");
    editor->PostBtnClick();
    EXPECT_EQ(messages.Texts(), QStringList{TAmtEditCalc::kInvalidText});
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(Column("Pit37", "P35", id).isNull());
}

// One required name column and the warning expected when it is blank.
struct MissingName {
    const char *column;
    const char *warning;
};

TEST_F(FormEditor, SaveNeedsSurnameAndFirstName) {
    const MissingName cases[] = {{"Nazwisko", "Nazwisko musi być podane."},
                                 {"Imie", "Imię musi być podane."}};
    for (const MissingName &c : cases) {
        SCOPED_TRACE(c.column);
        // Two spaces rather than an empty text: a name made of blanks counts as missing. The valid
        // amount typed next shows that nothing of the form is stored either.
        Open(0, {{c.column, "  "}});
        Type(35, "100");
        messages.Clear();
        editor->PostBtnClick();
        EXPECT_EQ(messages.Texts(), QStringList{U(c.warning)});
        EXPECT_NE(editor->result(), QDialog::Accepted);
        EXPECT_TRUE(Column("Pit37", "P35", id).isNull());
    }
}

// A write the store refuses, of the identity or of the form's row, is reported
// with the engine's message and the window keeps what was typed.
TEST_F(FormEditor, RefusedSaveIsReportedAndKeepsTheWindowOpen) {
    // The first trigger refuses the form's row. The second fires only for an update that sets
    // Nazwisko, so that case has to change the surname to make the save write it.
    const struct {
        const char *trigger;
        int surname; // typed into the surname (9) when not 0
    } cases[] = {{"BEFORE UPDATE ON Pit37", 0}, {"BEFORE UPDATE OF Nazwisko ON Podatnik", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.trigger);
        Open(0);
        // RAISE(ABORT, ...) makes SQLite fail the statement with the given text, which imitates a
        // full disk without needing one.
        ASSERT_TRUE(dm->Exec(QString("CREATE TRIGGER refuse %1 BEGIN "
                                     "SELECT RAISE(ABORT, 'database or disk is full'); END")
                                 .arg(c.trigger)));
        Type(35, "100");
        if (c.surname) {
            // setText alone does not count as leaving the field, so TextFieldExit is called to
            // hand the new surname to the model.
            qobject_cast<QLineEdit *>(editor->Control(9))->setText("Nowak");
            editor->TextFieldExit(9);
        }
        messages.Clear();
        editor->PostBtnClick();
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(messages.Texts()[0].contains("database or disk is full"));
        EXPECT_NE(editor->result(), QDialog::Accepted);
        // The typed amount stays in the model while P35 stays null in the row. In the second case
        // this also means that a refused identity leaves the form unwritten.
        EXPECT_EQ(model->GetPole(35), Zl("100.00"));
        EXPECT_TRUE(Column("Pit37", "P35", id).isNull());
        // The next case creates a trigger of the same name, which would fail while this one
        // exists.
        ASSERT_TRUE(dm->Exec("DROP TRIGGER refuse"));
    }
}

TEST_F(FormEditor, SpouseFramesFollowTheFilingKind) {
    // Frames open for input are painted in the palette's Base colour, and closed or derived ones
    // in its Button colour.
    const QColor window = QApplication::palette().color(QPalette::Base);
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (int sposob : {0, 1}) {
        SCOPED_TRACE(sposob);
        Open(sposob);
        const bool joint = sposob == 1;
        for (int n : {2, 22, 62, 63, 90}) {
            SCOPED_TRACE(n);
            EXPECT_EQ(editor->Frame(n)->Brush(), joint ? window : face);
            // isHidden() is used because the window is never shown in this test: isVisible() would
            // be false for the controls in both filing kinds.
            EXPECT_EQ(!editor->Control(n)->isHidden(), joint);
        }
        EXPECT_EQ(editor->Frame(35)->Brush(), window); // the taxpayer's input
        EXPECT_EQ(editor->Frame(37)->Brush(), face);   // derived
    }
}

TEST_F(FormEditor, CaptionNamesFormPersonAndFiling) {
    Open(1);
    EXPECT_EQ(editor->windowTitle(), EditorCaption("PIT-37", "Kowalski", "Jan", 1));
    EXPECT_TRUE(editor->windowTitle().startsWith("PIT-37 - Jan Kowalski ["));
}

TEST_F(FormEditor, VerificationPageListsFindingsAndJumpsToTheField) {
    // The blank NIP guarantees at least one finding, which the checks on row 0 below rely on.
    Open(0, {{"NIP", ""}});
    ShowActive();
    // The verification page is the last tab; its grid and summary are compared with the findings
    // held by the data module.
    editor->Pages->setCurrentIndex(editor->Pages->count() - 1);
    ASSERT_EQ(editor->BledyGrid->rowCount(), static_cast<int>(dm->Errors().size()));
    ASSERT_GT(editor->BledyGrid->rowCount(), 0);
    EXPECT_EQ(editor->Podsumowanie->text(), dm->ErrorSummary());
    EXPECT_EQ(editor->BledyGrid->item(0, 0)->text(), "1");
    EXPECT_EQ(editor->BledyGrid->item(0, 1)->text(), dm->Errors()[0].Opis);

    // a finding without a control leaves the page as it is
    dm->AddError({116, "bez kontrolki"});
    // The added finding is at the end of the list. Its index goes straight to the handler, since
    // the grid has not been filled again.
    const int last = static_cast<int>(dm->Errors().size()) - 1;
    editor->BledyGridDblClick(last);
    EXPECT_EQ(editor->Pages->currentIndex(), editor->Pages->count() - 1);

    editor->BledyGridDblClick(0);
    EXPECT_EQ(editor->Pages->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), editor->Control(1));

    // an amount on another page
    EXPECT_TRUE(editor->JumpTo(89));
    // Def().Page() counts pages from 1 and the tab widget from 0, hence the subtraction.
    EXPECT_EQ(editor->Pages->currentIndex(), model->Def().Page(89) - 1);
    EXPECT_EQ(QApplication::focusWidget(), editor->Control(89));
}

TEST_F(FormEditor, IdentityEditGoesThroughTheSetters) {
    Open(0);
    ShowActive();
    auto *code = qobject_cast<QLineEdit *>(
        editor->Control(model->Def().IdentityPosition(kRolePodatnik, IdField::KodPoczt)));
    ASSERT_NE(code, nullptr);
    code->setFocus(Qt::TabFocusReason);
    code->setText("00950");
    // Moving the focus to an amount makes the code box lose it, and that is when the text is taken
    // over and written back as 00-950.
    editor->Amount(35)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(model->Osoba(kRolePodatnik).KodPoczt, "00-950"); // normalised by the setter
    EXPECT_EQ(code->text(), "00-950");
}

TEST_F(FormEditor, WindowPlacementIsKept) {
    Open(0);
    editor->setGeometry(40, 50, 700, 500);
    const QRect placed = editor->geometry();
    editor->reject();
    // Placement is looked up by the editor's name, so the second editor needs the same one. It is
    // neither built nor shown: the geometry is already restored by the constructor.
    TFormEditor again(*dm, *model, "TestEditorFrm");
    EXPECT_EQ(again.geometry(), placed);
}

// The first six digits of these numbers are year, month and day: 440514 gives 1944-05-14. The last
// digit is a checksum with weights 1, 3, 7, 9 repeated: for 4405140135 the sum is 101, so the
// check digit is 10 - 1 = 9. The number ending in 8 therefore yields no date.
TEST_F(FormEditor, PeselFillsAnEmptyBirthDateOnly) {
    struct Case {
        const char *birth;
        const char *pesel;
        QDate expected;
    };
    const Case cases[] = {
        {"", "44051401359", QDate(1944, 5, 14)},
        {"", "82031505824", QDate(1982, 3, 15)},
        {"", "44051401358", QDate()},                     // wrong check digit
        {"1950-01-01", "44051401359", QDate(1950, 1, 1)}, // a date stays
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pesel);
        // An empty birth text is turned into a null value, so the taxpayer starts without a date
        // instead of with an empty string.
        Open(0, {{"DataUr", c.birth[0] ? QVariant(c.birth) : QVariant()}, {"Pesel", ""}});
        ShowActive();
        const int n = model->Def().IdentityPosition(kRolePodatnik, IdField::Pesel);
        auto *pesel = qobject_cast<QLineEdit *>(editor->Control(n));
        ASSERT_NE(pesel, nullptr);
        pesel->setFocus(Qt::TabFocusReason);
        pesel->setText(c.pesel);
        editor->Amount(35)->setFocus(Qt::TabFocusReason);
        // The number is kept as typed even when its check digit is wrong; only the date is
        // withheld.
        EXPECT_EQ(model->Osoba(kRolePodatnik).Pesel, c.pesel);
        EXPECT_EQ(model->Osoba(kRolePodatnik).DataUr, c.expected);
    }
}

// The text() of a QLineEdit with an input mask includes the mask's separators even when nothing
// was typed. Entering and leaving such a box must still give an empty value, both in the model and
// in the saved row.
TEST_F(FormEditor, UntouchedMaskedBoxesStoreNoSeparators) {
    Open(0, {{"NIP", ""}, {"Pesel", ""}});
    ShowActive();
    for (IdField f : {IdField::NIP, IdField::Pesel}) {
        QWidget *box = editor->Control(model->Def().IdentityPosition(kRolePodatnik, f));
        ASSERT_NE(box, nullptr);
        box->setFocus(Qt::TabFocusReason);
        editor->Amount(35)->setFocus(Qt::TabFocusReason);
    }
    EXPECT_EQ(model->Osoba(kRolePodatnik).NIP, "");
    EXPECT_EQ(model->Osoba(kRolePodatnik).Pesel, "");
    editor->PostBtnClick();
    EXPECT_EQ(dm->Scalar("SELECT NIP FROM Podatnik WHERE PodatId=?", {id}).toString(), "");
}

TEST_F(FormEditor, LimitedPitOAmountIsGreenAndItsLabelTellsWhy) {
    Open(0, {{"PitO", 1}}, {{"P35", "3000.00"}});
    // The attachment needs the taxpayer's id and so follows Open. The model loaded there does not
    // know it, which is why model and editor are made again.
    InsertForm("PitO", id, {{"P13", "5000.00"}}, {{"NrZal", 1}});
    model = std::make_unique<TPit37>(dm.get());
    editor.reset();
    ASSERT_TRUE(model->Load(id));
    editor = std::make_unique<TFormEditor>(*dm, *model, "TestEditorFrm");
    editor->Build(LayoutFromDef(*model, {}));
    QLabel *l93 = editor->DerivedLabel(93);
    ASSERT_NE(l93, nullptr);
    EXPECT_EQ(l93->palette().color(QPalette::WindowText), QColor(Qt::green));
    EXPECT_EQ(model->Hint(93).color, kHintGreen);
    QTest::mouseClick(l93, Qt::LeftButton);
    EXPECT_EQ(messages.Texts(), QStringList{model->Hint(93).text});
    // The income is 3 000,00 but the attachment claims 5 000,00; the message names the claimed
    // amount.
    EXPECT_TRUE(messages.Texts().value(0).contains("5 000,00"));
    messages.Clear();
    QTest::mouseClick(editor->DerivedLabel(94), Qt::LeftButton); // no hint, no message
    EXPECT_TRUE(messages.entries.empty());
    EXPECT_NE(editor->DerivedLabel(94)->palette().color(QPalette::WindowText), QColor(Qt::green));
}

// Typing "ma" completes to the first match, Małopolskie, with the added letters selected. The next
// key replaces that selection, so "z" makes "maz" and the match becomes Mazowieckie.
TEST_F(FormEditor, VoivodeshipIsCompletedWhileTyping) {
    Open(1, {{"Wojew", ""}});
    ShowActive();
    for (int role : {kRolePodatnik, kRoleMalzonek}) {
        SCOPED_TRACE(role);
        auto *box = qobject_cast<QLineEdit *>(
            editor->Control(model->Def().IdentityPosition(role, IdField::Wojew)));
        ASSERT_NE(box, nullptr);
        box->setFocus(Qt::TabFocusReason);
        // Only the taxpayer's voivodeship was blanked in Open; the spouse's box still holds a name
        // and must be emptied before typing.
        box->clear();
        QTest::keyClicks(box, "ma");
        EXPECT_EQ(box->text(), U("Małopolskie"));
        EXPECT_EQ(box->selectedText(), U("łopolskie"));
        QTest::keyClicks(box, "z");
        EXPECT_EQ(box->text(), U("Mazowieckie"));
        editor->Amount(35)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(model->Osoba(role).Wojew, U("Mazowieckie"));
    }
}

TEST_F(FormEditor, OfficeListOffersTheRegisterAndSetsTheOffice) {
    // Added before Open so that Couple finds an office and adds none itself. It takes the lowest
    // UrzadId, so this first row becomes the taxpayer's office.
    Insert("Urzedy", {{"Nazwa", U("Urząd Skarbowy Warszawa-Śródmieście")}});
    Insert("Urzedy", {{"Nazwa", "  "}});
    Insert("Urzedy", {{"Nazwa", "US Radom"}});
    Open(0);
    auto *list = qobject_cast<QComboBox *>(editor->Control(7));
    ASSERT_NE(list, nullptr);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->itemText(i);
    // A blank entry heads the list and the office named by two spaces is left out, which puts the
    // taxpayer's office at index 1.
    EXPECT_EQ(shown, (QStringList{" ", U("Urząd Skarbowy Warszawa-Śródmieście"), "US Radom"}));
    EXPECT_EQ(list->currentIndex(), 1);
    list->setCurrentIndex(2);
    // Qt sends activated only when the user picks an entry, so the test emits it after setting the
    // index.
    emit list->activated(2);
    EXPECT_EQ(model->Urzad(), "US Radom");
    list->setCurrentIndex(0);
    emit list->activated(0);
    EXPECT_EQ(model->Urzad(), "");
    EXPECT_EQ(list->currentIndex(), 0);
}

// One layout of a six-column frame: five widths set by hand, and the x positions expected for the
// lines between columns.
struct KrataCase {
    bool equal;
    int width;
    std::vector<int> widths;
    std::vector<int> dividers;
};

// With set widths the dividers are running sums: 10, 20, 30, 40, 50 give 10, 30, 60, 100, 150, and
// the sixth column takes the rest. With equal columns the widths are ignored and the step is the
// whole-number width: 200 / 6 = 33, so the third line is at 99, not 100.
TEST(Krata, ColumnDividers) {
    const KrataCase cases[] = {
        {false, 198, {33, 33, 33, 33, 33}, {33, 66, 99, 132, 165}},
        {false, 198, {10, 20, 30, 40, 50}, {10, 30, 60, 100, 150}},
        {true, 180, {10, 20, 30, 40, 50}, {30, 60, 90, 120, 150}},
        {true, 200, {1, 1, 1, 1, 1}, {33, 66, 99, 132, 165}},
    };
    for (const KrataCase &c : cases) {
        TKrata6 k;
        k.resize(c.width, 46);
        for (int i = 0; i < 5; ++i)
            k.SetColWidth(i, c.widths[i]);
        k.SetEqual(c.equal);
        EXPECT_EQ(k.Dividers(), c.dividers);
        EXPECT_EQ(k.Cols(), 6);
    }
    TKrata3 three;
    EXPECT_EQ(three.size(), QSize(99, 46));
    EXPECT_EQ(three.Dividers(), (std::vector<int>{33, 66}));
}

} // namespace
