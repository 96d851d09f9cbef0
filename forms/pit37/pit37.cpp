#include "forms/pit37/pit37.h"

#include "app/dm.h"
#include "forms/pitd/pitd.h"
#include "forms/pito/pito.h"

#include <algorithm>
#include <iterator>

TPit37::TPit37(TDM *dm, std::shared_ptr<TQueryCache> queries)
    : TFormModel(Pit37Def(), dm, std::move(queries)) {
    Clear();
}

void TPit37::Clear() {
    TFormModel::Clear();
    pitO_ = 0;
    pitD_ = pit2K_ = false;
    nip3_ = 0;
    pitOIncome_ = pitOIncomeSpouse_ = pitOTax_ = pitOTaxSpouse_ = Money();
    std::fill(std::begin(pitDSpouse_), std::end(pitDSpouse_), Money());
}

bool TPit37::Load(int podatId) {
    TReadTransaction reading(*queries_);
    if (!BeginLoad(podatId))
        return false;
    TakePitO();
    TakePitD();
    ReadFormRow();
    Calculate();
    return true;
}

void TPit37::TaxpayerRead(const TaxpayerRow &row) {
    pitO_ = row.PitO;
    pitD_ = row.PitDPod;
    pit2K_ = row.Pit2K;
    nip3_ = (row.Nip3Pod ? 1 : 0) + (IsJoint() && row.Nip3Mal ? 1 : 0);
}

// The deductions of the first PIT/O: from income (28, 29) and from tax (40, 41);
// without its row they are 0.
void TPit37::TakePitO(bool asJoint) {
    if (pitO_ <= 0)
        return;
    TPitO pitO(&dm_, queries_);
    pitO.Load(podatId_, 1, asJoint);
    pitOIncome_ = pitO.GetPole(28);
    pitOTax_ = pitO.GetPole(40);
    // the spouse's count only when filing jointly (see Calculate)
    pitOIncomeSpouse_ = pitO.GetPole(29);
    pitOTaxSpouse_ = pitO.GetPole(41);
}

// The taxpayer's housing reliefs of PIT/D become the entered 95, 96 and 109.
void TPit37::TakePitD() {
    if (!pitD_)
        return;
    TPitD pitD(&dm_, queries_);
    pitD.Load(podatId_, 37);
    SetEntered(95, pitD.TaxpayerPart(35));
    Set(96, pitD.TaxpayerPart(45));
    Set(109, pitD.TaxpayerPart(54));
    pitDSpouse_[0] = pitD.SpousePart(35);
    pitDSpouse_[1] = pitD.SpousePart(45);
    pitDSpouse_[2] = pitD.SpousePart(54);
}

// The spouse's rows 62 to 88 stand 27 below the taxpayer's; her
// contributions and deductions one after his.
int TPit37::TaxpayerCounterpart(int n) const {
    if (n >= 62 && n <= 88)
        return n - 27;
    switch (n) {
    case 90:
    case 92:
    case 94:
    case 105:
    case 107:
        return n - 1;
    default:
        return 0;
    }
}

// Filing alone, the spouse deducts her own PIT/O amounts and her share of
// PIT/D's housing reliefs (none when the couple split nothing).
void TPit37::SpouseTakesTaxpayerPlace() {
    pitOIncome_ = pitOIncomeSpouse_;
    pitOTax_ = pitOTaxSpouse_;
    SetEntered(95, pitD_ ? pitDSpouse_[0] : Money());
    Set(96, pitD_ ? pitDSpouse_[1] : Money());
    Set(109, pitD_ ? pitDSpouse_[2] : Money());
}

// Limited inputs and the OPP amount are read as stored, the housing reliefs
// only when they are entered on this form, every other amount through SetField.
void TPit37::ReadAmount(int n, Money value, bool isNull) {
    if (n == 95 || n == 96 || n == 109) {
        if (HousingEntered())
            TFormModel::ReadAmount(n, value, isNull);
        return;
    }
    if (n == 126 || Def().Find(n)->Has(kEntered)) {
        TFormModel::ReadAmount(n, value, isNull);
        return;
    }
    SetField(n, value);
    SetEmpty(n, isNull);
}

bool TPit37::WritesColumn(int n) const {
    return (n != 95 && n != 96 && n != 109) || HousingEntered();
}

bool TPit37::AcceptsNow(int n) const {
    return (n != 95 && n != 96 && n != 109) || HousingEntered();
}

// The OPP amount is kept in whole tens of grosze.
Money TPit37::Adjusted(int n, Money value) const {
    return n == 126 ? TruncTenGroszy(value) : value;
}

bool TPit37::DrukCustom(int n) const {
    switch (n) {
    case 97:
    case 98:
        return GetDruk(96);
    case 110:
    case 111:
        return GetDruk(109);
    default: // the attachment counts
        return AttachmentCount(n) > 0;
    }
}

int TPit37::AttachmentCount(int n) const {
    switch (n) {
    case 116:
        return pitO_;
    case 117:
        return pitD_ ? 1 : 0;
    case 118:
        return pit2K_ ? 1 : 0;
    case 119:
        return nip3_;
    default:
        return 0;
    }
}

Money TPit37::LimitOPP() const {
    return OppLimit(P(112));
}
