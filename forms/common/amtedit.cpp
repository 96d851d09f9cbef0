#include "forms/common/amtedit.h"

#include "app/globals.h"
#include "app/messages.h"

#include <QApplication>
#include <QFocusEvent>
#include <QRegularExpression>
#include <QTimer>

const QString TAmtEditCalc::kInvalidText = QString::fromUtf8("Niepoprawna zawartość pola");

namespace {

bool IsSignOrDigit(QChar c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-';
}

QString GroupDigits(std::uint64_t whole) {
    QString digits = QString::number(whole);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, ' ');
    return digits;
}

// One section of a format: the literal text around the digit placeholders,
// the number of decimals and whether thousands are grouped.
QString FormatSection(Money abs, const QString &section) {
    const qsizetype first = section.indexOf(QRegularExpression("[#0]"));
    if (first < 0)
        return section;
    qsizetype last = section.size() - 1;
    while (last > first && section[last] != '#' && section[last] != '0')
        --last;
    const QString pattern = section.mid(first, last - first + 1);
    const qsizetype dot = pattern.indexOf('.');
    const int decimals = dot < 0 ? 0 : std::min<int>(4, pattern.size() - dot - 1);
    const bool grouped = pattern.contains(',');
    std::int64_t unit = 1;
    for (int i = decimals; i < 4; ++i)
        unit *= 10;
    const std::int64_t scaled = DivRoundHalfEven(abs.Raw(), unit);
    std::int64_t denom = 1;
    for (int i = 0; i < decimals; ++i)
        denom *= 10;
    const std::uint64_t whole = scaled / denom;
    QString text = grouped ? GroupDigits(whole) : QString::number(whole);
    if (decimals > 0)
        text += "," + QString::number(scaled % denom).rightJustified(decimals, '0');
    return section.left(first) + text + section.mid(last + 1);
}

} // namespace

QString FormatAmount(Money value, const QString &format) {
    if (format.isEmpty())
        return FormatCurrency(value);
    const QStringList sections = format.split(';');
    if (value.IsZero() && sections.size() > 2 && !sections[2].isEmpty())
        return FormatSection(value, sections[2]);
    if (value < Money() && sections.size() > 1 && !sections[1].isEmpty())
        return FormatSection(-value, sections[1]);
    const QString text = FormatSection(value < Money() ? -value : value, sections[0]);
    return value < Money() ? "-" + text : text;
}

TAmtEditCalc::TAmtEditCalc(QWidget *parent) : QLineEdit(parent) {
    options_ = coCheckLowLimit | coCheckHighLimit | coCheckOnExit | coCropBeyondLimit;
    color_ = palette().color(QPalette::Base);
    shown_ = color_;
    setAlignment(Qt::AlignRight);
    connect(this, &QLineEdit::textEdited, this, &TAmtEditCalc::OnTextEdited);
}

TAmtEditCalc::Reading TAmtEditCalc::Parse(const QString &text) const {
    if (text.trimmed().isEmpty())
        return {};
    QString t = text;
    while (!t.isEmpty() && !IsSignOrDigit(t.front()))
        t.remove(0, 1);
    while (!t.isEmpty() && !(t.back() >= '0' && t.back() <= '9'))
        t.chop(1);
    t.remove(' ').remove(QChar(0x00A0));
    // the decimal separator is the comma; a point serves as one where the text
    // has no comma (a numeric keypad types it under many layouts)
    if (!(t.contains('.') && t.contains(','))) {
        if (const auto m = Money::Parse(t))
            return InRange(*m) ? Reading{*m, true} : Reading{Money(), false};
    }
    const QStringList sections = displayFormat_.split(';');
    if (sections.size() > 2 && !sections[2].isEmpty() &&
        text.trimmed().compare(sections[2].trimmed(), Qt::CaseInsensitive) == 0)
        return {};
    QString rest;
    for (QChar c : text)
        if (IsSignOrDigit(c) || c == ',')
            rest += c;
    const Money m = Money::Parse(rest).value_or(Money());
    return {InRange(m) ? m : Money(), false};
}

Money TAmtEditCalc::Crop(Money v) const {
    if (options_.testFlag(coCheckHighLimit) && v > high_)
        return high_;
    if (options_.testFlag(coCheckLowLimit) && v < low_)
        return low_;
    return v;
}

Money TAmtEditCalc::Value() const {
    return Crop(value_);
}

