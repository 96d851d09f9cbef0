#include "forms/nip3/nip3.h"

#include "app/dm.h"
#include "taxpayers/numweryf.h"

namespace {

const char *const kInvalidNip = "Nieprawidłowy NIP";

void SetRed(FieldHint &hint, const char *text) {
    hint = {kHintRed, QString::fromUtf8(text), true};
}

} // namespace

bool IsValidNipDigits(const QString &text) {
    if (IsBlankId(text))
        return true;
    const QString digits = StripSeparators(text);
    if (digits.size() != 10)
        return false;
    for (const QChar c : digits)
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    return !digits.left(3).contains('0') && NipChecksumOk(digits);
}

TNip3::TNip3(TDM *dm, std::shared_ptr<TQueryCache> queries)
    : TPersonForm(Nip3Def(), dm, std::move(queries)) {
    // the address is taken and kept as typed
    rules_.addressHints = false;
    rules_.addressCompletion = false;
    rules_.birthHintCopiesPesel = false;
}

int TNip3::CountIn(const TaxpayerRow &row) const {
    return (RoleIndex() == 1 ? row.Nip3Mal : row.Nip3Pod) ? 1 : 0;
}

bool TNip3::Load(int podatId, int roleIndex) {
    TReadTransaction reading(*queries_);
    if (!BeginPersonLoad(podatId, roleIndex))
        return false;
    if (ReadFormRow()) {
        // the identifiers of the row as if typed
        SetPesel(Text(8));
        SetAccount(Text(56));
        SetNip(63, Text(63));
    } else {
        NewFormDefaults();
    }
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

void TNip3::SetNip(int n, const QString &text) {
    if (n == 1)
        SetNIP(kRolePodatnik, text);
    else if (n == 63 || n == 67)
        Text(n) = text;
    else
        return;
    RefreshDigitNipHint(63);
    RefreshDigitNipHint(67);
}

void TNip3::RefreshDigitNipHint(int n) {
    ResetHint(n);
    if (!IsValidNipDigits(Text(n)))
        SetHint(n, kHintRed, QString::fromUtf8(kInvalidNip));
}

void TNip3::SetPesel(const QString &pesel) {
    Text(8) = pesel;
    UpdatePeselHints();
}

void TNip3::SetBirthDate(const QDate &date) {
    SetDataUr(kRolePodatnik, date);
    UpdatePeselHints();
}

void TNip3::SetSex(int box, bool flag) {
    if (GetBox(16, box) == flag)
        return;
    SetBox(16, box, flag);
    UpdatePeselHints();
}

void TNip3::SetAccount(const QString &text) {
    Text(56) = text;
    ResetHint(56);
    if (!IsValidAccount(text))
        SetHint(56, kHintRed, QString::fromUtf8("Nieprawidłowy numer rachunku bankowego"));
}

void TNip3::SetPurpose(int box, bool flag) {
    SetGroupBox(4, box, flag);
}

void TNip3::SetOfficeChange(int box, bool flag) {
    SetGroupBox(6, box, flag);
}

void TNip3::SetGroupBox(int n, int box, bool flag) {
    if (GetBox(n, box) != flag)
        SetBox(n, box, flag);
}

bool TNip3::PeselSexDiffers() const {
    const bool male = PeselIsMale(Pesel());
    return (!male && GetBox(16, 2)) || (male && GetBox(16, 1));
}

void TNip3::UpdatePeselHints() {
    FieldHint &birth = Osoba(kRolePodatnik).HintDataUr;
    ResetHint(8);
    ResetFieldHint(birth);
    const QString &pesel = Pesel();
    if (!IsValidPesel(pesel)) {
        SetHint(8, kHintRed, QString::fromUtf8("Nieprawidłowy PESEL"));
        return;
    }
    if (IsBlankId(pesel))
        return;
    if (BirthDate().isValid() && !PeselMatchesBirthDate(pesel, BirthDate())) {
        SetHint(8, kHintRed, QString::fromUtf8("Niezgodność PESEL - data urodzenia"));
        SetRed(birth, "Niezgodność PESEL - data urodzenia");
    }
    if (PeselSexDiffers())
        SetHint(8, kHintRed, QString::fromUtf8("Niezgodność PESEL - płeć"));
}

QString TNip3::Caption() const {
    const TOsoba &o = Osoba(kRolePodatnik);
    return "NIP-3 - " + o.Imie.trimmed() + " " + o.Nazwisko.trimmed();
}
