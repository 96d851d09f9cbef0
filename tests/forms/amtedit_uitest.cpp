/*
 * Exercises the amount field `TAmtEditCalc` through the path a user takes: focus in, typed text,
 * commit, focus out. Most tests send the focus events straight to the control, so they need no
 * window; the last one uses a real window and moves the real focus. Committing reads the text and
 * may refuse it with a message, while leaving also brings back the formatted display, so tests
 * that check the shown text after typing call `Leave` as well. Messages go to a recording sink
 * that the fixture installs for each test.
 */
#include "app/globals.h"
#include "app/messages.h"
#include "forms/common/amtedit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QString U(const char *text) {
    return QString::fromUtf8(text);
}

// The text must be a readable amount with a decimal point, as the result of `Parse` is
// dereferenced unchecked.
Money M(const char *text) {
    return *Money::Parse(text);
}

class AmtEdit : public ::testing::Test {
  protected:
    // Enters the control, types the text and leaves it as the editors see it.
    bool TypeAndCommit(TAmtEditCalc &e, const QString &text) {
        // Returns what `CommitEdit` returns, false for refused text. The control is not left, so
        // its text stays as typed until `Leave` is called.
        Enter(e);
        e.setText(text);
        return e.CommitEdit();
    }
    static void Enter(TAmtEditCalc &e) {
        // The event is delivered at once to the control's handler, but the application's focus
        // widget does not change.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&e, &in);
    }
    static void Leave(TAmtEditCalc &e) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&e, &out);
    }
    // Must stand before `guard`, which holds its address: members are destroyed in reverse order,
    // so the guard goes first while the sink still exists.
    RecordingMessageSink messages;
    ScopedMessageSink guard{&messages};
};

// `value` is in the form `M` reads, with a decimal point, whatever the typed `text` looks like.
// `complaint` means the text is refused with a message; `empty` is the control's state afterwards.
struct ParseCase {
    const char *text;
    const char *value;
    bool empty;
    bool complaint;
};

TEST_F(AmtEdit, ReadsTypedTextOnExit) {
    const ParseCase cases[] = {
        {"", "0", true, false},
        {"   ", "0", true, false},
        {"1234,56", "1234.56", false, false},
        {"1 234,56", "1234.56", false, false},
        {"1\u00A0234,5", "1234.5", false, false},
        {"z\u0142 12,30 z\u0142", "12.3", false, false},
        {"-15", "-15", false, false},
        {"+7", "7", false, false},
        {"  42,", "42", false, false},
        {"12.5", "12.5", false, false}, // a keypad's point where no comma is typed
        {"1 234.56", "1234.56", false, false},
        {"1.234,56", "1234.56", false, true}, // point and comma: no amount
        {"1.2.3", "123", false, true},
        {"12a3", "123", false, true},
        {"abc", "0", false, true},
        {"1,23456", "0", false, true},
        {"BRAK", "0", false, false}, // the zero section of the format
        // the range of an amount: below a trillion zloty either way
        {"999 999 999 999,9999", "999999999999.9999", false, false},
        {"-999 999 999 999,9999", "-999999999999.9999", false, false},
        {"1 000 000 000 000", "0", false, true},
        {"-1 000 000 000 000", "0", false, true},
        {"99 999 999 999 999,9999", "0", false, true},
        {"1x000 000 000 000", "0", false, true},
    };
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.text);
        // The sink is shared by all the cases, so messages of the previous one would be counted
        // again.
        messages.Clear();
        TAmtEditCalc e;
        // The third section is what the control shows for zero. Typing it back, in any case of
        // letters as "BRAK" shows, has to be read as zero and not refused.
        e.SetDisplayFormat("#,##0.00;-#,##0.00;brak");
        QSignalSpy exited(&e, &TAmtEditCalc::Exited);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(TypeAndCommit(e, text), !c.complaint);
        // A value is expected after refused text too: "12a3" is reported as invalid yet reads as
        // 123, the digits without the letter. Where no amount within the range and precision
        // results, as for "1,23456", it is 0.
        EXPECT_EQ(e.ValueReal(), M(c.value));
        EXPECT_EQ(e.Value(), M(c.value));
        EXPECT_EQ(e.IsEmpty(), c.empty);
        // an empty field left empty writes nothing
        EXPECT_EQ(exited.count(), c.complaint || text.isEmpty() ? 0 : 1);
        const QStringList expected =
            c.complaint ? QStringList{TAmtEditCalc::kInvalidText} : QStringList{};
        EXPECT_EQ(messages.Texts(), expected);
        EXPECT_EQ(e.text(), text); // the typed text stays for correcting
    }
}

