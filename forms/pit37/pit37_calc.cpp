// The calculation of PIT-37, in the order of the form's instructions.
#include "forms/common/calc.h"
#include "forms/pit37/pit37.h"

void TPit37::Calculate() {
    Incomes();
    IncomeAfterDeductions();
    Tax();
    TaxAfterDeductions();
    Settlement();
}

// Income or loss of one row (a loss is not netted against other rows).
void TPit37::IncomeRow(int revenue, int costs, int income, int loss) {
    Set(income, Floored(P(revenue) - P(costs)));
    Set(loss, Floored(P(costs) - P(revenue)));
}

void TPit37::Incomes() {
    // 1. the taxpayer's rows
    IncomeRow(35, 36, 37, 38);
    Set(41, P(40));
    IncomeRow(43, 44, 45, 46);
    IncomeRow(48, 49, 50, 51);
    IncomeRow(53, 54, 55, 56);
    // 2. the taxpayer's totals
    Set(58, P(35) + P(40) + P(43) + P(48) + P(53));
    Set(59, P(36) + P(44) + P(49) + P(54));
    Set(60, P(37) + P(41) + P(45) + P(50) + P(55));
    Set(61, P(39) + P(42) + P(47) + P(52) + P(57));
    // 3. the spouse's rows and totals (0 unless filing jointly)
    IncomeRow(62, 63, 64, 65);
    Set(68, P(67));
    IncomeRow(70, 71, 72, 73);
    IncomeRow(75, 76, 77, 78);
    IncomeRow(80, 81, 82, 83);
    Set(85, P(62) + P(67) + P(70) + P(75) + P(80));
    Set(86, P(63) + P(71) + P(76) + P(81));
    Set(87, P(64) + P(68) + P(72) + P(77) + P(82));
    Set(88, P(66) + P(69) + P(74) + P(79) + P(84));
}

void TPit37::IncomeAfterDeductions() {
    // 4. social insurance contributions, at most the income
    Set(89, AtMost(Entered(89), P(60)));
    Set(90, AtMost(Entered(90), P(87)));
    // 5. income after the contributions
    Set(91, Floored(P(60) - P(89)));
    Set(92, Floored(P(87) - P(90)));
    // 6. PIT/O deductions from income, at most the income
    // (the spouse's count only when filing jointly)
    const Money spouseIncome = IsJoint() ? pitOIncomeSpouse_ : Money();
    Set(93, Floored(AtMost(pitOIncome_, P(91))));
    LimitHint(93, pitOIncome_, "Kwota z PIT/O (%1) została ograniczona\rdo kwoty z poz.91");
    Set(94, Floored(AtMost(spouseIncome, P(92))));
    LimitHint(94, spouseIncome, "Kwota z PIT/O (%1) została ograniczona\rdo kwoty z poz.92");
    // 7. interest on a housing loan, at most the income left
    Set(95, Floored(AtMost(Entered(95), P(91) + P(92) - P(93) - P(94))));
    if (PitDAttached())
        LimitHint(95, Entered(95),
                  "Kwota z PIT/D (%1) została ograniczona\rdo kwoty możliwego odliczenia");
    else
        ResetHint(95);
    // 8. housing expenses: what the income left covers this year, the rest later
    const Money left = P(91) + P(92) - P(93) - P(94) - P(95);
    Set(97, Floored(left >= P(96) ? P(96) : left));
    Set(98, Floored(P(96) - P(97)));
    // 9. income after the deductions
    Set(99, Floored(P(91) + P(92) - P(93) - P(94) - P(95) - P(97)));
}

void TPit37::Tax() {
    // 10. the tax base in whole zloty: half the income when filing jointly or
    // as a single parent
    Set(100, FilingKind() == 0 ? RoundMoney(kWholeZloty, P(99)) : HalfInWholeZloty(P(99)));
    // 11. the 2007 scale on the base, doubled for a half base
    const Money scale = TaxScale2007(P(100));
    Set(101, RoundMoney(kGrosz, Floored(FilingKind() == 0 ? scale : scale * 2)));
    // 12. with the additions
    Set(103, P(101) + P(102));
}

void TPit37::TaxAfterDeductions() {
    // 13. health insurance contributions, at most the tax
    const DeductionSplit health =
        LimitDeductionsToTax(FilingKind(), P(103), Entered(104), Entered(105));
    Set(104, health.taxpayer);
    Set(105, health.spouse);
    // 14. PIT/O deductions from tax, at most the tax left; jointly the
    // taxpayer's deduction goes first
    const Money left = Floored(P(103) - P(104) - P(105));
    const Money spouseTax = IsJoint() ? pitOTaxSpouse_ : Money();
    Money p106 = pitOTax_;
    Money p107 = spouseTax;
    if (left < p106 + p107) {
        if (IsJoint() && left > p106) {
            p107 = left - p106;
        } else {
            p106 = left;
            p107 = Money();
        }
    }
    Set(106, p106);
    Set(107, p107);
    LimitHint(106, pitOTax_,
              "Kwota z PIT/O (%1) została ograniczona\rdo kwoty możliwego odliczenia");
    LimitHint(107, spouseTax,
              "Kwota z PIT/O (%1) została ograniczona\rdo kwoty możliwego odliczenia");
    // 15. tax after the deductions
    Set(108, Floored(P(103) - P(104) - P(105) - P(106) - P(107)));
    // 16. housing reliefs from tax: what the tax covers this year, the rest later
    Set(110, Floored(P(108) >= P(109) ? P(109) : P(108)));
    Set(111, Floored(P(109) - P(110)));
}

void TPit37::Settlement() {
    // 17. the tax due in whole zloty
    Set(112, Floored(RoundMoney(kWholeZloty, P(108) - P(110))));
    // 18. advances, and what is to pay or was overpaid
    Set(113, P(61) + P(88));
    Set(114, Floored(P(112) - P(113)));
    Set(115, Floored(P(113) - P(112)));
    // 19. the public-benefit organisation may receive 1 % of the tax due
    OppLimitHint(126, LimitOPP());
}

// A green hint when the limit cut the amount that came from an attachment.
void TPit37::LimitHint(int n, Money amount, const char *text) {
    if (amount != P(n))
        SetHint(n, kHintGreen, QString::fromUtf8(text).arg(FormatCurrency(amount)));
    else
        ResetHint(n);
}
