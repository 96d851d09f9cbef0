#include "app/money.h"

std::int64_t DivRoundHalfEven(Int128 num, std::int64_t den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Int128 q = num / den; // truncated toward zero
    Int128 r = num % den; // same sign as num
    Int128 twice = (r < 0 ? -r : r) * 2;
    if (twice > den || (twice == den && (q % 2 != 0)))
        q += (num < 0) ? -1 : 1;
    if (q > INT64_MAX)
        return INT64_MAX;
    if (q < INT64_MIN)
        return INT64_MIN;
    return static_cast<std::int64_t>(q);
}

Money Money::MulDiv(std::int64_t num, std::int64_t den) const {
    return Money(DivRoundHalfEven(static_cast<Int128>(raw_) * num, den));
}

std::optional<Money> Money::Parse(const QString &text) {
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith('-') || t.startsWith('+')) {
        negative = t.startsWith('-');
        t.remove(0, 1);
    }
    t.replace(',', '.');
    const qsizetype dot = t.indexOf('.');
    const QString whole = dot < 0 ? t : t.left(dot);
    const QString frac = dot < 0 ? QString() : t.mid(dot + 1);
    if ((whole.isEmpty() && frac.isEmpty()) || frac.size() > 4 || whole.size() > 14)
        return std::nullopt;
    std::int64_t raw = 0;
    for (QChar c : whole) {
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
        raw = raw * 10 + (c.unicode() - '0');
    }
    std::int64_t f = 0;
    for (int i = 0; i < 4; ++i) {
        f *= 10;
        if (i < frac.size()) {
            const QChar c = frac[i];
            if (!c.isDigit() || c.unicode() > '9')
                return std::nullopt;
            f += c.unicode() - '0';
        }
    }
    raw = raw * kScale + f;
    return Money(negative ? -raw : raw);
}

QString Money::ToDecimalString() const {
    const std::uint64_t a =
        raw_ < 0 ? static_cast<std::uint64_t>(-(raw_ + 1)) + 1 : static_cast<std::uint64_t>(raw_);
    QString frac = QString::number(a % kScale).rightJustified(4, '0');
    while (frac.size() > 2 && frac.endsWith('0'))
        frac.chop(1);
    return (raw_ < 0 ? "-" : "") + QString::number(a / kScale) + "." + frac;
}