// Only a text the user changed is written: leaving a field as it was shown
// (also after its value was set while it had the focus) reports no exit.
TEST_F(AmtEdit, LeavingAnUnchangedFieldWritesNothing) {
    // `Left` and `Exited` are told apart: the first comes each time the field loses the focus, the
    // second only when a changed text was accepted.
    TAmtEditCalc e;
    e.SetValue(Money::Zloty(100));
    QSignalSpy exited(&e, &TAmtEditCalc::Exited), left(&e, &TAmtEditCalc::Left);
    Enter(e);
    Leave(e);
    EXPECT_EQ(exited.count(), 0);
    EXPECT_EQ(left.count(), 1);
    Enter(e);
    // A value set by the program while the field has the focus replaces the text and becomes the
    // new starting point, so `Changed` stays false and leaving does not report it as typed.
    e.SetValue(Money::Zloty(250)); // another position set it meanwhile
    EXPECT_EQ(e.text(), "250");
    EXPECT_FALSE(e.Changed());
    Leave(e);
    EXPECT_EQ(exited.count(), 0);
    EXPECT_EQ(e.Value(), Money::Zloty(250));
    Enter(e);
    e.setText("300");
    EXPECT_TRUE(e.Changed());
    Leave(e);
    EXPECT_EQ(exited.count(), 1);
    EXPECT_EQ(e.Value(), Money::Zloty(300));
}

TEST_F(AmtEdit, WithoutExitCheckUnreadableTextIsAcceptedSilently) {
    TAmtEditCalc e;
    // Clears one flag and keeps the other defaults. The text is then read as far as it can be,
    // "12a3" as 123, and reported through `Exited` like a good amount.
    e.SetCheckOptions(e.GetCheckOptions() & ~TAmtEditCalc::coCheckOnExit);
    QSignalSpy exited(&e, &TAmtEditCalc::Exited);
    EXPECT_TRUE(TypeAndCommit(e, "12a3"));
    EXPECT_EQ(e.Value(), Money::Zloty(123));
    EXPECT_EQ(exited.count(), 1);
    EXPECT_TRUE(messages.entries.empty());
}

struct DisplayCase {
    const char *format;
    const char *value;
    QString shown;
};

TEST_F(AmtEdit, DisplaysValueWithFormatSections) {
    // The cases 1234.5 and 1235.5 fix the rounding of halves to the even neighbour: 1 234 and 1
    // 236. Without a section for negatives the minus sign is put before the first one; with it,
    // the section alone shows the sign, so -5 becomes (5,00).
    const DisplayCase cases[] = {
        {"#,##0.00", "1234567.891", "1 234 567,89"},
        {"", "1234567.891", U("1 234 567,89 zł")}, // no format: as money
        {"#,##0", "1234.5", "1 234"},
        {"#,##0", "1235.5", "1 236"},
        {"0.00", "1234.5", "1234,50"},
        {"#,##0.00", "-5", "-5,00"},
        {"#,##0.00;(#,##0.00);zero", "-5", "(5,00)"},
        {"#,##0.00;(#,##0.00);zero", "0", "zero"},
        {"#,##0.00 z\u0142", "3", QString::fromUtf8("3,00 z\u0142")},
    };
    for (const DisplayCase &c : cases) {
        SCOPED_TRACE(c.format);
        TAmtEditCalc e;
        e.SetDisplayFormat(QString::fromUtf8(c.format));
        e.SetValue(M(c.value));
        EXPECT_EQ(e.text(), c.shown);
        // Holds for the case of value 0 as well: a zero that was set is a filled field, even when
        // it is shown as a word.
        EXPECT_FALSE(e.IsEmpty());
    }
}

TEST_F(AmtEdit, EmptyStateIsDistinctFromZero) {
    TAmtEditCalc e;
    EXPECT_TRUE(e.IsEmpty());
    EXPECT_EQ(e.text(), "");
    // Filling an empty control gives it a zero, shown in the money format as no other was set.
    e.SetIsEmpty(false);
    EXPECT_FALSE(e.IsEmpty());
    EXPECT_EQ(e.text(), U("0,00 zł"));
    EXPECT_EQ(e.Value(), Money());
    e.SetValue(Money::Zloty(5));
    e.SetIsEmpty(false); // a filled control keeps its value
    EXPECT_EQ(e.Value(), Money::Zloty(5));
    // Emptying drops the value too: the 5 set above reads as zero afterwards, and the text is
    // blank instead of "0,00 zł".
    e.SetIsEmpty(true);
    EXPECT_TRUE(e.IsEmpty());
    EXPECT_EQ(e.Value(), Money());
    EXPECT_EQ(e.text(), "");

    TAmtEditCalc whole;
    whole.SetDisplayFormat("#,##0");
    whole.SetIsEmpty(false);
    EXPECT_EQ(whole.text(), "0");
    // an entered zero leaves the control filled, a cleared text empties it
    EXPECT_TRUE(TypeAndCommit(whole, "0"));
    // The commit has already stored the value; leaving shows it in the format again, so the text
    // checked below is the control's own and not the typed one.
    Leave(whole);
    EXPECT_FALSE(whole.IsEmpty());
    EXPECT_EQ(whole.text(), "0");
    EXPECT_TRUE(TypeAndCommit(whole, ""));
    Leave(whole);
    EXPECT_TRUE(whole.IsEmpty());
    EXPECT_EQ(whole.text(), "");
}

