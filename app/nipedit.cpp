#include "app/nipedit.h"

#include "app/fields.h"
#include "app/patternedit.h"
#include "taxpayers/numweryf.h"

TNipEdit::TNipEdit(QWidget *parent) : QLineEdit(parent) {
    // 527-230-11-90 as typed or pasted in any grouping; the caret keeps its
    // place among the digits
    setValidator(
        new TPatternValidator("999-999-99-99", this, TPatternValidator::Partial::Acceptable));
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
