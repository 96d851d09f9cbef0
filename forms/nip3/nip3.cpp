#include "forms/nip3/nip3.h"

#include "app/dm.h"

TNip3::TNip3(TDM *dm, std::shared_ptr<TQueryCache> queries)
    : TIdentificationForm(Nip3Def(), dm, std::move(queries), {63, 67}, {35, 48}) {}

int TNip3::CountIn(const TaxpayerRow &row) const {
    return (RoleIndex() == 1 ? row.Nip3Mal : row.Nip3Pod) ? 1 : 0;
}

bool TNip3::Load(int podatId, int roleIndex) {
    TReadTransaction reading(*queries_);
    if (!BeginPersonLoad(podatId, roleIndex))
        return false;
    if (ReadFormRow()) {
        // the identifiers of the row as if typed
        SetAccount(Text(56));
        SetNip(63, Text(63));
    } else {
        NewFormDefaults();
    }
    TakeRegisterPesel();
    NormalizePostalCodes();
    UpdatePeselHints();
    return true;
}

// An update, the sex of an unambiguous first name, Poland for an address in a
// voivodeship and today as the date of filling.
void TNip3::NewFormDefaults() {
    SetPurpose(2, true);
    const QString &name = Osoba(kRolePodatnik).Imie;
    const bool female = dm_.IsFemaleFirstName(name);
    const bool male = dm_.IsMaleFirstName(name);
    if (female != male)
        SetSex(female ? 1 : 2, true);
    TOsoba &o = Osoba(kRolePodatnik);
    if (IsVoivodeship(o.Wojew) && o.Kraj.trimmed().isEmpty())
        o.Kraj = "Polska";
    SetDate(58, QDate());
    if (!GetDate(65).isValid())
        SetDate(65, QDate::currentDate());
}

void TNip3::SetAccount(const QString &text) {
    SetAccountText(56, text, true);
}
