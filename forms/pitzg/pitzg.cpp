#include "forms/pitzg/pitzg.h"

#include "app/dm.h"
#include "app/messages.h"

namespace {

// The positions of each part: C.1 for PIT-36, C.2 for PIT-36L, C.3 for PIT-38.
bool InC1(int n) {
    return n >= 9 && n <= 29;
}

} // namespace

TPitZG::TPitZG(TDM *dm, std::shared_ptr<TQueryCache> queries)
    : TPersonForm(PitZGDef(), dm, std::move(queries)) {}

void TPitZG::Clear() {
    TPersonForm::Clear();
    std::fill(std::begin(pairs_), std::end(pairs_), ForeignPair());
}

int TPitZG::CountIn(const TaxpayerRow &row) const {
    return row.PitZG[RoleIndex()];
}

void TPitZG::TaxpayerRead(const TaxpayerRow &row) {
    const QString glowny = row.Glowny.trimmed().toUpper();
    kind_ = glowny == "PIT-36L" ? kPit36L : glowny == "PIT-38" ? kPit38 : kPit36;
}

bool TPitZG::InPart(int n) const {
    switch (kind_) {
    case kPit36L:
        return n == 30 || n == 31;
    case kPit38:
        return n == 32 || n == 33;
    default:
        return InC1(n);
    }
}

QString TPitZG::PartReturn(int n) {
    return InC1(n) ? "PIT-36" : n <= 31 ? "PIT-36L" : "PIT-38";
}

// The foreign pairs are read whether or not the attachment's row exists:
// the returns count every Zagranica row, so the attachment shows them too.
bool TPitZG::Load(int podatId, int roleIndex, int nrZal) {
    TReadTransaction reading(*queries_);
    if (!BeginPersonLoad(podatId, roleIndex, nrZal))
        return false;
    loading_ = true;
    ReadFormRow();
    ReadForeign();
    loading_ = false;
    Calculate();
    return true;
}

void TPitZG::ReadForeign() {
    ReadForeignPairs(*queries_, podatId_, RoleIndex(), nrZal_,
                     [this](int n, const ForeignPair &pair) {
                         if (IsForeignPosition(n) && InPart(n))
                             pairs_[n] = pair;
                     });
}

// Only the part of the main return is read; the other parts' stored amounts
// stay in the table untouched.
void TPitZG::ReadAmount(int n, Money value, bool isNull) {
    if (InPart(n))
        TPersonForm::ReadAmount(n, value, isNull);
}

bool TPitZG::WritesColumn(int n) const {
    const Position *p = Def().Find(n);
    return !p || !p->IsAmount() || InPart(n);
}

void TPitZG::SetPrzychod(int n, Money value) {
    SetPairPart("SetPrzychod", n, value, true);
}

void TPitZG::SetKoszty(int n, Money value) {
    SetPairPart("SetKoszty", n, value, false);
}

bool TPitZG::SetPairPart(const char *operation, int n, Money value, bool revenue) {
    if (!IsForeignPosition(n)) {
        ShowWarning(UndefinedFieldMessage(operation, n));
        return false;
    }
    Money &slot = revenue ? pairs_[n].revenue : pairs_[n].costs;
    if (value < Money() || value > kAmountLimit || value == slot)
        return false;
    slot = value;
    if (!loading_)
        Calculate();
    return true;
}

Money TPitZG::Przychod(int n) const {
    return IsForeignPosition(n) ? pairs_[n].revenue : Money();
}

Money TPitZG::Koszty(int n) const {
    return IsForeignPosition(n) ? pairs_[n].costs : Money();
}

void TPitZG::Calculate() {
    // the income of a position entered as revenue and costs; a loss stays negative
    for (int n : kForeignPositions)
        Set(n, pairs_[n].Income());
    // C.1, row 7 "RAZEM"
    Set(27, P(9) + P(12) + P(15) + P(18) + P(21) + P(24));
    Set(28, P(10) + P(13) + P(16) + P(19) + P(22) + P(25));
    Set(29, P(11) + P(14) + P(17) + P(20) + P(23) + P(26));
}

bool TPitZG::DrukCustom(int n) const {
    return InPart(n);
}

QString TPitZG::Caption() const {
    const TOsoba &o = Osoba(kRolePodatnik);
    return "PIT/ZG [" + QString::number(nrZal_) + "] - " + o.Imie + " " + o.Nazwisko;
}

void TPitZG::CheckForm() {
    if (Country().trimmed().isEmpty())
        AddError(7, QString::fromUtf8("Państwo uzyskania dochodu nie podane"));
    if (kind_ == kPit36)
        CheckTaxPaidAbroad();
}

// Column d is the tax paid abroad on the income of column c (art.27 ust.9
// and 9a) of its row; income exempt with progression (column b) takes no
// credit. The amount stays as entered: the return deducts it as it stands.
void TPitZG::CheckTaxPaidAbroad() {
    for (int c : {10, 13, 16, 19, 22, 25})
        if (P(c + 1) > Money() && P(c) <= Money())
            AddError(c + 1, QString::fromUtf8("Podatek zapłacony za granicą (kolumna d) "
                                              "bez dochodu w kolumnie c"));
}
