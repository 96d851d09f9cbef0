// The calculation of PIT-36L, in the order of the form's instructions.
#include "forms/common/calc.h"
#include "forms/pit36l/pit36l.h"

#include <utility>

void TPit36L::Calculate() {
    if (std::exchange(monthSet_, false))
        return;
    Business();
    SpecialProduction();
    Contributions();
    LossOfRelief();
    Tax();
    TaxAfterDeductions();
    Settlement();
    OppHint();
}

// 1. The business row: PIT/Z's totals, or the PIT/B shares with the foreign
// revenue and costs of PIT/ZG.
void TPit36L::Business() {
    if (pitZTotals_) {
        for (int i = 0; i < 4; ++i)
            Set(23 + i, (*pitZTotals_)[i]);
        return;
    }
    Set(23, pitBRevenue_ + foreignRevenue_);
    Set(24, pitBCosts_ + foreignCosts_);
    Set(25, Floored(P(23) - P(24)));
    Set(26, Floored(P(24) - P(23)));
}

// 2. special agricultural production
void TPit36L::SpecialProduction() {
    Set(30, Floored(P(28) - P(29)));
    Set(31, Floored(P(29) - P(28)));
}

void TPit36L::Contributions() {
    // 3. the contributions, at most the income after the past losses
    Set(34, AtMost(Entered(34), Limit34()));
    // 4. the past losses and the contributions beyond the income
    ResetHint(33);
    ResetHint(34);
    if (LossesExceedIncome()) {
        const QString text = QString::fromUtf8(
            "Suma kwot z poz.33 i 34 nie może\rprzekroczyć sumy kwot z poz.25 i 30");
        SetHint(33, kHintRed, text);
        SetHint(34, kHintRed, text);
    }
    // 5. the income after the deductions
    Set(35, Floored(P(25) + P(30) - P(33) - P(34)));
}

bool TPit36L::LossesExceedIncome() const {
    return P(33) + P(34) > P(25) + P(30);
}

// 5. and 6. The loss of relief lowers the loss of its own source first; the
// rest adds to the income.
void TPit36L::LossOfRelief() {
    Set(36, gosp_ + rol_);
    Money added, lowersBusiness, lowersSpecial, businessLeft, specialLeft;
    if (gosp_ > Money()) {
        lowersBusiness = AtMost(gosp_, P(26));
        added = gosp_ - lowersBusiness;
        businessLeft = P(26) - lowersBusiness;
    }
    if (rol_ > Money()) {
        lowersSpecial = AtMost(rol_, P(31));
        added += rol_ - lowersSpecial;
        specialLeft = P(31) - lowersSpecial;
    }
    Set(37, added);
    Set(38, lowersBusiness);
    Set(39, lowersSpecial);
    Set(40, businessLeft);
    Set(41, specialLeft);
}

void TPit36L::Tax() {
    // 7. the income to tax, the base in whole zloty, 19 % of it in grosze
    Set(42, P(35) + P(37));
    Set(43, RoundMoney(kWholeZloty, P(42)));
    Set(44, PercentGrosz(P(43), 19));
    // 8. the tax paid abroad, at most the tax
    Set(46, pitZG_ > 0 ? AtMost(foreignTax_, P(44)) : Money());
}

void TPit36L::TaxAfterDeductions() {
    // 9. the health contribution, at most the tax after the additions
    Set(47, Floored(P(44) + P(45) - P(46)));
    Set(48, AtMost(Entered(48), P(47)));
    Set(49, Floored(P(47) - P(48)));
    // 10. the tax due in whole zloty less the advances due
    Set(51, RoundMoney(kWholeZloty, P(49) + P(50)));
    Set(52, P(27) + P(32));
    Set(53, Floored(P(51) - P(52)));
    Set(54, Floored(P(52) - P(51)));
}

void TPit36L::Settlement() {
    // 11. the flat-rate tax on foreign revenue less the tax paid abroad
    Set(61, RoundMoney(kWholeZloty, Floored(P(58) - P(59) - P(60))));
    Set(62, RoundMoney(kWholeZloty, Floored(P(59) + P(60) - P(58))));
    // 12. what is to pay or was overpaid
    const Money due = P(51) + P(56) + P(57) + P(61);
    const Money credit = P(55) + P(62);
    Set(63, Floored(due - credit));
    Set(64, Floored(credit - due));
}

// 13. the public-benefit organisation may receive 1 % of the tax due
void TPit36L::OppHint() {
    OppLimitHint(110, LimitOPP());
}
