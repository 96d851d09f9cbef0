#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

// Wide enough for an amount times a rate without overflow.
__extension__ typedef __int128 Int128;

// An amount of money: a signed 64-bit count of ten-thousandths of a zloty.
// Sums and differences are exact; a product or quotient with a rate comes back
// at the nearest ten-thousandth, an exact tie going to the even neighbour.
// There is deliberately no conversion from or to double.
//
// Arithmetic never wraps: a result beyond the 64-bit range saturates at
// Highest() or Lowest(). Saturation keeps the sign and the order of the true
// result, so a huge income can never turn into a negative tax or a refund.
// The forms bound every input by kAmountLimit, which keeps their sums far
// from the range; saturation is the safety net, not a rule of the forms.
class Money {
  public:
    static constexpr std::int64_t kScale = 10000; // ten-thousandths per zloty

    constexpr Money() = default;
    static constexpr Money FromRaw(std::int64_t raw) { return Money(raw); }
    static constexpr Money Highest() { return Money(INT64_MAX); }
    static constexpr Money Lowest() { return Money(INT64_MIN); }
    static constexpr Money Zloty(std::int64_t zl) { return Money(zl) * kScale; }
    // zloty and grosze, both with the same sign: Money::Of(12, 34) is 12.34 zł
    static constexpr Money Of(std::int64_t zl, std::int64_t gr) {
        return Zloty(zl) + Money(gr) * 100;
    }
    // Exact decimal text: "-1234.5", "0.0001", "12"; a comma is accepted as
    // the decimal separator. More than four decimals or any other character
    // gives nothing.
    static std::optional<Money> Parse(const QString &text);

    constexpr std::int64_t Raw() const { return raw_; }
    constexpr bool IsZero() const { return raw_ == 0; }

    // value × num / den at the nearest ten-thousandth, ties to even
    Money MulDiv(std::int64_t num, std::int64_t den) const;
    // percent % of the value (19 for 19 %), at the nearest ten-thousandth
    Money Percent(std::int64_t percent) const { return MulDiv(percent, 100); }

    // "1234.50", "-0.0001": at least two decimals, never rounded, no grouping
    QString ToDecimalString() const;

    constexpr Money operator+(Money o) const {
        std::int64_t r = 0;
        if (__builtin_add_overflow(raw_, o.raw_, &r))
            return o.raw_ > 0 ? Highest() : Lowest();
        return Money(r);
    }
    constexpr Money operator-(Money o) const {
        std::int64_t r = 0;
        if (__builtin_sub_overflow(raw_, o.raw_, &r))
            return o.raw_ < 0 ? Highest() : Lowest();
        return Money(r);
    }
    constexpr Money operator-() const { return Money() - *this; }
    constexpr Money &operator+=(Money o) { return *this = *this + o; }
    constexpr Money &operator-=(Money o) { return *this = *this - o; }
    constexpr Money operator*(std::int64_t k) const {
        std::int64_t r = 0;
        if (__builtin_mul_overflow(raw_, k, &r))
            return (raw_ < 0) != (k < 0) ? Lowest() : Highest();
        return Money(r);
    }
    constexpr auto operator<=>(const Money &) const = default;

  private:
    constexpr explicit Money(std::int64_t raw) : raw_(raw) {}
    std::int64_t raw_ = 0;
};

// The largest amount a form input takes, typed or stored: 999 999 999 999.9999 zł.
// A form adds at most a few dozen inputs, so no sum of them comes near the
// 64-bit range (922 inputs at this limit still fit).
inline constexpr Money kAmountLimit = Money::FromRaw(9'999'999'999'999'999);

// Divides with the quotient taken at the nearest integer, ties to even; a
// quotient beyond the 64-bit range saturates as Money does.
std::int64_t DivRoundHalfEven(Int128 num, std::int64_t den);
