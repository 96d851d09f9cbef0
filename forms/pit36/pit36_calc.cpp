// The calculation of PIT-36, in the order of the form's instructions.
#include "forms/common/calc.h"
#include "forms/pit36/pit36.h"

namespace {

// tax / base × 100, a per cent with two decimals, rounded half up on the
// exact quotient: rounding it first to the ten-thousandth would turn 16.18497
// into 16.1850 and so into 16.19.
Money RatePercent(Money tax, Money base) {
    const Int128 hundredths = (static_cast<Int128>(tax.Raw()) * 20000 + base.Raw()) /
                              (static_cast<Int128>(base.Raw()) * 2);
    return Money::FromRaw(static_cast<std::int64_t>(hundredths) * 100);
}

} // namespace

void TPit36::Calculate() {
    ForeignParts();
    Incomes(0);
    Incomes(1);
    IncomeAfterDeductions();
    LossOfRelief(0);
    LossOfRelief(1);
    TaxBase();
    Tax();
    TaxAfterDeductions();
    Settlement();
}

// 1. Revenue and costs that hold foreign income: the entered part plus the
// part from PIT/ZG.
void TPit36::ForeignParts() {
    for (int n :
         {41, 42, 60, 61, 65, 66, 70, 71, 75, 76, 84, 85, 103, 104, 108, 109, 113, 114, 118, 119})
        Set(n, Entered(n) + (IsSpouseMasked(n) ? Money() : foreign_[n]));
}

// Income or loss of one row (a loss is not netted against other rows).
void TPit36::IncomeRow(int revenue, int costs, int income, int loss) {
    Set(income, Floored(P(revenue) - P(costs)));
    Set(loss, Floored(P(costs) - P(revenue)));
}

// 2. to 4. A person's rows and totals: the taxpayer's from 41, the spouse's
// from 84. With PIT/Z the business row keeps what Load took from it.
void TPit36::Incomes(int person) {
    const int s = person == 0 ? 0 : 43; // the spouse's positions are 43 further on
    IncomeRow(41 + s, 42 + s, 43 + s, 44 + s);
    Set(47 + s, P(46 + s));
    if (!HasPitZ(person))
        IncomeRow(49 + s, 50 + s, 51 + s, 52 + s);
    const int r = 55 + s; // rows 4 to 8 start at 55 (spouse 98)
    for (int row = 0; row < 5; ++row)
        IncomeRow(r + 5 * row, r + 5 * row + 1, r + 5 * row + 2, r + 5 * row + 3);
    Money revenue = P(41 + s) + P(46 + s) + P(49 + s);
    Money costs = P(42 + s) + P(50 + s);
    Money income = P(43 + s) + P(47 + s) + P(51 + s);
    Money advances = P(45 + s) + P(48 + s) + P(53 + s);
    for (int row = 0; row < 5; ++row) {
        revenue += P(r + 5 * row);
        costs += P(r + 5 * row + 1);
        income += P(r + 5 * row + 2);
        advances += P(r + 5 * row + 4);
    }
    const int totals = 80 + s; // 80 to 83, spouse 123 to 126
    Set(totals, revenue);
    Set(totals + 1, costs);
    Set(totals + 2, income);
    Set(totals + 3, advances);
}

Money TPit36::ContributionLimit(int person) const {
    return person == 0 ? Floored(P(82) + P(127) - P(131) - P(133))
                       : Floored(P(125) + P(128) - P(132) - P(134));
}

void TPit36::IncomeAfterDeductions() {
    // 5. social insurance contributions, at most the income they come from
    Set(135, AtMost(Entered(135), ContributionLimit(0)));
    Set(136, AtMost(Entered(136), ContributionLimit(1)));
    // 6. income after the exempt income, the losses and the contributions
    Set(137, Floored(P(82) + P(127) - P(131) - P(133) - P(135)));
    Set(138, Floored(P(125) + P(128) - P(132) - P(134) - P(136)));
    // 7. PIT/O deductions from income, at most that income
    Set(139, AtMost(pitOIncome_[0], P(137)));
    Set(140, AtMost(IsJoint() ? pitOIncome_[1] : Money(), P(138)));
    // 8. housing expenses: what the income left covers this year, the rest later
    const Money left = P(137) + P(138) - P(139) - P(140) - P(141) - P(142) - P(143);
    Set(145, left >= P(144) ? P(144) : Floored(left));
    Set(146, Floored(P(144) - P(145)));
    // 9. the loss of relief
    Set(149, utrataGosp_[0] + utrataRol_[0]);
    Set(150, IsJoint() ? utrataGosp_[1] + utrataRol_[1] : Money());
}

