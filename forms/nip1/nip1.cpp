#include "forms/nip1/nip1.h"

#include "app/dm.h"
#include "taxpayers/numweryf.h"

namespace {

// The bank's country of an account number position; 0 for the refund
// account given before, which has none, and -1 for any other position.
int CountryOf(int account) {
    switch (account) {
    case 56:
        return 53;
    case 66:
        return 63;
    case 71:
        return 68;
    case 76:
        return 73;
    case 67:
        return 0;
    default:
        return -1;
    }
}

constexpr int kAccounts[] = {56, 66, 67, 71, 76};

} // namespace

TNip1::TNip1(TDM *dm, std::shared_ptr<TQueryCache> queries)
    : TIdentificationForm(Nip1Def(), dm, std::move(queries), {80, 127}, {35, 48, 90, 108, 119}) {}

int TNip1::CountIn(const TaxpayerRow &row) const {
    return row.Nip1[RoleIndex()] ? 1 : 0;
}

bool TNip1::Load(int podatId, int roleIndex) {
    TReadTransaction reading(*queries_);
    if (!BeginPersonLoad(podatId, roleIndex))
        return false;
    ReadFormRow();
    TakeRegisterPesel();
    NormalizePostalCodes();
    RefreshHints();
    return true;
}

// The hints of every identifier as if it had been typed, the PESEL's after
// the sex.
void TNip1::RefreshHints() {
    UpdatePeselHints();
    SetRegon(Text(59));
    for (int n : kAccounts)
        SetAccount(n, Text(n));
    RefreshDigitNipHints();
}

void TNip1::SetNip(int n, const QString &text) {
    const QString digits = StripSeparators(text);
    const bool grouped = n != 1 && digits.size() == 10 && text.size() > 10;
    TIdentificationForm::SetNip(n, grouped ? digits : text);
}

void TNip1::SetRegon(const QString &text) {
    Text(59) = text;
    ResetHint(59);
    if (!IsValidRegon(text))
        SetHint(59, kHintRed, QString::fromUtf8("Nieprawidłowy REGON"));
}

void TNip1::SetAccount(int n, const QString &text) {
    const int country = CountryOf(n);
    if (country < 0)
        return;
    const bool foreign =
        country > 0 && !Text(country).trimmed().isEmpty() && !IsPoland(Text(country));
    SetAccountText(n, text, !foreign);
}

void TNip1::SetSpecialStatus(int box, bool flag) {
    if (box == 3) {
        SetBox(62, 3, flag);
        return;
    }
    const bool foreignWorkshop = GetBox(62, 3);
    SetGroupBox(62, box, flag);
    SetBox(62, 3, foreignWorkshop);
}

void TNip1::SetRecordsKind(int box, bool flag) {
    SetGroupBox(78, box, flag);
}

void TNip1::SetRecordsKeeper(int box, bool flag) {
    SetGroupBox(79, box, flag);
}

void TNip1::SetAddressReason(int box, bool flag) {
    SetGroupBox(110, box, flag);
}

int TNip1::AttachedForms(int n) const {
    return n == 122 || n == 123 ? static_cast<int>(P(n).Raw() / Money::kScale) : 0;
}

void TNip1::SetAttachedForms(int n, int count) {
    if ((n == 122 || n == 123) && count >= 0 && count <= kMaxNumber)
        Set(n, Money::Zloty(count));
}
