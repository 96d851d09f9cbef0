#include "forms/pit38/pit38.h"

#include "app/dm.h"
#include "forms/pitzg/pitzg.h"

namespace {

// The rate is a per cent below 100.
constexpr Money kRateLimit = Money::FromRaw(100 * Money::kScale - 1);

} // namespace

TPit38::TPit38(TDM *dm, std::shared_ptr<TQueryCache> queries)
    : TFormModel(Pit38Def(), dm, std::move(queries)) {
    Clear();
}

void TPit38::Clear() {
    TFormModel::Clear();
    nip3_ = pitZG_ = 0;
    foreignRevenue_ = foreignCosts_ = foreignTax_ = Money();
}

// The PIT/ZG sums do not depend on the return's own row: a return not yet
// saved shows them and is calculated all the same. A missing taxpayer leaves
// an empty model that Save cannot write anywhere.
bool TPit38::Load(int podatId) {
    TReadTransaction reading(*queries_);
    if (!BeginLoad(podatId)) {
        Clear();
        podatId_ = podatId;
        return false;
    }
    TakeForeign();
    loading_ = true;
    ReadFormRow();
    loading_ = false;
    Calculate();
    return true;
}

void TPit38::TaxpayerRead(const TaxpayerRow &row) {
    nip3_ = row.Nip3Pod ? 1 : 0;
    pitZG_ = row.PitZG[0];
}

// The revenue and costs behind PIT/ZG position 32 and the tax paid abroad of
// position 33, over the taxpayer's attachments 1 to N, each loaded once.
void TPit38::TakeForeign() {
    for (int nrZal = 1; nrZal <= pitZG_; ++nrZal) {
        TPitZG pitZG(&dm_, queries_);
        if (!pitZG.Load(podatId_, 0, nrZal))
            continue;
        foreignRevenue_ += pitZG.Przychod(32);
        foreignCosts_ += pitZG.Koszty(32);
        foreignTax_ += pitZG.GetPole(33);
    }
}

// Every amount goes through SetField, so a stored value the form would not
// take reads as 0. The entered parts of 22, 23 and 32 have no control of
// their own and keep the empty flag set.
void TPit38::ReadAmount(int n, Money value, bool isNull) {
    SetField(n, value);
    if (!HasForeignPart(n))
        SetEmpty(n, isNull);
}

Money TPit38::UpperLimit(int n) const {
    return n == 30 ? kRateLimit : kAmountLimit;
}

// The OPP amount is kept in whole tens of grosze.
Money TPit38::Adjusted(int n, Money value) const {
    return n == 62 ? TruncTenGroszy(value) : value;
}

bool TPit38::DrukCustom(int n) const {
    switch (n) {
    case 24:
        return GetDruk(20) || GetDruk(22);
    case 25:
        return GetDruk(21) || GetDruk(23);
    default: // the attachment counts
        return AttachmentCount(n) > 0;
    }
}

int TPit38::AttachmentCount(int n) const {
    return n == 57 ? nip3_ : n == 58 ? pitZG_ : 0;
}

bool TPit38::OppRequested() const {
    return !Text(60).trimmed().isEmpty() || !Text(61).trimmed().isEmpty() || P(62) > Money() ||
           !IsEmpty(62);
}

Money TPit38::LimitOPP() const {
    return OppLimit(P(34));
}

QString TPit38::Caption() const {
    const TOsoba &o = Osoba(kRolePodatnik);
    return "PIT-38 - " + o.Imie.trimmed() + " " + o.Nazwisko.trimmed();
}

Money TPit38::ForeignPart(int n) const {
    switch (n) {
    case 22:
        return foreignRevenue_;
    case 23:
        return foreignCosts_;
    case 32:
        return foreignTax_;
    default:
        return Money();
    }
}
