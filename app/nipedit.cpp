#include "app/nipedit.h"

#include "app/fields.h"
#include "taxpayers/numweryf.h"

#include <QValidator>

namespace {

constexpr int kNipDigits = 10;

bool IsNipSeparator(QChar c) {
    return c == u'-' || c == u' ' || c == u'_';
}

// 527-230-11-90: a dash before the 4th, 7th and 9th digit, put only once
// that digit is there, so that the caret stays after the last digit typed.
QString Grouped(const QString &digits) {
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i == 3 || i == 6 || i == 8)
            out += u'-';
        out += digits[i];
    }
    return out;
}

// The position in Grouped(...) right after the first `count` digits.
int PositionAfter(int count) {
    int dashes = 0;
    for (int at : {3, 6, 8})
        if (count > at)
            ++dashes;
    return count + dashes;
}

// Regroups what is typed or pasted as it comes in; the caret keeps its
// place among the digits.
class TNipValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override {
        QString digits;
        int digitsBeforeCaret = 0;
        for (int i = 0; i < input.size(); ++i) {
            const QChar c = input[i];
            if (c.isDigit() && c.unicode() <= u'9') {
                digits += c;
                if (i < pos)
                    ++digitsBeforeCaret;
            } else if (!IsNipSeparator(c)) {
                return Invalid;
            }
        }
        if (digits.size() > kNipDigits)
            return Invalid;
        input = Grouped(digits);
        pos = PositionAfter(digitsBeforeCaret);
        return Acceptable;
    }
};

} // namespace

TNipEdit::TNipEdit(QWidget *parent) : QLineEdit(parent) {
    setValidator(new TNipValidator(this));
    setPlaceholderText("___-___-__-__");
    setMaximumWidth(fontMetrics().horizontalAdvance("000-000-00-000") + 16);
}

QString TNipEdit::Nip() const {
    return IsBlankId(text()) ? QString() : text();
}

QString TNipEdit::Digits() const {
    QString digits;
    for (QChar c : text())
        if (c.isDigit() && c.unicode() <= u'9')
            digits += c;
    return digits;
}

void TNipEdit::SetNip(const QString &stored) {
    setText(stored.trimmed());
}

bool TNipEdit::IsValid() const {
    return IsValidNipAnyGrouping(text());
}

void TNipEdit::Mark() {
    SetMarker(this, !IsValid(), QString::fromUtf8("Nieprawidłowy NIP"));
}
