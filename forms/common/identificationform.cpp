#include "forms/common/identificationform.h"

#include "app/dm.h"
#include "taxpayers/numweryf.h"

#include <algorithm>

namespace {

void SetRed(FieldHint &hint, const char *text) {
    hint = {kHintRed, QString::fromUtf8(text), true};
}

} // namespace

TIdentificationForm::TIdentificationForm(const FormDef &def, TDM *dm,
                                         std::shared_ptr<TQueryCache> queries,
                                         std::vector<int> digitNips, std::vector<int> postalCodes)
    : TPersonForm(def, dm, std::move(queries)), digitNips_(std::move(digitNips)),
      postalCodes_(std::move(postalCodes)) {
    // the address is taken and kept as typed
    rules_.addressHints = false;
    rules_.addressCompletion = false;
    rules_.birthHintCopiesPesel = false;
}

bool TIdentificationForm::IsDigitNip(int n) const {
    return std::find(digitNips_.begin(), digitNips_.end(), n) != digitNips_.end();
}

void TIdentificationForm::SetNip(int n, const QString &text) {
    if (n == 1)
        SetNIP(kRolePodatnik, text);
    else if (IsDigitNip(n))
        Text(n) = text;
    else
        return;
    RefreshDigitNipHints();
}

void TIdentificationForm::RefreshDigitNipHints() {
    for (int n : digitNips_) {
        ResetHint(n);
        if (!IsValidNipAnyGrouping(Text(n)))
            SetHint(n, kHintRed, QString::fromUtf8("Nieprawidłowy NIP"));
    }
}

void TIdentificationForm::SetPesel(const QString &pesel) {
    Text(8) = pesel;
    Osoba(kRolePodatnik).Pesel = pesel;
    UpdatePeselHints();
}

void TIdentificationForm::TakeRegisterPesel() {
    const QString &registered = Taxpayer().Osoby[PersonIndex()].Pesel;
    SetPesel(IsBlankId(registered) ? Text(8) : registered);
}

// The residence's postal code is the register's field; the others the form's texts.
void TIdentificationForm::NormalizePostalCodes() {
    const int residence = Def().IdentityPosition(kRolePodatnik, IdField::KodPoczt);
    for (int n : postalCodes_) {
        QString &code = n == residence ? Osoba(kRolePodatnik).KodPoczt : Text(n);
        code = NormalizePostalCode(code);
    }
}

bool TIdentificationForm::IsPostalCode(int n) const {
    return std::find(postalCodes_.begin(), postalCodes_.end(), n) != postalCodes_.end();
}

void TIdentificationForm::SetBirthDate(const QDate &date) {
    SetDataUr(kRolePodatnik, date);
    UpdatePeselHints();
}

void TIdentificationForm::SetSex(int box, bool flag) {
    if (GetBox(16, box) == flag)
        return;
    SetBox(16, box, flag);
    UpdatePeselHints();
}

void TIdentificationForm::SetPurpose(int box, bool flag) {
    SetGroupBox(4, box, flag);
}

void TIdentificationForm::SetOfficeChange(int box, bool flag) {
    SetGroupBox(6, box, flag);
}

void TIdentificationForm::SetGroupBox(int n, int box, bool flag) {
    if (GetBox(n, box) != flag)
        SetBox(n, box, flag);
}

// An account is kept without its blanks and dashes: a number typed in groups
// of four fits its column.
void TIdentificationForm::SetAccountText(int n, const QString &text, bool tested) {
    Text(n) = QString(text).remove(' ').remove('-');
    ResetHint(n);
    if (tested && !IsValidAccount(text))
        SetHint(n, kHintRed, QString::fromUtf8("Nieprawidłowy numer rachunku bankowego"));
}

bool TIdentificationForm::PeselSexDiffers() const {
    const bool male = PeselIsMale(Pesel());
    return (!male && GetBox(16, 2)) || (male && GetBox(16, 1));
}

void TIdentificationForm::UpdatePeselHints() {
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

QString TIdentificationForm::Caption() const {
    const TOsoba &o = Osoba(kRolePodatnik);
    return Def().Symbol() + " - " + o.Imie.trimmed() + " " + o.Nazwisko.trimmed();
}