void TAmtEditCalc::SetValue(Money value) {
    value_ = value;
    empty_ = false;
    if (editing_)
        ShowEditText();
    else
        ShowDisplayText();
}

Money TAmtEditCalc::ValueReal() const {
    return editing_ ? Parse(text()).value : value_;
}

void TAmtEditCalc::SetLowLimit(Money limit) {
    low_ = limit;
    if (!editing_)
        ShowDisplayText();
}

void TAmtEditCalc::SetHighLimit(Money limit) {
    high_ = limit;
    if (!editing_)
        ShowDisplayText();
}

void TAmtEditCalc::SetCheckOptions(CheckOptions options) {
    options_ = options;
    if (!editing_)
        ShowDisplayText();
}

bool TAmtEditCalc::IsEmpty() const {
    return editing_ ? text().trimmed().isEmpty() : empty_;
}

void TAmtEditCalc::SetIsEmpty(bool empty) {
    if (empty) {
        value_ = Money();
        empty_ = true;
        setText(QString());
        enteredText_.clear();
        if (!editing_)
            ShowDisplayText();
        return;
    }
    if (!IsEmpty())
        return;
    SetValue(Money());
}

void TAmtEditCalc::SetColor(const QColor &c) {
    color_ = c;
    if (!editing_)
        ShowDisplayText();
    else
        Paint(color_);
}

void TAmtEditCalc::SetColorAbove(const QColor &c) {
    colorAbove_ = c;
    if (!editing_)
        ShowDisplayText();
}

void TAmtEditCalc::SetColorBelow(const QColor &c) {
    colorBelow_ = c;
    if (!editing_)
        ShowDisplayText();
}

QColor TAmtEditCalc::ShownColor() const {
    return shown_;
}

void TAmtEditCalc::SetDisplayFormat(const QString &format) {
    displayFormat_ = format;
    if (!editing_)
        ShowDisplayText();
}

QString TAmtEditCalc::EditText() const {
    if (empty_)
        return {};
    QString t = value_.ToDecimalString();
    if (t.endsWith(".00"))
        t.chop(3);
    return t.replace('.', ',');
}

void TAmtEditCalc::ShowEditText() {
    setText(EditText());
    enteredText_ = text();
    Paint(color_);
}

void TAmtEditCalc::ShowDisplayText() {
    if (empty_ && value_.IsZero()) {
        setText(QString());
        Paint(color_);
        return;
    }
    Money shown = value_;
    QColor c = color_;
    if (options_.testFlag(coCheckHighLimit) && value_ > high_) {
        if (options_.testFlag(coCropBeyondLimit))
            shown = high_;
        else
            c = colorAbove_;
    } else if (options_.testFlag(coCheckLowLimit) && value_ < low_) {
        if (options_.testFlag(coCropBeyondLimit))
            shown = low_;
        else
            c = colorBelow_;
    }
    setText(FormatAmount(shown, displayFormat_));
    Paint(c);
}

void TAmtEditCalc::Paint(const QColor &c) {
    shown_ = c;
    QPalette p = palette();
    p.setColor(QPalette::Base, c);
    setPalette(p);
}

void TAmtEditCalc::OnTextEdited() {
    if (options_.testFlag(coCheckOnChange) && !Parse(text()).ok)
        QApplication::beep();
}

bool TAmtEditCalc::Readable() const {
    return !editing_ || Parse(text()).ok;
}

bool TAmtEditCalc::CommitEdit() {
    if (!editing_)
        return true;
    const Reading r = Parse(text());
    value_ = r.value;
    empty_ = text().trimmed().isEmpty();
    if (!r.ok) {
        if (options_.testFlag(coCheckOnExit)) {
            ShowError(kInvalidText);
            return false;
        }
        QApplication::beep();
    }
    // leaving a field as it was shown writes nothing: a value that another
    // position set meanwhile stays as the model holds it
    const bool changed = Changed();
    enteredText_ = text();
    if (changed)
        emit Exited();
    emit Left();
    return true;
}

void TAmtEditCalc::focusInEvent(QFocusEvent *e) {
    if (!editing_) {
        editing_ = true;
        ShowEditText();
    }
    QLineEdit::focusInEvent(e);
}

void TAmtEditCalc::focusOutEvent(QFocusEvent *e) {
    QLineEdit::focusOutEvent(e);
    // a message box or a menu of this window takes the focus only for a while
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    if (!editing_)
        return;
    if (!CommitEdit()) {
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
        return;
    }
    editing_ = false;
    ShowDisplayText();
}
