// What PIT-36 takes from its attachments on Load: the business rows (PIT/Z or
// PIT/B), the foreign income (PIT/ZG), the minors' income (PIT/M), the
// deductions (PIT/O, PIT/D) and the loss of relief. None of it depends on the
// return's own row: a return not yet saved shows them already.
#include "app/dm.h"
#include "forms/common/calc.h"
#include "forms/kwoty/utrata.h"
#include "forms/pit36/pit36.h"
#include "forms/pitb/pitbsums.h"
#include "forms/pitd/pitd.h"
#include "forms/pitm/pitm.h"
#include "forms/pito/pito.h"
#include "forms/pitz/pitz.h"
#include "forms/pitzg/pitzg.h"

#include <iterator>

void TPit36::TakeAttachments() {
    // the spouse's parts are taken even when filing alone: they count only
    // jointly, but a comparison of the ways of filing needs them
    for (int person : {0, 1}) {
        TakeBusiness(person);
        TakeForeign(person);
        if (pitM_[person]) {
            const PitMShare m = PitMForReturn(dm_, podatId_, person, queries_);
            Set(127 + person, m.income);
            Set(129 + person, m.advance);
        }
        const TUtrata lost = ReadUtrata(*queries_, podatId_, person);
        utrataGosp_[person] = lost.Gosp;
        utrataRol_[person] = lost.Rol;
    }
    TakePitO(false);
    if (pitD_) {
        TPitD pitD(&dm_, queries_);
        if (pitD.Load(podatId_, 36) && pitD.FormRowRead()) {
            Set(141, pitD.TaxpayerPart(35));
            Set(144, pitD.TaxpayerPart(45));
            Set(174, pitD.TaxpayerPart(54));
            pitDSpouse_[0] = pitD.SpousePart(35);
            pitDSpouse_[1] = pitD.SpousePart(45);
            pitDSpouse_[2] = pitD.SpousePart(54);
        }
    }
}

// The deductions of the first PIT/O, each person's from income and from tax.
void TPit36::TakePitO(bool asJoint) {
    if (pitO_ <= 0)
        return;
    TPitO pitO(&dm_, queries_);
    if (pitO.Load(podatId_, 1, asJoint) && pitO.FormRowRead()) {
        pitOIncome_[0] = pitO.GetPole(28);
        pitOTax_[0] = pitO.GetPole(40);
        pitOIncome_[1] = pitO.GetPole(29);
        pitOTax_[1] = pitO.GetPole(41);
    }
}

// The spouse's rows stand 43 after the taxpayer's, her months 12 after his,
// her year 40 and every other amount of hers just after his.
int TPit36::TaxpayerCounterpart(int n) const {
    if (n == 40)
        return 39;
    if (n >= 84 && n <= 126)
        return n - 43;
    if (n >= 201)
        return n - 12;
    return n - 1;
}

// Filing alone, the spouse has her own attachments, answers of part C,
// deductions, loss of relief and share of PIT/D's housing reliefs.
void TPit36::SpouseTakesTaxpayerPlace() {
    for (int n = 41; n + 43 < int(std::size(foreign_)); ++n)
        foreign_[n] = foreign_[n + 43];
    pitB_[0] = pitB_[1];
    pitZ_[0] = pitZ_[1];
    pitZG_[0] = pitZG_[1];
    pitM_[0] = pitM_[1];
    pitOIncome_[0] = pitOIncome_[1];
    pitOTax_[0] = pitOTax_[1];
    utrataGosp_[0] = utrataGosp_[1];
    utrataRol_[0] = utrataRol_[1];
    for (int n = 35; n <= 38; ++n)
        SetBox(n, 1, GetBox(n, 2));
    Set(141, pitD_ ? pitDSpouse_[0] : Money());
    Set(144, pitD_ ? pitDSpouse_[1] : Money());
    Set(174, pitD_ ? pitDSpouse_[2] : Money());
}

// The advances paid (184) are one amount for the couple on a joint return:
// each person filing alone pays his part of them as his advances due (83
// and 129, hers 126 and 130) make up the whole; with none due they are the
// taxpayer's. On a return filed alone they are all his own.
void TPit36::KeepPersonsPart(int person) {
    const Money paid = P(184);
    const Money his = P(83) + P(129);
    const Money hers = IsJoint() ? P(126) + P(130) : Money();
    const Money total = his + hers;
    const Money taxpayers =
        hers > Money() ? RoundMoney(kGrosz, paid.MulDiv(his.Raw(), total.Raw())) : paid;
    Set(184, person == 0 ? taxpayers : paid - taxpayers);
}

// The business row of a person (the spouse's 43 positions further on): the
// totals of part C of PIT/Z, or of part B when part C gives no revenue and
// costs; without PIT/Z the revenue and cost shares of the PIT/B attachments.
void TPit36::TakeBusiness(int person) {
    const int s = person == 0 ? 0 : 43;
    if (pitZ_[person]) {
        const std::optional<PitZTotals> z = ReadPitZTotals(*queries_, podatId_, person);
        if (!z)
            return;
        const bool partC = !z->P33.IsZero() || !z->P34.IsZero();
        Set(49 + s, partC ? z->P33 : z->P19);
        Set(50 + s, partC ? z->P34 : z->P20);
        Set(51 + s, partC ? z->P35 : z->P21);
        Set(52 + s, partC ? z->P36 : z->P22);
        Set(54 + s, partC ? Money() : z->P23);
    } else if (pitB_[person] > 0) {
        const PitBShares b = SumPitBShares(dm_, queries_, podatId_, person, 0);
        Set(49 + s, b.revenue);
        Set(50 + s, b.costs);
    }
}

// The foreign parts of rows 1 and 5 to 8 are the revenue and costs of PIT/ZG
// positions 10, 16, 19, 22 and 25; 162 (163) the income exempt with
// progression, never below 0; 167 (168) the tax paid abroad.
// Each of the person's attachments 1 to N is loaded once.
void TPit36::TakeForeign(int person) {
    const int s = person == 0 ? 0 : 43;
    const std::pair<int, int> rows[] = {{41, 10}, {60, 16}, {65, 19}, {70, 22}, {75, 25}};
    Money exempt, paid;
    for (int nrZal = 1; nrZal <= pitZG_[person]; ++nrZal) {
        TPitZG pitZG(&dm_, queries_);
        if (!pitZG.Load(podatId_, person, nrZal))
            continue;
        for (const auto &[n, pole] : rows) {
            foreign_[n + s] += pitZG.Przychod(pole);
            foreign_[n + 1 + s] += pitZG.Koszty(pole);
        }
        exempt += pitZG.GetPole(27);
        paid += pitZG.GetPole(29);
    }
    Set(162 + person, Floored(exempt));
    Set(167 + person, paid);
}
