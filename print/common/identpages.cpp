#include "print/common/identpages.h"

#include "forms/common/identificationform.h"
#include "print/common/pagefill.h"

using namespace fieldtable;
using namespace pagefill;

namespace identpages {

namespace {

constexpr Square kPurpose[] = {{1, 60.0, "1. zgłoszenie identyfikacyjne", 1},
                               {2, 115.0, "2. zgłoszenie aktualizacyjne", 2}};
constexpr Square kOfficeChange[] = {{1, 120.0, "1. nie", 3}, {2, 150.0, "2. tak", 4}};
constexpr Square kSex[] = {{1, 4.0, "1. kobieta", 5}, {2, 30.0, "2. mężczyzna", 6}};
constexpr Square kChanged[] = {{8, 6.0, "8", 7},      {9, 20.5, "9", 8},     {10, 35.0, "10", 9},
                               {11, 49.5, "11", 10},  {12, 64.0, "12", 11},  {13, 78.5, "13", 12},
                               {14, 93.0, "14", 13},  {15, 107.5, "15", 14}, {17, 122.0, "17", 15},
                               {18, 136.5, "18", 16}, {19, 151.0, "19", 17}, {20, 165.5, "20", 18}};

constexpr double kA = 53.0, kB1 = 98.5, kB2 = 167.6, kB3 = 190.3;

const Field kPerson[] = {
    {1, Kind::Nip, 0.0, 8.2, 63.0, 9.0, "Numer Identyfikacji Podatkowej"},
    {2, Kind::Office, 62.7, 8.2, 78.7, 9.0, "Nr dokumentu"},
    {3, Kind::Office, 141.4, 8.2, 48.7, 9.0, "Status"},
    {4, Kind::Squares, kL1, kA, kAcross, 8.0,
     "Cel złożenia formularza (zaznaczyć właściwy kwadrat):", 0, kPurpose},
    {5, Kind::Text, kL1, kA + 8.0, kAcross, 9.0,
     "Naczelnik urzędu skarbowego, do którego adresowane jest zgłoszenie"},
    {6, Kind::Squares, kL1, kA + 17.0, kAcross, 8.0,
     "Zmiana naczelnika urzędu skarbowego (dotyczy tylko zgłoszenia aktualizacyjnego):", 0,
     kOfficeChange},
    {7, Kind::Text, kL1, kA + 25.0, kAcross, 9.0,
     "Naczelnik urzędu skarbowego poprzednio właściwy"},
    {8, Kind::Comb, kL1, kB1, kHalf, kRow, "Numer PESEL", 11},
    {9, Kind::Text, kR2, kB1, kHalf, kRow, "Nazwisko"},
    {10, Kind::Text, kL1, kB1 + kRow, kThird, kRow, "Pierwsze imię"},
    {11, Kind::Text, kL2, kB1 + kRow, kThird, kRow, "Drugie imię"},
    {12, Kind::Text, kL3, kB1 + kRow, kThird, kRow, "Imię ojca"},
    {13, Kind::Text, kL1, kB1 + 2 * kRow, kThird, kRow, "Imię matki"},
    {14, Kind::Date, kL2, kB1 + 2 * kRow, kThird, kRow, "Data urodzenia"},
    {15, Kind::Text, kL3, kB1 + 2 * kRow, kThird, kRow, "Miejsce urodzenia"},
    {16, Kind::Squares, kL1, kB1 + 3 * kRow, kThird, kRow, "Płeć (zaznaczyć właściwy kwadrat):", 0,
     kSex},
    {17, Kind::Text, kL2, kB1 + 3 * kRow, 2 * kThird, kRow, "Nazwisko rodowe"},
    {18, Kind::Text, kL1, kB1 + 4 * kRow, kHalf, kRow,
     "Rodzaj dokumentu stwierdzającego tożsamość"},
    {19, Kind::Text, kR2, kB1 + 4 * kRow, kHalf, kRow,
     "Seria i numer dokumentu stwierdzającego tożsamość"},
    {20, Kind::Text, kL1, kB1 + 5 * kRow, kAcross, kRow, "Obywatelstwo"},
    {21, Kind::Squares, kL1, kB1 + 6 * kRow, kAcross, 12.0,
     "Zmiana danych w pozycjach (zaznaczyć kwadraty pozycji, których dane uległy zmianie; "
     "dotyczy tylko zgłoszenia aktualizacyjnego):",
     0, kChanged},
    {22, Kind::Text, kL1, kB2, kThird, kRow, "Kraj wydania numeru"},
    {23, Kind::Text, kL2, kB2, 2 * kThird, kRow, "Zagraniczny numer identyfikacyjny"},
    {24, Kind::Text, kL1, kB2 + kRow, kThird, kRow, "Kraj wydania numeru"},
    {25, Kind::Text, kL2, kB2 + kRow, 2 * kThird, kRow, "Zagraniczny numer identyfikacyjny"},
    {26, Kind::Date, kL1, kB3, kThird, kRow, "Data zamieszkania"},
    {27, Kind::Text, kL2, kB3, kThird, kRow, "Kraj"},
    {28, Kind::Text, kL3, kB3, kThird, kRow, "Województwo"},
    {29, Kind::Text, kL1, kB3 + kRow, kThird, kRow, "Powiat"},
    {30, Kind::Text, kL2, kB3 + kRow, kThird, kRow, "Gmina"},
    {31, Kind::Text, kL3, kB3 + kRow, kThird, kRow, "Ulica"},
    {32, Kind::Text, kL1, kB3 + 2 * kRow, kThird / 2, kRow, "Nr domu"},
    {33, Kind::Text, kL1 + kThird / 2, kB3 + 2 * kRow, kThird / 2, kRow, "Nr lokalu"},
    {34, Kind::Text, kL2, kB3 + 2 * kRow, kThird, kRow, "Miejscowość"},
    {35, Kind::Comb, kL3, kB3 + 2 * kRow, kThird / 2, kRow, "Kod pocztowy", 6},
    {36, Kind::Text, kL3 + kThird / 2, kB3 + 2 * kRow, kThird / 2, kRow, "Poczta"},
};

const Heading kPersonHeadings[] = {
    {kA - 6.0, "A. MIEJSCE I CEL SKŁADANIA ZGŁOSZENIA", true},
    {kB1 - 11.0, "B. DANE IDENTYFIKACYJNE", true},
    {kB1 - 5.0, "B.1. DANE OSOBOWE", false},
    {kB2 - 5.0, "B.2. ZAGRANICZNE NUMERY IDENTYFIKACYJNE", false},
    {kB3 - 5.0, "B.3. ADRES ZAMIESZKANIA", false},
};

const Strip kPersonStrips[] = {
    {kA, kA + 34.0}, {kB1, kB1 + 6 * kRow + 12.0}, {kB2, kB2 + 2 * kRow}, {kB3, kB3 + 3 * kRow}};

// A position of one square keys its correction by its own number.
constexpr Square kNoAddress[] = {{0, 85.0, "", 0}};
constexpr Square kToRegistered[] = {{0, 85.0, "", 0}};
constexpr Square kResigned[] = {{0, 38.0, "", 0}};

constexpr double kB4 = 5.0, kB5 = 44.9, kB6 = 59.0;

const Field kContact[] = {
    {37, Kind::Squares, kL1, kB4, kHalf, kRow, "Brak adresu zameldowania", 0, kNoAddress},
    {38, Kind::Squares, kR2, kB4, kHalf, kRow, "Adres do korespondencji jest adresem zameldowania",
     0, kToRegistered},
    {39, Kind::Date, kL1, kB4 + kRow, kThird, kRow, "Data zameldowania"},
    {40, Kind::Text, kL2, kB4 + kRow, kThird, kRow, "Kraj"},
    {41, Kind::Text, kL3, kB4 + kRow, kThird, kRow, "Województwo"},
    {42, Kind::Text, kL1, kB4 + 2 * kRow, kThird, kRow, "Powiat"},
    {43, Kind::Text, kL2, kB4 + 2 * kRow, kThird, kRow, "Gmina"},
    {44, Kind::Text, kL3, kB4 + 2 * kRow, kThird, kRow, "Ulica"},
    {45, Kind::Text, kL1, kB4 + 3 * kRow, kThird / 2, kRow, "Nr domu"},
    {46, Kind::Text, kL1 + kThird / 2, kB4 + 3 * kRow, kThird / 2, kRow, "Nr lokalu"},
    {47, Kind::Text, kL2, kB4 + 3 * kRow, kThird, kRow, "Miejscowość"},
    {48, Kind::Comb, kL3, kB4 + 3 * kRow, kThird / 2, kRow, "Kod pocztowy", 6},
    {49, Kind::Text, kL3 + kThird / 2, kB4 + 3 * kRow, kThird / 2, kRow, "Poczta"},
    {50, Kind::Text, kL1, kB5, kThird, kRow, "Telefon"},
    {51, Kind::Text, kL2, kB5, kThird, kRow, "Faks"},
    {52, Kind::Text, kL3, kB5, kThird, kRow, "E-mail"},
    {53, Kind::Text, kL1, kB6, kThird, kRow, "Kraj siedziby banku"},
    {54, Kind::Text, kL2, kB6, 2 * kThird, kRow, "Pełna nazwa banku"},
    {55, Kind::Text, kL1, kB6 + kRow, kAcross, kRow, "Posiadacz rachunku"},
    {56, Kind::Text, kL1, kB6 + 2 * kRow, 140.0, kRow, "Numer rachunku"},
    {57, Kind::Squares, 147.1, kB6 + 2 * kRow, 43.0, kRow, "Rezygnacja z rachunku", 0, kResigned},
};

const Heading kContactHeadings[] = {
    {kB4 - 5.0, "B.4. ADRES ZAMELDOWANIA", false},
    {kB5 - 5.0, "B.5. DANE KONTAKTOWE", false},
    {kB6 - 5.0, "B.6. RACHUNEK OSOBISTY", false},
};

const Strip kContactStrips[] = {{kB4, kB4 + 4 * kRow}, {kB5, kB5 + kRow}, {kB6, kB6 + 3 * kRow}};

void AddHead(TPitPage &page, const QString &symbol, const QString &subtitle, const QString &filer) {
    FormHead(page);
    FormTitle(page, symbol,
              QString::fromUtf8("ZGŁOSZENIE IDENTYFIKACYJNE / ZGŁOSZENIE AKTUALIZACYJNE"));
    Label(page, 42, 26.5, 148, 6, subtitle, 8, true, false);
    page.AddFrame({0, 33.5, kBandWidth, 13.5, true});
    Label(page, 2.0, 34.0, 28, 5, "Podstawa prawna:", 7, true);
    Label(page, 30.0, 34.0, 158, 5,
          QString::fromUtf8("Ustawa z dnia 13 października 1995 r. o zasadach ewidencji i "
                            "identyfikacji podatników i płatników (Dz. U. z 2004 r. Nr 269, poz. "
                            "2681, z późn. zm.)."),
          6.5);
    Label(page, 2.0, 39.5, 28, 5, QString::fromUtf8("Składający:"), 7, true);
    Label(page, 30.0, 39.5, 158, 7, filer, 6.5);
}

} // namespace

void AddPersonPage(TPitPage &page, const QString &symbol, const QString &subtitle,
                   const QString &filer) {
    AddHead(page, symbol, subtitle, filer);
    AddHeadings(page, kPersonHeadings);
    AddStrips(page, kPersonStrips);
    AddFields(page, kPerson);
}

std::span<const Field> PersonFields() {
    return kPerson;
}

void AddRegisteredAndContact(TPitPage &page) {
    AddHeadings(page, kContactHeadings);
    AddStrips(page, kContactStrips);
    AddFields(page, kContact);
}

std::span<const Field> RegisteredAndContactFields() {
    return kContact;
}

fieldtable::Values Values(const TIdentificationForm &m) {
    return {[&m](int n) -> QString {
                const TOsoba &o = m.Osoba(kRolePodatnik);
                switch (n) {
                case 1:
                    return o.NIP;
                case 9:
                    return o.Nazwisko;
                case 10:
                    return o.Imie;
                default:
                    break;
                }
                const QString address[] = {o.Kraj,    o.Wojew, o.Powiat, o.Gmina,    o.Ulica,
                                           o.Posesja, o.Lokal, o.Miasto, o.KodPoczt, o.Poczta};
                if (n >= 27 && n <= 36)
                    return address[n - 27];
                return m.Text(n);
            },
            [&m](int n) { return n == 14 ? m.BirthDate() : m.GetDate(n); },
            [&m](int n, int box) { return m.GetBox(n, box); }};
}

} // namespace identpages
