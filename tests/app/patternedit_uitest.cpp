#include "app/patternedit.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A code typed key by key takes the pattern's form: the separators come by
// themselves, letters in upper case, a character the pattern has no place
// for is refused.
TEST(PatternEdit, TypedCodesTakeTheirPattern) {
    const struct {
        const char *pattern, *keys, *shown;
    } cases[] = {
        {"99-999", "00950", "00-950"},
        {"99-999", "00-950", "00-950"},
        {"99-999", "0095a0", "00-950"},
        {"99-999", "0095012", "00-950"},
        {"99-999", "00 950", "00-950"},
        {"99.99.A", "5153b", "51.53.B"},
        {"99.99.A", "51.53.Z", "51.53.Z"},
        {"99.99.A", "515355", "51.53"},
        {"99.99.A", "a5153b", "51.53.B"},
        {"AA", "de", "DE"},
        {"AA", "d1e", "DE"},
        {"AA", "dex", "DE"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.keys);
        std::unique_ptr<QLineEdit> e(PatternEdit(c.pattern));
        QTest::keyClicks(e.get(), c.keys);
        EXPECT_EQ(e->text().toStdString(), c.shown);
    }
}

// Backspace takes the last character typed; a separator left at the end goes
// with it, and the box emptied is empty.
TEST(PatternEdit, BackspaceTakesTypedCharacters) {
    std::unique_ptr<QLineEdit> e(PatternEdit("99-999"));
    QTest::keyClicks(e.get(), "009");
    ASSERT_EQ(e->text(), "00-9");
    const char *const after[] = {"00", "0", ""};
    for (const char *text : after) {
        QTest::keyClick(e.get(), Qt::Key_Backspace);
        EXPECT_EQ(e->text().toStdString(), text);
    }
    EXPECT_TRUE(e->hasAcceptableInput());
}

} // namespace
