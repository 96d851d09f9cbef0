#include "forms/pit36/pit36.h"

#include "app/dm.h"
#include "forms/common/calc.h"

namespace {

constexpr int kForeignPositions[] = {41, 42, 60, 61, 65, 66, 70, 71, 75, 76};
constexpr int kFirstYear = 2001; // a year of 39 and 40 is 0 or above 2000

} // namespace

TPit36::TPit36(TDM *dm, std::shared_ptr<TQueryCache> queries)
    : TFormModel(Pit36Def(), dm, std::move(queries)) {
    Clear();
}

void TPit36::Clear() {
    TFormModel::Clear();
    std::fill(std::begin(pitB_), std::end(pitB_), 0);
    std::fill(std::begin(pitZ_), std::end(pitZ_), false);
    std::fill(std::begin(pitZG_), std::end(pitZG_), 0);
    std::fill(std::begin(pitM_), std::end(pitM_), false);
    std::fill(std::begin(counts_), std::end(counts_), 0);
    std::fill(std::begin(foreign_), std::end(foreign_), Money());
    pitO_ = 0;
    pitD_ = false;
    for (int person : {0, 1})
        pitOIncome_[person] = pitOTax_[person] = utrataGosp_[person] = utrataRol_[person] = Money();
    std::fill(std::begin(pitDSpouse_), std::end(pitDSpouse_), Money());
}

bool TPit36::Load(int podatId) {
    TReadTransaction reading(*queries_);
    if (!BeginLoad(podatId))
        return false;
    TakeAttachments();
    loading_ = true;
    ReadFormRow();
    loading_ = false;
    if (!IsJoint()) { // the spouse's boxes of part C and year go with joint filing
        for (int n : {35, 36, 37, 38})
            SetBox(n, 2, false);
        Set(40, Money());
    }
    Calculate();
    return true;
}

// The attachment counts of 297 to 305; the spouse's count only when filing jointly.
void TPit36::TaxpayerRead(const TaxpayerRow &row) {
    const bool joint = IsJoint();
    auto both = [joint](bool taxpayer, bool spouse) {
        return (taxpayer ? 1 : 0) + (joint && spouse ? 1 : 0);
    };
    for (int person : {0, 1}) {
        pitB_[person] = row.PitB[person];
        pitZ_[person] = row.PitZ[person];
        pitZG_[person] = row.PitZG[person];
        pitM_[person] = row.PitM[person];
    }
    pitO_ = row.PitO;
    pitD_ = row.PitDPod;
    counts_[0] = row.PitB[0] + (joint ? row.PitB[1] : 0);
    counts_[1] = row.PitDPod ? 1 : 0;
    counts_[2] = row.Pit2K ? 1 : 0;
    counts_[3] = both(row.PitM[0], row.PitM[1]);
    counts_[4] = row.PitO;
    counts_[5] = row.PitZG[0] + (joint ? row.PitZG[1] : 0);
    counts_[6] = both(row.PitZ[0], row.PitZ[1]);
    counts_[7] = both(row.Sser[0], row.Sser[1]);
    counts_[8] = both(row.Nip1[0], row.Nip1[1]) + both(row.Nip3Pod, row.Nip3Mal);
}

int TPit36::AttachmentCount(int n) const {
    return n >= 297 && n <= 305 ? counts_[n - 297] : 0;
}

bool TPit36::HasForeignPart(int n) {
    const int own = n >= 84 && n <= 126 ? n - 43 : n;
    return std::find(std::begin(kForeignPositions), std::end(kForeignPositions), own) !=
           std::end(kForeignPositions);
}

Money TPit36::ForeignPart(int n) const {
    return HasForeignPart(n) && !IsSpouseMasked(n) ? foreign_[n] : Money();
}

bool TPit36::IsSpousePosition(int n) {
    const Position *p = Pit36Def().Find(n);
    return p && p->Has(kSpouse) && p->IsAmount();
}

// The entered parts of the revenue and costs with a foreign part and the
// limited inputs are read as entered; the housing reliefs only when they are
// entered on this form; the OPP amount as stored; every other amount through
// SetField. A value that is no amount (negative among them) reads as an empty
// 0, as on every form.
void TPit36::ReadAmount(int n, Money value, bool isNull) {
    const Position *p = Def().Find(n);
    if (n == 141 || n == 144 || n == 174) {
        if (HousingWithoutPitD())
            TFormModel::ReadAmount(n, value, isNull);
        return;
    }
    if (n == 314 || p->Has(kEntered)) {
        TFormModel::ReadAmount(n, value, isNull);
        return;
    }
    SetField(n, value);
    SetEmpty(n, isNull);
}

bool TPit36::WritesColumn(int n) const {
    return (n != 141 && n != 144 && n != 174) || HousingWithoutPitD();
}

bool TPit36::AcceptsNow(int n) const {
    return WritesColumn(n);
}

// The OPP amount is kept in whole tens of grosze.
Money TPit36::Adjusted(int n, Money value) const {
    return n == 314 ? TruncTenGroszy(value) : value;
}

void TPit36::SetRok(int n, int year) {
    if ((n != 39 && n != 40) || (year != 0 && year < kFirstYear) || year > kMaxYear ||
        year == Rok(n))
        return;
    Set(n, Money::Zloty(year));
}

int TPit36::Rok(int n) const {
    return static_cast<int>(P(n).Raw() / Money::kScale);
}

void TPit36::SetLiczba(int n, int count) {
    if ((n == 306 || n == 307) && count >= 0 && count <= kMaxNumber)
        Set(n, Money::Zloty(count));
}

int TPit36::Liczba(int n) const {
    return static_cast<int>(P(n).Raw() / Money::kScale);
}

void TPit36::SetUtrataGosp(int n, Money value) {
    Money &slot = utrataGosp_[n == 150 ? 1 : 0];
    if ((n != 149 && n != 150) || value < Money() || value == slot)
        return;
    slot = value;
    Calculate();
}

void TPit36::SetUtrataRol(int n, Money value) {
    Money &slot = utrataRol_[n == 150 ? 1 : 0];
    if ((n != 149 && n != 150) || value < Money() || value == slot)
        return;
    slot = value;
    Calculate();
}

Money TPit36::UtrataGosp(int n) const {
    return utrataGosp_[n == 150 ? 1 : 0];
}

Money TPit36::UtrataRol(int n) const {
    return utrataRol_[n == 150 ? 1 : 0];
}

bool TPit36::HasHousingAmounts() const {
    return !P(141).IsZero() || !P(144).IsZero() || !P(174).IsZero();
}

bool TPit36::OppUsed() const {
    return !Text(312).trimmed().isEmpty() || !Text(313).trimmed().isEmpty() || P(314) > Money() ||
           !IsEmpty(314);
}

Money TPit36::LimitOPP() const {
    return OppLimit(P(180));
}

QString TPit36::Caption() const {
    const TOsoba &o = Osoba(kRolePodatnik);
    return "PIT-36 - " + o.Imie.trimmed() + " " + o.Nazwisko.trimmed();
}
