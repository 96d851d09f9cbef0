// The second page of NIP-3 (4): the registered address (B.4), contact (B.5),
// the personal account (B.6), the end of the business (C), the attachments
// (D), the signature (E), the body passing the form on (F) and the office's
// annotations (G).
#include "forms/nip3/nip3.h"
#include "print/common/pagefill.h"
#include "print/nip3/nip3pages.h"

using namespace fieldtable;
using namespace pagefill;

namespace {

constexpr double kL1 = 7.1, kL2 = 68.1, kL3 = 129.1, kThird = 61.0;
constexpr double kR2 = 98.6, kHalf = 91.5, kWhole = 183.0, kRow = 8.6;

// A position of one square keys its correction by its own number.
constexpr Square kNoAddress[] = {{0, 85.0, "", 37}};
constexpr Square kToRegistered[] = {{0, 85.0, "", 38}};
constexpr Square kResigned[] = {{0, 38.0, "", 57}};
constexpr Square kEndDocument[] = {{0, 176.0, "", 59}};
constexpr Square kPowerOfAttorney[] = {{0, 176.0, "", 60}};

constexpr double kB4 = 5.0, kB5 = 44.9, kB6 = 59.0, kC = 92.0, kD = 108.0, kE = 131.0, kF = 167.2,
                 kG = 186.2;

const Field kFields[] = {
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
    {55, Kind::Text, kL1, kB6 + kRow, kWhole, kRow, "Posiadacz rachunku"},
    {56, Kind::Text, kL1, kB6 + 2 * kRow, 140.0, kRow, "Numer rachunku"},
    {57, Kind::Squares, 147.1, kB6 + 2 * kRow, 43.0, kRow, "Rezygnacja z rachunku", 0, kResigned},
    {58, Kind::Date, kL1, kC, kHalf, 9.0, "Data zakończenia działalności gospodarczej"},
    {59, Kind::Squares, kL1, kD, kWhole, 8.0,
     "Dokument potwierdzający zakończenie działalności gospodarczej", 0, kEndDocument},
    {60, Kind::Squares, kL1, kD + 8.0, kWhole, 8.0,
     "Pełnomocnictwo lub postanowienie sądu o ustanowieniu kuratora", 0, kPowerOfAttorney},
    {61, Kind::Text, kL1, kE, kHalf, kRow, "Imię"},
    {62, Kind::Text, kR2, kE, kHalf, kRow, "Nazwisko"},
    {64, Kind::Text, kL1, kE + kRow, kWhole, kRow, "Adres do korespondencji"},
    {63, Kind::Comb, kL1, kE + 2 * kRow, 70.0, 12.0, "NIP osoby reprezentującej", 10},
    {65, Kind::Date, 77.1, kE + 2 * kRow, kThird, 12.0, "Data wypełnienia"},
    {66, Kind::Blank, 138.1, kE + 2 * kRow, 52.0, 12.0, "Podpis"},
    {67, Kind::Comb, kL1, kF, 70.0, 12.0, "NIP organu przekazującego", 10},
    {68, Kind::Text, 77.1, kF, 113.0, 12.0, "Pieczęć, pełna nazwa albo nazwisko i imię"},
    {69, Kind::Office, kL1, kG, kWhole, 15.0, "Uwagi urzędu skarbowego"},
    {70, Kind::Office, kL1, kG + 15.0, kHalf, 12.0, "Identyfikator przyjmującego formularz"},
    {71, Kind::Office, kR2, kG + 15.0, kHalf, 12.0, "Podpis przyjmującego formularz"},
};

const Heading kHeadings[] = {
    {kB4 - 5.0, "B.4. ADRES ZAMELDOWANIA", false},
    {kB5 - 5.0, "B.5. DANE KONTAKTOWE", false},
    {kB6 - 5.0, "B.6. RACHUNEK OSOBISTY", false},
    {kC - 6.0, "C. INFORMACJA O ZAKOŃCZENIU DZIAŁALNOŚCI GOSPODARCZEJ", true},
    {kD - 6.0, "D. INFORMACJA O ZAŁĄCZNIKACH", true},
    {kE - 6.0, "E. PODPIS SKŁADAJĄCEGO / OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO", true},
    {kF - 6.0, "F. ADNOTACJE ORGANU PRZEKAZUJĄCEGO ZGŁOSZENIE", true},
    {kG - 6.0, "G. ADNOTACJE URZĘDU SKARBOWEGO", true},
};

const Strip kStrips[] = {{kB4, kB4 + 4 * kRow}, {kB5, kB5 + kRow}, {kB6, kB6 + 3 * kRow},
                         {kC, kC + 9.0},        {kD, kD + 16.0},   {kE, kE + 2 * kRow + 12.0},
                         {kF, kF + 12.0},       {kG, kG + 27.0}};

} // namespace

namespace nip3layout {
std::span<const Field> Page2Fields() {
    return kFields;
}
} // namespace nip3layout

TNip3_2Prev::TNip3_2Prev(const TNip3 &model) : model_(model) {
    AddHeadings(*this, kHeadings);
    AddStrips(*this, kStrips);
    AddFields(*this, kFields);
    PitFooter(*this, 151.9, 270.7, fmNip3, "4", 2);
}

void TNip3_2Prev::BeforePrint() {
    FillFields(*this, kFields, nip3layout::Values(model_), nip3layout::AsStored());
}
