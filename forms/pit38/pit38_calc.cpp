// The calculation of PIT-38, in the order of the form's instructions.
#include "forms/common/calc.h"
#include "forms/pit38/pit38.h"

namespace {

// base × rate / 100 in grosze, rounded half up once on the exact product:
// a rate with four decimals would otherwise be rounded twice.
Money RateOf(Money base, Money ratePercent) {
    const Int128 product = static_cast<Int128>(base.Raw()) * ratePercent.Raw();
    const Int128 grosz = 100 * Money::kScale * 100; // raw × raw per grosz
    return Money::FromRaw(static_cast<std::int64_t>((product + grosz / 2) / grosz) * 100);
}

} // namespace

void TPit38::Calculate() {
    ForeignParts();
    Income();
    Tax();
    OtherTaxes();
    Settlement();
    OppHint();
}

// 1. Row 2 and the tax paid abroad: the part entered here plus PIT/ZG's.
void TPit38::ForeignParts() {
    Set(22, Entered(22) + foreignRevenue_);
    Set(23, Entered(23) + foreignCosts_);
    Set(32, Entered(32) + foreignTax_);
}

void TPit38::Income() {
    // 2. the totals of the two rows
    Set(24, P(20) + P(22));
    Set(25, P(21) + P(23));
    // 3. income or loss
    Set(26, Floored(P(24) - P(25)));
    Set(27, Floored(P(25) - P(24)));
    // 4. the losses of past years, at most the income
    Set(28, AtMost(Entered(28), P(26)));
    // 5. the tax base in whole zloty
    Set(29, RoundMoney(kWholeZloty, Floored(P(26) - P(28))));
}

void TPit38::Tax() {
    // 6. the tax at the rate of 30
    Set(31, RateOf(P(29), P(30)));
    // 7. and 8. the tax due, or the foreign tax beyond it, in whole zloty
    Set(34, RoundMoney(kWholeZloty, Floored(P(31) - P(32) - P(33))));
    Set(35, RoundMoney(kWholeZloty, Floored(P(32) + P(33) - P(31))));
}

// 9. the flat-rate tax on foreign revenue less the tax paid abroad
void TPit38::OtherTaxes() {
    Set(41, Floored(P(38) - P(39) - P(40)));
    Set(42, Floored(P(39) + P(40) - P(38)));
}

// 10. what is to pay or was overpaid
void TPit38::Settlement() {
    const Money due = P(34) + P(36) + P(37) + P(41);
    const Money credit = P(35) + P(42);
    Set(43, Floored(due - credit));
    Set(44, Floored(credit - due));
}

// 11. the public-benefit organisation may receive 1 % of the tax due
void TPit38::OppHint() {
    OppLimitHint(62, LimitOPP());
}
