// The first page of NIP-3 (4): the head, the purpose and the office (part A),
// the person (B.1), foreign identification numbers (B.2) and the residence
// address (B.3).
#include "forms/nip3/nip3.h"
#include "print/common/pagefill.h"
#include "print/nip3/nip3pages.h"

using namespace fieldtable;
using namespace pagefill;

namespace {

// The thirds and halves of a row of the band right of the shaded strip.
constexpr double kL1 = 7.1, kL2 = 68.1, kL3 = 129.1, kThird = 61.0;
constexpr double kR2 = 98.6, kHalf = 91.5, kWhole = 183.0, kRow = 8.6;

// The squares of 4, 6, 16 and 21 have numbers of their own for their corrections.
constexpr Square kPurpose[] = {{1, 60.0, "1. zgłoszenie identyfikacyjne", 101},
                               {2, 115.0, "2. zgłoszenie aktualizacyjne", 102}};
constexpr Square kOfficeChange[] = {{1, 120.0, "1. nie", 103}, {2, 150.0, "2. tak", 104}};
constexpr Square kSex[] = {{1, 4.0, "1. kobieta", 105}, {2, 30.0, "2. mężczyzna", 106}};
constexpr Square kChanged[] = {
    {8, 6.0, "8", 107},     {9, 20.5, "9", 108},    {10, 35.0, "10", 109},  {11, 49.5, "11", 110},
    {12, 64.0, "12", 111},  {13, 78.5, "13", 112},  {14, 93.0, "14", 113},  {15, 107.5, "15", 114},
    {17, 122.0, "17", 115}, {18, 136.5, "18", 116}, {19, 151.0, "19", 117}, {20, 165.5, "20", 118}};

constexpr double kA = 53.0, kB1 = 98.5, kB2 = 167.6, kB3 = 190.3;

const Field kFields[] = {
    {1, Kind::Nip, 0.0, 8.2, 63.0, 9.0, "Numer Identyfikacji Podatkowej"},
    {2, Kind::Office, 62.7, 8.2, 78.7, 9.0, "Nr dokumentu"},
    {3, Kind::Office, 141.4, 8.2, 48.7, 9.0, "Status"},
    {4, Kind::Squares, kL1, kA, kWhole, 8.0,
     "Cel złożenia formularza (zaznaczyć właściwy kwadrat):", 0, kPurpose},
    {5, Kind::Text, kL1, kA + 8.0, kWhole, 9.0,
     "Naczelnik urzędu skarbowego, do którego adresowane jest zgłoszenie"},
    {6, Kind::Squares, kL1, kA + 17.0, kWhole, 8.0,
     "Zmiana naczelnika urzędu skarbowego (dotyczy tylko zgłoszenia aktualizacyjnego):", 0,
     kOfficeChange},
    {7, Kind::Text, kL1, kA + 25.0, kWhole, 9.0, "Naczelnik urzędu skarbowego poprzednio właściwy"},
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
    {20, Kind::Text, kL1, kB1 + 5 * kRow, kWhole, kRow, "Obywatelstwo"},
    {21, Kind::Squares, kL1, kB1 + 6 * kRow, kWhole, 12.0,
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

const Heading kHeadings[] = {
    {kA - 6.0, "A. MIEJSCE I CEL SKŁADANIA ZGŁOSZENIA", true},
    {kB1 - 11.0, "B. DANE IDENTYFIKACYJNE", true},
    {kB1 - 5.0, "B.1. DANE OSOBOWE", false},
    {kB2 - 5.0, "B.2. ZAGRANICZNE NUMERY IDENTYFIKACYJNE", false},
    {kB3 - 5.0, "B.3. ADRES ZAMIESZKANIA", false},
};

const Strip kStrips[] = {
    {kA, kA + 34.0}, {kB1, kB1 + 6 * kRow + 12.0}, {kB2, kB2 + 2 * kRow}, {kB3, kB3 + 3 * kRow}};

} // namespace

namespace nip3layout {
std::span<const Field> Page1Fields() {
    return kFields;
}
} // namespace nip3layout

TNip3_1Prev::TNip3_1Prev(const TNip3 &model) : model_(model) {
    AddHead();
    AddHeadings(*this, kHeadings);
    AddStrips(*this, kStrips);
    AddFields(*this, kFields);
    PitFooter(*this, 151.9, 270.7, fmNip3, "4", 1);
}

void TNip3_1Prev::AddHead() {
    FormHead(*this);
    FormTitle(*this, "NIP-3",
              QString::fromUtf8("ZGŁOSZENIE IDENTYFIKACYJNE / ZGŁOSZENIE AKTUALIZACYJNE"));
    Label(*this, 42, 26.5, 148, 6,
          QString::fromUtf8("OSOBY FIZYCZNEJ NIEPROWADZĄCEJ WE WŁASNYM IMIENIU DZIAŁALNOŚCI "
                            "GOSPODARCZEJ"),
          8, true, false);
    AddFrame({0, 33.5, kBandWidth, 13.5, true});
    Label(*this, 2.0, 34.0, 28, 5, "Podstawa prawna:", 7, true);
    Label(*this, 30.0, 34.0, 158, 5,
          QString::fromUtf8("Ustawa z dnia 13 października 1995 r. o zasadach ewidencji i "
                            "identyfikacji podatników i płatników (Dz. U. z 2004 r. Nr 269, poz. "
                            "2681, z późn. zm.)."),
          6.5);
    Label(*this, 2.0, 39.5, 28, 5, QString::fromUtf8("Składający:"), 7, true);
    Label(*this, 30.0, 39.5, 158, 7,
          QString::fromUtf8("Osoba fizyczna niewykonująca we własnym imieniu działalności "
                            "gospodarczej: wspólnik spółki cywilnej, jawnej lub partnerskiej, "
                            "płatnik podatków lub składek niebędący podatnikiem, albo osoba "
                            "kończąca działalność gospodarczą."),
          6.5);
}

void TNip3_1Prev::BeforePrint() {
    FillFields(*this, kFields, nip3layout::Values(model_), nip3layout::AsStored());
}
