// Completion while typing: the user's letters stay as he typed them, whatever
// the case of the dictionary, and typing a whole name gives that name.
#include "app/typeahead.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Types as a keyboard does, a Polish letter too.
void Type(QLineEdit &box, const QString &text) {
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(&box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

const QStringList kNames = {"HENRYK", "JAN", "JANINA", QString::fromUtf8("STANISŁAW"), "Marek"};

TEST(TypeAhead, WhatIsTypedKeepsItsCaseAndTheRestComesInTheDictionarys) {
    const struct {
        Qt::CaseSensitivity sensitivity;
        const char *typed, *text, *selected;
    } cases[] = {
        // a whole name typed is that name
        {Qt::CaseInsensitive, "Jan", "Jan", ""},
        {Qt::CaseInsensitive, "Janina", "Janina", ""},
        {Qt::CaseInsensitive, "Henryk", "Henryk", ""},
        {Qt::CaseInsensitive, "Stanisław", "Stanisław", ""},
        {Qt::CaseInsensitive, "jan", "Jan", ""}, // the first letter from the entry
        {Qt::CaseInsensitive, "Jani", "JaniNA", "NA"},
        // the rest of the first entry, in its own case, selected
        {Qt::CaseInsensitive, "Sta", "StaNISŁAW", "NISŁAW"},
        {Qt::CaseInsensitive, "ma", "Marek", "rek"},
        {Qt::CaseInsensitive, "MA", "MArek", "rek"},
        // one letter is searched upper-cased and takes the entry
        {Qt::CaseInsensitive, "h", "HENRYK", "ENRYK"},
        {Qt::CaseSensitive, "j", "JAN", "AN"},
        // with letter case, a text that no entry begins with stays as typed
        {Qt::CaseSensitive, "Jan", "Jan", ""},
        {Qt::CaseSensitive, "JANI", "JANINA", "NA"},
        {Qt::CaseInsensitive, "Xawery", "Xawery", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit box;
        new TypeAhead(
            &box, [] { return kNames; }, c.sensitivity);
        Type(box, QString::fromUtf8(c.typed));
        EXPECT_EQ(box.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(box.selectedText(), QString::fromUtf8(c.selected));
        EXPECT_EQ(box.cursorPosition(), QString::fromUtf8(c.typed).size());
    }
}

} // namespace
