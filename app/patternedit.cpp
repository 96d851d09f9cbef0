#include "app/patternedit.h"

#include <QLineEdit>

namespace {

bool IsSlot(QChar m) {
    return m == '9' || m == 'A';
}

bool Fits(QChar m, QChar c) {
    if (m == '9')
        return c >= '0' && c <= '9';
    const QChar upper = c.toUpper();
    return upper >= 'A' && upper <= 'Z';
}

} // namespace

TPatternValidator::TPatternValidator(QString pattern, QObject *parent, Partial partial)
    : QValidator(parent), pattern_(std::move(pattern)), partial_(partial) {}

bool TPatternValidator::IsSeparator(QChar c) const {
    return !c.isLetterOrNumber() && pattern_.contains(c);
}

// The typed characters go into the pattern's places in order; the separators
// typed or put in before are dropped and put in again where they belong. The
// cursor stays after the same typed character.
QValidator::State TPatternValidator::validate(QString &input, int &pos) const {
    QString typed;
    int typedBeforeCursor = 0;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input[i];
        // blanks and a mask's empty places come with pasted codes
        if (c == ' ' || c == '_' || IsSeparator(c))
            continue;
        typed += c;
        if (i < pos)
            ++typedBeforeCursor;
    }
    QString out;
    int cursor = 0, taken = 0;
    for (int p = 0; p < pattern_.size() && taken < typed.size(); ++p) {
        const QChar m = pattern_[p];
        if (!IsSlot(m)) {
            out += m;
            continue;
        }
        if (!Fits(m, typed[taken]))
            return Invalid;
        out += m == 'A' ? typed[taken].toUpper() : typed[taken];
        if (++taken == typedBeforeCursor)
            cursor = out.size();
    }
    if (taken < typed.size())
        return Invalid;
    input = out;
    pos = cursor;
    const bool whole = out.isEmpty() || out.size() == pattern_.size();
    return whole || partial_ == Partial::Acceptable ? Acceptable : Intermediate;
}

QLineEdit *PatternEdit(const QString &pattern) {
    auto *e = new QLineEdit;
    e->setMaxLength(pattern.size());
    e->setValidator(new TPatternValidator(pattern, e));
    return e;
}
