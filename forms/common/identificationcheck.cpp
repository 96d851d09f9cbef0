// The findings that the identification forms share, in the order of the form.
#include "forms/common/identificationform.h"
#include "taxpayers/numweryf.h"

namespace {

// The texts of an empty address of the residence's pattern: 27 to 32, 34, 35.
struct AddressText {
    int offset;
    const char *missing;
};
constexpr AddressText kAddressTexts[] = {
    {0, "Nazwa kraju nie podana"},        {1, "Nazwa województwa nie podana"},
    {2, "Nazwa powiatu nie podana"},      {3, "Nazwa gminy nie podana"},
    {4, "Nazwa ulicy nie podana"},        {5, "Numer domu nie podany"},
    {7, "Nazwa miejscowości nie podana"}, {8, "Kod pocztowy nie podany"},
};
constexpr int kPostalCode = 8;

// The texts of part B.1 that must not be empty.
struct Required {
    int n;
    const char *missing;
};
constexpr Required kDocuments[] = {
    {18, "Rodzaj dokumentu stwierdzającego tożsamość nie podany"},
    {19, "Seria i numer dokumentu stwierdzającego tożsamość nie podany"},
    {20, "Obywatelstwo nie podane"},
};

} // namespace

void TIdentificationForm::Require(int n, bool missing, const char *text) {
    if (missing)
        AddError(n, QString::fromUtf8(text));
}

void TIdentificationForm::CheckPurpose(const char *nipMissing, const char *nipInvalid) {
    const QString &nip = Nip();
    Require(1, GetBox(4, 2) && IsBlankId(nip), nipMissing);
    Require(1, !IsBlankId(nip) && !IsValidNip(nip), nipInvalid);
    Require(4, !GetBox(4, 1) && !GetBox(4, 2), "Przeznaczenie formularza nie podane");
    Require(5, Text(5).isEmpty(), "Naczelnik urzędu skarbowego nie podany");
    Require(6, GetBox(4, 1) && (GetBox(6, 1) || GetBox(6, 2)),
            "Poz. 6 należy wypełnić tylko w przypadku zgłoszenia aktualizacyjnego");
    Require(7, !GetBox(6, 2) && !Text(7).trimmed().isEmpty(),
            "Poz.7 należy wypełnić tylko w przypadku zaznaczenia w poz. 6 kwadratu nr 2");
    Require(7, !Text(5).isEmpty() && Text(7) == Text(5),
            "Naczelnik urzędu skarbowego w poz. 5 i 7 jest taki sam");
}

void TIdentificationForm::CheckPesel() {
    const QString &pesel = Pesel();
    const bool given = !IsBlankId(pesel) && IsValidPesel(pesel);
    Require(8, IsBlankId(pesel), "PESEL nie podany");
    Require(8, !IsValidPesel(pesel), "Nieprawidłowy PESEL");
    Require(8, given && BirthDate().isValid() && !PeselMatchesBirthDate(pesel, BirthDate()),
            "Niezgodność PESEL - data urodzenia");
    Require(8, given && PeselSexDiffers(), "Niezgodność PESEL - płeć");
}

void TIdentificationForm::CheckBirthAndDocuments() {
    Require(14, !BirthDate().isValid(), "Data urodzenia nie podana");
    Require(15, Text(15).isEmpty(), "Miejsce urodzenia nie podane");
    Require(16, !GetBox(16, 1) && !GetBox(16, 2), "Płeć nie podana");
    Require(17, GetBox(16, 1) && Text(17).isEmpty(), "Nazwisko rodowe nie podane");
    for (const Required &r : kDocuments)
        Require(r.n, Text(r.n).isEmpty(), r.missing);
}

void TIdentificationForm::CheckForeignIdsAndResidence() {
    CheckForeignId(22, 23);
    CheckForeignId(24, 25);
    Require(26, !GetDate(26).isValid(), "Data zamieszkania nie podana");
    CheckAddress(27, true);
}

void TIdentificationForm::CheckForeignId(int country, int number) {
    if (Text(country).isEmpty() && Text(number).isEmpty())
        return;
    Require(country, Text(country).isEmpty(), "Nazwa kraju nie podana");
    Require(country, Text(country).trimmed().toUpper() == "POLSKA", "Należy podać inny kraj");
    Require(number, Text(number).isEmpty(), "Numer nie podany");
}

// The residence address (27, the taxpayer row's) or one of the form's own.
void TIdentificationForm::CheckAddress(int first, bool applies, bool postalCode) {
    if (!applies)
        return;
    for (const AddressText &a : kAddressTexts) {
        if (a.offset == kPostalCode && !postalCode)
            continue;
        const int n = first + a.offset;
        const QString text =
            first == 27 ? Osoba(kRolePodatnik).Text(Def().Find(n)->field) : Text(n);
        Require(n, text.isEmpty(), a.missing);
    }
}

bool TIdentificationForm::AccountStarted(int country, int resignation) const {
    bool started = resignation > 0 && GetBox(resignation, 0);
    for (int n = country; n <= country + 3; ++n)
        started = started || !Text(n).trimmed().isEmpty();
    return started;
}

void TIdentificationForm::CheckAccount(int country, bool applies) {
    if (!applies)
        return;
    const int bank = country + 1, holder = country + 2, number = country + 3;
    Require(bank, Text(bank).isEmpty(), "Nazwa banku nie podana");
    Require(holder, Text(holder).isEmpty(), "Posiadacz rachunku nie podany");
    Require(number, Text(number).isEmpty(), "Numer rachunku nie podany");
    Require(number, !IsValidAccount(Text(number)), "Nieprawidłowy numer rachunku");
}
