// The NIP box: a NIP typed or pasted in any grouping lands in its ten digits,
// shown as 999-999-99-99, and the box judges it by one rule.
#include "app/fields.h"
#include "app/nipedit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct NipCase {
    const char *entered;
    const char *shown;
    bool valid;
};

const NipCase kCases[] = {
    {"5272301190", "527-230-11-90", true},
    {"527-230-11-90", "527-230-11-90", true},
    {"526 104 37 03", "526-104-37-03", true},
    {"526-10-43-703", "526-104-37-03", true}, // a company's grouping
    {"527_230_11_90", "527-230-11-90", true}, // as a masked box gives it
    {"", "", true},
    {"527-230-11-91", "527-230-11-91", false}, // check digit
    {"027-230-11-90", "027-230-11-90", false}, // a 0 among the first three
    {"52723011", "527-230-11", false},         // too short
};

TEST(NipEdit, TypedInAnyGroupingShowsTheTenDigitsAndJudgesThem) {
    for (const NipCase &c : kCases) {
        SCOPED_TRACE(c.entered);
        TNipEdit box;
        QTest::keyClicks(&box, c.entered);
        EXPECT_EQ(box.text(), c.shown);
        EXPECT_EQ(box.Nip(), c.shown);
        EXPECT_EQ(box.Digits(), QString(c.shown).remove('-'));
        EXPECT_EQ(box.IsValid(), c.valid);
        box.Mark();
        EXPECT_EQ(HasMarker(&box), !c.valid);
        EXPECT_EQ(box.toolTip(), c.valid ? "" : QString::fromUtf8("Nieprawidłowy NIP"));
    }
}

TEST(NipEdit, PastedOrStoredInAnyGroupingShowsTheTenDigits) {
    for (const NipCase &c : kCases) {
        SCOPED_TRACE(c.entered);
        TNipEdit pasted;
        QApplication::clipboard()->setText(c.entered);
        QTest::keyClick(&pasted, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(pasted.text(), c.shown);
        TNipEdit stored;
        stored.SetNip(c.entered);
        EXPECT_EQ(stored.text(), c.shown);
        EXPECT_EQ(stored.IsValid(), c.valid);
    }
}

// Letters and an eleventh digit are refused as they are typed; what the
// register holds that is no NIP of ten digits is shown as it is and judged.
TEST(NipEdit, RefusesWhatIsNoPartOfANipAndShowsAStrangeStoredOne) {
    TNipEdit box;
    QTest::keyClicks(&box, "52a7-230x-11-9011");
    EXPECT_EQ(box.text(), "527-230-11-90");
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClicks(&box, "4");
    EXPECT_EQ(box.text(), "527-230-11-90");

    TNipEdit stored;
    stored.SetNip("PL5272301190");
    EXPECT_EQ(stored.text(), "PL5272301190");
    EXPECT_EQ(stored.Nip(), "PL5272301190");
    EXPECT_FALSE(stored.IsValid());
    stored.SetNip(" - ");
    EXPECT_EQ(stored.Nip(), "");
}

// Digits typed in the middle stay where they are typed; a dash is passed
// over as the digits move.
TEST(NipEdit, TheCaretStaysAmongTheDigits) {
    TNipEdit box;
    QTest::keyClicks(&box, "527230119");
    box.setCursorPosition(3); // after 527
    QTest::keyClicks(&box, "0");
    EXPECT_EQ(box.text(), "527-023-01-19");
    EXPECT_EQ(box.cursorPosition(), 5); // after 5270
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "527-230-11-9");
    EXPECT_EQ(box.cursorPosition(), 3);
}

} // namespace