// `shown` and `color` are the state after the field is left, `read` is what `Value` returns. They
// part when `crop` is off: 150 stays on display in the colour for too much, while 100 is read.
struct LimitCase {
    const char *value;
    bool crop;
    QString shown;
    QColor color;
    const char *read;
};

TEST_F(AmtEdit, LimitsCropOrColour) {
    // An untouched control supplies the normal colour, so the cases do not depend on the
    // platform's palette.
    TAmtEditCalc probe;
    const QColor normal = probe.Color();
    const QColor aqua(0, 255, 255), lime(0, 255, 0);
    EXPECT_EQ(probe.ColorAbove(), aqua);
    EXPECT_EQ(probe.ColorBelow(), lime);
    // The limits are 0 and 100, and both belong to the range: exactly 100 keeps the normal colour.
    const LimitCase cases[] = {
        {"150", true, U("100,00 zł"), normal, "100"}, {"150", false, U("150,00 zł"), aqua, "100"},
        {"-5", true, U("0,00 zł"), normal, "0"},      {"-5", false, U("-5,00 zł"), lime, "0"},
        {"50", false, U("50,00 zł"), normal, "50"},   {"100", false, U("100,00 zł"), normal, "100"},
    };
    for (const LimitCase &c : cases) {
        SCOPED_TRACE(std::string(c.value) + (c.crop ? " crop" : " colour"));
        TAmtEditCalc e;
        e.SetLowLimit(Money());
        e.SetHighLimit(Money::Zloty(100));
        auto options = e.GetCheckOptions();
        // Changes just the cropping and keeps the default options that make the limits count.
        options.setFlag(TAmtEditCalc::coCropBeyondLimit, c.crop);
        e.SetCheckOptions(options);
        EXPECT_TRUE(TypeAndCommit(e, QString(c.value)));
        EXPECT_EQ(e.ShownColor(), normal); // while focused: the value, normal colour
        // Neither cropping nor colouring may disturb the user while he types; both wait for
        // `Leave`.
        EXPECT_EQ(e.text(), c.value);
        Leave(e);
        EXPECT_EQ(e.text(), c.shown);
        EXPECT_EQ(e.ShownColor(), c.color);
        EXPECT_EQ(e.palette().color(QPalette::Base), c.color);
        EXPECT_EQ(e.Value(), M(c.read));
    }
}

TEST_F(AmtEdit, LimitsOffLeaveValueAlone) {
    TAmtEditCalc e;
    e.SetHighLimit(Money::Zloty(100));
    // Replaces the whole set of options. With just these two the high limit of 100 has no effect,
    // even though cropping is on: 150 is both shown and read.
    e.SetCheckOptions(TAmtEditCalc::coCheckOnExit | TAmtEditCalc::coCropBeyondLimit);
    e.SetValue(Money::Zloty(150));
    EXPECT_EQ(e.text(), U("150,00 zł"));
    EXPECT_EQ(e.Value(), Money::Zloty(150));
    // a new control has no practical limits: large and negative amounts stay
    TAmtEditCalc fresh;
    fresh.SetValue(M("-99999999.99"));
    EXPECT_EQ(fresh.Value(), M("-99999999.99"));
}

TEST_F(AmtEdit, UnreadableTextKeepsTheFocus) {
    // The window owns both fields through its layout, so they are deleted with it.
    QWidget w;
    auto *layout = new QVBoxLayout(&w);
    auto *amount = new TAmtEditCalc;
    auto *other = new TAmtEditCalc;
    layout->addWidget(amount);
    layout->addWidget(other);
    w.show();
    QApplication::setActiveWindow(&w);
    // Real focus changes need an active window; without it the checks of `focusWidget` below would
    // mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    amount->setFocus(Qt::TabFocusReason);
    QSignalSpy exited(amount, &TAmtEditCalc::Exited);
    QTest::keyClicks(amount, "1x2");
    other->setFocus(Qt::TabFocusReason);
    // Lets queued events run, so that the focus is checked where it finally settles and not in the
    // middle of the move.
    QCoreApplication::processEvents();
    // Exactly one message: bringing the focus back to the field must not trigger the check a
    // second time.
    EXPECT_EQ(messages.Texts(), QStringList{TAmtEditCalc::kInvalidText});
    EXPECT_EQ(QApplication::focusWidget(), amount);
    EXPECT_EQ(amount->text(), "1x2");
    EXPECT_EQ(exited.count(), 0);
    // corrected, the field is left and shown formatted
    amount->setText("1234");
    // The same move as before now succeeds, because the corrected text can be read. The exit count
    // goes from 0 to 1, so the refused attempt left nothing behind.
    other->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_EQ(exited.count(), 1);
    EXPECT_EQ(amount->text(), U("1 234,00 zł"));
    EXPECT_EQ(amount->Value(), Money::Zloty(1234));
    // coming back shows the plain value for editing
    amount->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(amount->text(), "1234");
}

} // namespace
