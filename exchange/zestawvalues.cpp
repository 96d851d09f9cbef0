#include "exchange/zestawvalues.h"

#include <QRegularExpression>

namespace zestaw {

QString AmountText(Money value) {
    return value.ToDecimalString().replace('.', ',');
}

namespace {

// Which of '.' and ',' separates the decimals: the last one of two kinds,
// or a single one; none when one kind repeats (it groups thousands).
QChar DecimalSeparator(const QString &s) {
    const qsizetype dot = s.lastIndexOf('.'), comma = s.lastIndexOf(',');
    if (dot >= 0 && comma >= 0)
        return dot > comma ? '.' : ',';
    const QChar only = dot >= 0 ? '.' : ',';
    return s.count(only) == 1 ? only : QChar();
}

} // namespace

std::optional<Money> ParseAmount(const QString &text) {
    QString s = text.trimmed();
    s.remove(' ').remove(QChar(0xA0)).remove(QChar(0x202F)).remove('\'');
    if (s.isEmpty())
        return std::nullopt;
    const QChar decimal = DecimalSeparator(s);
    QString plain;
    for (QChar c : s) {
        if (c == decimal)
            plain += '.';
        else if (c != '.' && c != ',')
            plain += c;
    }
    // grouping must come in threes: "1.23.4" is no amount
    static const QRegularExpression grouped(R"(^-?\d{1,3}([.,]\d{3})*([.,]\d*)?$)");
    if (s.count('.') + s.count(',') > 1 && !grouped.match(s).hasMatch())
        return std::nullopt;
    return Money::Parse(plain);
}

QString DateText(const QDate &date) {
    return date.isValid() ? date.toString("yyyy-MM-dd") : QString();
}

std::optional<QDate> ParseDate(const QString &text) {
    static const QRegularExpression yearFirst(R"(^(\d{4})[-./](\d{1,2})[-./](\d{1,2})$)");
    static const QRegularExpression yearLast(R"(^(\d{1,2})([-./])(\d{1,2})[-./](\d{4})$)");
    const QString s = text.trimmed();
    if (const auto m = yearFirst.match(s); m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        return d.isValid() ? std::optional(d) : std::nullopt;
    }
    const auto m = yearLast.match(s);
    if (!m.hasMatch())
        return std::nullopt;
    int day = m.captured(1).toInt(), month = m.captured(3).toInt();
    // an American machine writes the month first: only a slash can mean that
    if (m.captured(2) == "/" && month > 12 && day <= 12)
        std::swap(day, month);
    const QDate d(m.captured(4).toInt(), month, day);
    return d.isValid() ? std::optional(d) : std::nullopt;
}

std::optional<qint64> ParseInteger(const QString &text) {
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? std::optional(v) : std::nullopt;
}

} // namespace zestaw
