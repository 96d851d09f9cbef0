#include "forms/pit36l/pit36l.h"

#include "app/dm.h"
#include "forms/common/calc.h"
#include "forms/kwoty/utrata.h"
#include "forms/pitb/pitbsums.h"
#include "forms/pitz/pitz.h"
#include "forms/pitzg/pitzg.h"

TPit36L::TPit36L(TDM *dm, std::shared_ptr<TQueryCache> queries)
    : TFormModel(Pit36LDef(), dm, std::move(queries)) {
    Clear();
}

void TPit36L::Clear() {
    TFormModel::Clear();
    pitB_ = pitZG_ = nip_ = 0;
    pitZ_ = false;
    pitBRevenue_ = pitBCosts_ = Money();
    foreignRevenue_ = foreignCosts_ = foreignTax_ = Money();
    pitZTotals_.reset();
    gosp_ = rol_ = Money();
    monthSet_ = false;
}

// What the attachments and the loss of relief give does not depend on the
// return's own row: a return not yet saved shows them and is calculated all
// the same. A missing taxpayer leaves an empty model that Save cannot write.
bool TPit36L::Load(int podatId) {
    TReadTransaction reading(*queries_);
    if (!BeginLoad(podatId)) {
        Clear();
        podatId_ = podatId;
        return false;
    }
    TakeAttachments();
    loading_ = true;
    ReadFormRow();
    loading_ = false;
    Calculate();
    return true;
}

void TPit36L::TaxpayerRead(const TaxpayerRow &row) {
    pitB_ = row.PitB[0];
    pitZ_ = row.PitZ[0];
    pitZG_ = row.PitZG[0];
    nip_ = (row.Nip1[0] ? 1 : 0) + (row.Nip3Pod ? 1 : 0);
}

// A stored loss of relief the form would not take (below 0) reads as 0.
void TPit36L::TakeAttachments() {
    if (pitB_ > 0) {
        const PitBShares b = SumPitBShares(dm_, queries_, podatId_, 0, 0);
        pitBRevenue_ = b.revenue;
        pitBCosts_ = b.costs;
    }
    if (pitZ_)
        if (const std::optional<PitZTotals> z = ReadPitZTotals(*queries_, podatId_, 0))
            pitZTotals_ = std::array<Money, 4>{z->P33, z->P34, z->P35, z->P36};
    TakeForeign();
    const TUtrata lost = ReadUtrata(*queries_, podatId_, 0);
    gosp_ = Floored(lost.Gosp);
    rol_ = Floored(lost.Rol);
}

// The revenue and costs behind PIT/ZG position 30 and the tax paid abroad of
// position 31, over the taxpayer's attachments 1 to N, each loaded once.
void TPit36L::TakeForeign() {
    for (int nrZal = 1; nrZal <= pitZG_; ++nrZal) {
        TPitZG pitZG(&dm_, queries_);
        if (!pitZG.Load(podatId_, 0, nrZal))
            continue;
        foreignRevenue_ += pitZG.Przychod(30);
        foreignCosts_ += pitZG.Koszty(30);
        foreignTax_ += pitZG.GetPole(31);
    }
}

// Every amount goes through SetField, so a stored value the form would not
// take reads as 0.
void TPit36L::ReadAmount(int n, Money value, bool isNull) {
    SetField(n, value);
    SetEmpty(n, isNull);
}

// Nothing depends on the monthly parts.
void TPit36L::FieldSet(int n) {
    monthSet_ = !loading_ && n >= 65 && n <= 100;
}

bool TPit36L::DrukCustom(int n) const {
    switch (n) {
    case 23:
    case 24:
        return pitB_ > 0 || pitZ_ || pitZG_ > 0;
    case 40:
        return !P(40).IsZero() || GetDruk(38);
    case 41:
        return !P(41).IsZero() || GetDruk(39);
    case 46:
        return !P(46).IsZero() || pitZG_ > 0;
    default: // the attachment counts
        return AttachmentCount(n) > 0;
    }
}

int TPit36L::AttachmentCount(int n) const {
    switch (n) {
    case 101:
        return pitB_;
    case 102:
        return pitZ_ ? 1 : 0;
    case 103:
        return pitZG_;
    case 104:
        return nip_;
    default:
        return 0;
    }
}

void TPit36L::SetRok(int year) {
    if (year >= 0 && year <= kMaxYear)
        Set(22, Money::Zloty(year));
}

int TPit36L::Rok() const {
    return static_cast<int>(P(22).Raw() / Money::kScale);
}

void TPit36L::SetLiczba(int n, int count) {
    if ((n == 105 || n == 106) && count >= 0 && count <= kMaxNumber)
        Set(n, Money::Zloty(count));
}

int TPit36L::Liczba(int n) const {
    return n == 105 || n == 106 ? static_cast<int>(P(n).Raw() / Money::kScale) : 0;
}

void TPit36L::SetUtrata(int kind, Money amount) {
    if (kind != 1 && kind != 2)
        return;
    Money &slot = kind == 1 ? gosp_ : rol_;
    if (amount < Money() || amount == slot)
        return;
    slot = amount;
    if (!loading_)
        Calculate();
}

Money TPit36L::Limit34() const {
    return Floored(P(25) + P(30) - P(33));
}

bool TPit36L::OppRequested() const {
    return !Text(108).trimmed().isEmpty() || !Text(109).trimmed().isEmpty() || P(110) > Money() ||
           !IsEmpty(110);
}

Money TPit36L::LimitOPP() const {
    return OppLimit(P(51));
}

QString TPit36L::Caption() const {
    const TOsoba &o = Osoba(kRolePodatnik);
    return "PIT-36L - " + o.Imie.trimmed() + " " + o.Nazwisko.trimmed();
}
