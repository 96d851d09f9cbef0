// The findings of NIP-3, in the order of the form.
#include "app/dm.h"
#include "forms/nip3/nip3.h"
#include "taxpayers/numweryf.h"

namespace {

// The texts of an empty residence address, of 27 to 32, 34 and 35.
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

void TNip3::Require(int n, bool missing, const char *text) {
    if (missing)
        AddError(n, QString::fromUtf8(text));
}

void TNip3::CheckForm() {
    const QString &nip = Nip();
    Require(1, GetBox(4, 2) && IsBlankId(nip), "NIP podatnika nie podany");
    Require(1, !IsBlankId(nip) && !IsValidNip(nip), "Nieprawidłowy NIP podatnika");
    Require(4, !GetBox(4, 1) && !GetBox(4, 2), "Przeznaczenie formularza nie podane");
    Require(5, Text(5).isEmpty(), "Naczelnik urzędu skarbowego nie podany");
    Require(6, GetBox(4, 1) && (GetBox(6, 1) || GetBox(6, 2)),
            "Poz. 6 należy wypełnić tylko w przypadku zgłoszenia aktualizacyjnego");
    Require(7, !GetBox(6, 2) && !Text(7).trimmed().isEmpty(),
            "Poz.7 należy wypełnić tylko w przypadku zaznaczenia w poz. 6 kwadratu nr 2");
    Require(7, !Text(5).isEmpty() && Text(7) == Text(5),
            "Naczelnik urzędu skarbowego w poz. 5 i 7 jest taki sam");

    const QString &pesel = Pesel();
    const bool given = !IsBlankId(pesel) && IsValidPesel(pesel);
    Require(8, IsBlankId(pesel), "PESEL nie podany");
    Require(8, !IsValidPesel(pesel), "Nieprawidłowy PESEL");
    Require(8, given && BirthDate().isValid() && !PeselMatchesBirthDate(pesel, BirthDate()),
            "Niezgodność PESEL - data urodzenia");
    Require(8, given && PeselSexDiffers(), "Niezgodność PESEL - płeć");

    CheckName(10, Osoba(kRolePodatnik).Imie);
    Require(11, Text(11).isEmpty(), "Drugie imię nie podane");
    CheckName(11, Text(11));
    CheckParents();
    Require(14, !BirthDate().isValid(), "Data urodzenia nie podana");
    Require(15, Text(15).isEmpty(), "Miejsce urodzenia nie podane");
    Require(16, !GetBox(16, 1) && !GetBox(16, 2), "Płeć nie podana");
    Require(17, GetBox(16, 1) && Text(17).isEmpty(), "Nazwisko rodowe nie podane");
    for (const Required &r : kDocuments)
        Require(r.n, Text(r.n).isEmpty(), r.missing);
    CheckForeignId(22, 23);
    CheckForeignId(24, 25);
    Require(26, !GetDate(26).isValid(), "Data zamieszkania nie podana");
    CheckAddress(27, true);

    Require(39, GetBox(38, 0) && !GetDate(39).isValid(), "Data zameldowania nie podana");
    CheckAddress(40, GetBox(38, 0));
    CheckAccount();
    Require(61, Text(61).isEmpty(), "Imię nie podane");
    Require(62, Text(62).isEmpty(), "Nazwisko nie podane");
}

// A first name (10, or the second name at 11) against the sex ticked in 16.
void TNip3::CheckName(int n, const QString &name) {
    if (name.isEmpty())
        return;
    if (GetBox(16, 2) && dm_.IsFemaleFirstName(name))
        AddError(n, QString::fromUtf8("W poz. 16 zaznaczono płeć: mężczyzna a wprowadzono imię "
                                      "żeńskie (") +
                        name + ")");
    if (GetBox(16, 1) && dm_.IsMaleFirstName(name))
        AddError(n, QString::fromUtf8("W poz. 16 zaznaczono płeć: kobieta a wprowadzono imię "
                                      "męskie (") +
                        name + ")");
}

void TNip3::CheckParents() {
    const QString &father = Text(12);
    Require(12, father.isEmpty(), "Imię ojca nie podane");
    if (!father.isEmpty() && dm_.IsFemaleFirstName(father))
        AddError(12, QString::fromUtf8("Imię ojca - wprowadzono imię żeńskie (") +
                         father.trimmed() + ")");
    const QString &mother = Text(13);
    Require(13, mother.isEmpty(), "Imię matki nie podane");
    if (!mother.isEmpty() && dm_.IsMaleFirstName(mother))
        AddError(13, QString::fromUtf8("Imię matki - wprowadzono imię męskie (") +
                         mother.trimmed() + ")");
}

void TNip3::CheckForeignId(int country, int number) {
    if (Text(country).isEmpty() && Text(number).isEmpty())
        return;
    Require(country, Text(country).isEmpty(), "Nazwa kraju nie podana");
    Require(country, Text(country).trimmed().toUpper() == "POLSKA", "Należy podać inny kraj");
    Require(number, Text(number).isEmpty(), "Numer nie podany");
}

// The residence address (27, the taxpayer row's) or the registered one (40).
void TNip3::CheckAddress(int first, bool applies) {
    if (!applies)
        return;
    for (const AddressText &a : kAddressTexts) {
        const int n = first + a.offset;
        const QString text =
            first == 27 ? Osoba(kRolePodatnik).Text(Def().Find(n)->field) : Text(n);
        Require(n, text.isEmpty(), a.missing);
    }
}

// The personal account, once any of it is given.
void TNip3::CheckAccount() {
    bool started = GetBox(57, 0);
    for (int n = 53; n <= 56; ++n)
        started = started || !Text(n).trimmed().isEmpty();
    if (!started)
        return;
    Require(54, Text(54).isEmpty(), "Nazwa banku nie podana");
    Require(55, Text(55).isEmpty(), "Posiadacz rachunku nie podany");
    Require(56, Text(56).isEmpty(), "Numer rachunku nie podany");
    Require(56, !IsValidAccount(Text(56)), "Nieprawidłowy numer rachunku");
}