// 10. The amounts to which the right was lost reduce the person's business and
// special production losses first; the rest increases the tax base.
void TPit36::LossOfRelief(int person) {
    const int s = person; // the spouse's positions are the even ones
    const Money business = person == 0 || IsJoint() ? utrataGosp_[person] : Money();
    const Money special = person == 0 || IsJoint() ? utrataRol_[person] : Money();
    const Money businessLoss = P(person == 0 ? 52 : 95);
    const Money specialLoss = P(person == 0 ? 58 : 101);
    Money increase, businessCut, specialCut, businessLeft, specialLeft;
    if (business > Money()) {
        if (businessLoss > Money()) {
            businessCut = AtMost(business, businessLoss);
            businessLeft = businessLoss - businessCut;
            if (businessCut < business)
                increase = business - businessCut;
        } else {
            increase = business;
        }
    }
    if (special > Money()) {
        if (specialLoss > Money()) {
            specialCut = AtMost(special, specialLoss);
            specialLeft = specialLoss - specialCut;
            if (specialCut < special)
                increase += special - specialCut;
        } else {
            increase += special;
        }
    }
    Set(151 + s, increase);
    Set(153 + s, businessCut);
    Set(155 + s, specialCut);
    Set(157 + s, businessLeft);
    Set(159 + s, specialLeft);
}

void TPit36::TaxBase() {
    // 11. income to be taxed
    Set(161, Floored(P(137) + P(138) - P(139) - P(140) - P(141) - P(142) - P(143) - P(145) -
                     P(147) - P(148) + P(151) + P(152)));
    // 12. the base in whole zloty: half the income when filing jointly or as a
    // single parent
    Set(164, FilingKind() == 0 ? RoundMoney(kWholeZloty, P(161)) : HalfInWholeZloty(P(161)));
}

void TPit36::Tax() {
    // 13. the 2007 scale on the base, doubled for a half base
    const Money scale = TaxScale2007(P(164));
    Set(165, FilingKind() == 0 ? scale : scale * 2);
    // 14. foreign income exempt with progression sets the rate
    ForeignProgression();
    // 15. to grosze
    Set(165, RoundMoney(kGrosz, P(165)));
    // 16. the tax, less the tax paid abroad
    Set(169, Floored(P(165) + P(166) - P(167) - P(168)));
}

// The foreign income (162, 163, never below 0) raises the rate, not the base:
// the scale's tax on the base with it gives the rate applied to 164.
void TPit36::ForeignProgression() {
    const Money foreign = P(162) + P(163);
    if (foreign <= Money())
        return;
    const Money b = FilingKind() == 0 ? P(161) + P(162) : (P(161) + P(162) + P(163)).MulDiv(1, 2);
    if (b <= Money())
        return;
    const Money t = RoundMoney(kTenGroszy, TaxScale2007(b));
    const Money rate = RatePercent(t, b);
    const Money base = FilingKind() == 0 ? P(164) : P(164) * 2;
    Set(165, base.MulDiv(rate.Raw(), 100 * Money::kScale));
}

void TPit36::TaxAfterDeductions() {
    // 17. health insurance contributions, at most the tax
    const DeductionSplit health =
        LimitDeductionsToTax(FilingKind(), P(169), Entered(170), Entered(171));
    Set(170, health.taxpayer);
    Set(171, health.spouse);
    // 18. PIT/O deductions from tax, at most the tax left; jointly the
    // taxpayer's deduction goes first
    const Money left = Floored(P(169) - P(170) - P(171));
    Money taxpayer = pitOTax_[0];
    Money spouse = IsJoint() ? pitOTax_[1] : Money();
    if (left < taxpayer + spouse) {
        if (IsJoint() && left >= taxpayer) {
            spouse = left - taxpayer;
        } else {
            taxpayer = left;
            spouse = Money();
        }
    }
    Set(172, taxpayer);
    Set(173, spouse);
    // 19. housing reliefs from tax: what the tax covers this year, the rest later
    const Money tax = P(169) - P(170) - P(171) - P(172) - P(173);
    Set(175, Floored(tax >= P(174) ? P(174) : tax));
    Set(176, Floored(P(174) - P(175)));
    // 20. the tax after the deductions
    Set(177, Floored(tax - P(175)));
}

void TPit36::Settlement() {
    // 21. the tax due in whole zloty
    Set(180, RoundMoney(kWholeZloty, P(177) + P(178) + P(179)));
    // 22. the advances due, and the difference either way
    Set(181, P(83) + P(126) + P(129) + P(130));
    Set(182, Floored(P(180) - P(181)));
    Set(183, Floored(P(181) - P(180)));
    // 23. the tax paid abroad, at most the flat tax on the foreign revenue
    Set(191, AtMost(Entered(191), P(189)));
    Set(192, AtMost(Entered(192), P(190)));
    // 24. the flat tax left to pay, or the tax paid abroad beyond it
    Set(195, RoundMoney(kWholeZloty, Floored(P(189) - P(191) - P(193))));
    Set(196, RoundMoney(kWholeZloty, Floored(P(190) - P(192) - P(194))));
    Set(197, RoundMoney(kWholeZloty, Floored(P(191) + P(193) - P(189))));
    Set(198, RoundMoney(kWholeZloty, Floored(P(192) + P(194) - P(190))));
    // 25. to pay, or overpaid
    const Money due = P(180) + P(185) + P(186) + P(187) + P(188) + P(195) + P(196);
    const Money paid = P(184) + P(197) + P(198);
    Set(199, Floored(due - paid));
    Set(200, Floored(paid - due));
    // 26. the public-benefit organisation may receive 1 % of the tax due
    OppLimitHint(314, LimitOPP());
}
