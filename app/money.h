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
class Money {
  public:
    static constexpr std::int64_t kScale = 10000; // ten-thousandths per zloty

    constexpr Money() = default;
    static constexpr Money FromRaw(std::int64_t raw) { return Money(raw); }
    static constexpr Money Zloty(std::int64_t zl) { return Money(zl * kScale); }
    // zloty and grosze, both with the same sign: Money::Of(12, 34) is 12.34 zł
    static constexpr Money Of(std::int64_t zl, std::int64_t gr) {
        return Money(zl * kScale + gr * 100);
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

    constexpr Money operator+(Money o) const { return Money(raw_ + o.raw_); }
    constexpr Money operator-(Money o) const { return Money(raw_ - o.raw_); }
    constexpr Money operator-() const { return Money(-raw_); }
    constexpr Money &operator+=(Money o) {
        raw_ += o.raw_;
        return *this;
    }
    constexpr Money &operator-=(Money o) {
        raw_ -= o.raw_;
        return *this;
    }
    constexpr Money operator*(std::int64_t k) const { return Money(raw_ * k); }
    constexpr auto operator<=>(const Money &) const = default;

  private:
    constexpr explicit Money(std::int64_t raw) : raw_(raw) {}
    std::int64_t raw_ = 0;
};

// Divides with the quotient taken at the nearest integer, ties to even.
std::int64_t DivRoundHalfEven(Int128 num, std::int64_t den);
