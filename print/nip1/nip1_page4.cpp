// The fourth page of NIP-1 (4): another place of business (C.5.2), the
// attachments (D), the signature of the person or the representative (E)
// and the office's annotations (F).
#include "forms/nip1/nip1.h"
#include "print/common/identpages.h"
#include "print/common/pagefill.h"
#include "print/nip1/nip1pages.h"

using namespace fieldtable;
using namespace identpages;

namespace {

constexpr Square kReason[] = {{1, 4.0, "1. wykonywanie działalności pod tym adresem", 28},
                              {2, 92.0, "2. zakończenie działalności pod tym adresem", 29}};
// Seven documents on five rows, the first row highest.
constexpr Square kDocuments[] = {
    {1, 4.0, "1. pełnomocnictwo", 30, 18.0},
    {2, 60.0, "2. postanowienie sądu o ustanowieniu kuratora", 31, 18.0},
    {3, 4.0, "3. wpis do ewidencji działalności gospodarczej lub rejestru", 32, 13.5},
    {4, 100.0, "4. zaświadczenie o numerze identyfikacyjnym REGON", 33, 13.5},
    {5, 4.0,
     "5. dokument potwierdzający uprawnienia do korzystania z lokalu lub nieruchomości "
     "wskazanej w części C.5.1",
     34, 9.0},
    {6, 4.0,
     "6. umowa z bankiem lub zaświadczenie dotyczące prowadzenia rachunku wskazanego w części "
     "C.2.1",
     35, 4.5},
    {7, 4.0, "7. inne", 36},
};

constexpr double kC52 = 5.0, kAddress = kC52 + 8.0, kD = kAddress + 4 * kRow + 12.0,
                 kE = kD + kRow + 26.0 + 12.0, kF = kE + 2 * kRow + 12.0 + 12.0;

const Field kPlace[] = {
    {110, Kind::Squares, kL1, kC52, kAcross, 8.0,
     "Przyczyna podania adresu (zaznaczyć właściwy kwadrat):", 0, kReason},
};

const Field kRest[] = {
    {121, Kind::Text, kL1, kAddress + 3 * kRow, kAcross, kRow,
     "Opis nietypowego miejsca prowadzenia działalności"},
    {122, Kind::Text, kL1, kD, kHalf, kRow, "Liczba dołączonych formularzy NIP-B"},
    {123, Kind::Text, kR2, kD, kHalf, kRow, "Liczba dołączonych formularzy NIP-C lub wykazów"},
    {124, Kind::Squares, kL1, kD + kRow, kAcross, 26.0,
     "Inne załączniki (zaznaczyć właściwe kwadraty):", 0, kDocuments},
    {125, Kind::Text, kL1, kE, kHalf, kRow, "Imię"},
    {126, Kind::Text, kR2, kE, kHalf, kRow, "Nazwisko"},
    {128, Kind::Text, kL1, kE + kRow, kAcross, kRow, "Adres do korespondencji"},
    {127, Kind::Comb, kL1, kE + 2 * kRow, 70.0, 12.0, "NIP pełnomocnika", 10},
    {129, Kind::Date, 77.1, kE + 2 * kRow, kThird, 12.0, "Data wypełnienia"},
    {130, Kind::Blank, 138.1, kE + 2 * kRow, 52.0, 12.0, "Podpis"},
    {131, Kind::Office, kL1, kF, kAcross, 15.0, "Uwagi urzędu skarbowego"},
    {132, Kind::Office, kL1, kF + 15.0, kHalf, 12.0, "Identyfikator przyjmującego formularz"},
    {133, Kind::Office, kR2, kF + 15.0, kHalf, 12.0, "Podpis przyjmującego formularz"},
};

std::vector<Field> AllFields() {
    return Joined(Joined(kPlace, nip1layout::Address(111, kAddress)), kRest);
}

const Heading kHeadings[] = {
    {kC52 - 5.0, "C.5.2. ADRES INNEGO MIEJSCA PROWADZENIA DZIAŁALNOŚCI GOSPODARCZEJ", false},
    {kD - 6.0, "D. INFORMACJA O ZAŁĄCZNIKACH", true},
    {kE - 6.0, "E. PODPIS SKŁADAJĄCEGO / OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO", true},
    {kF - 6.0, "F. ADNOTACJE URZĘDU SKARBOWEGO", true},
};

const Strip kStrips[] = {{kC52, kAddress + 4 * kRow},
                         {kD, kD + kRow + 26.0},
                         {kE, kE + 2 * kRow + 12.0},
                         {kF, kF + 27.0}};

} // namespace

namespace nip1layout {
std::span<const Field> Page4Fields() {
    static const std::vector<Field> fields = AllFields();
    return fields;
}
} // namespace nip1layout

TNip1_4Prev::TNip1_4Prev(const TNip1 &model) : TNip1Page(model, 4) {
    AddHeadings(*this, kHeadings);
    AddStrips(*this, kStrips);
    AddFields(*this, nip1layout::Page4Fields());
    pagefill::PitFooter(*this, 151.9, 270.7, fmNip1, "4", 4);
}
