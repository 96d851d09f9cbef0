// The second page of NIP-3 (4): the registered address (B.4), contact (B.5),
// the personal account (B.6), the end of the business (C), the attachments
// (D), the signature (E), the body passing the form on (F) and the office's
// annotations (G).
#include "forms/nip3/nip3.h"
#include "print/common/identpages.h"
#include "print/common/pagefill.h"
#include "print/nip3/nip3pages.h"

using namespace fieldtable;
using namespace pagefill;

namespace {

using identpages::kHalf, identpages::kL1, identpages::kR2, identpages::kRow, identpages::kThird,
    identpages::kAcross;

// A position of one square keys its correction by its own number.
constexpr Square kEndDocument[] = {{0, 176.0, "", 0}};
constexpr Square kPowerOfAttorney[] = {{0, 176.0, "", 0}};

constexpr double kC = 92.0, kD = 108.0, kE = 131.0, kF = 167.2, kG = 186.2;

const Field kFields[] = {
    {58, Kind::Date, kL1, kC, kHalf, 9.0, "Data zakończenia działalności gospodarczej"},
    {59, Kind::Squares, kL1, kD, kAcross, 8.0,
     "Dokument potwierdzający zakończenie działalności gospodarczej", 0, kEndDocument},
    {60, Kind::Squares, kL1, kD + 8.0, kAcross, 8.0,
     "Pełnomocnictwo lub postanowienie sądu o ustanowieniu kuratora", 0, kPowerOfAttorney},
    {61, Kind::Text, kL1, kE, kHalf, kRow, "Imię"},
    {62, Kind::Text, kR2, kE, kHalf, kRow, "Nazwisko"},
    {64, Kind::Text, kL1, kE + kRow, kAcross, kRow, "Adres do korespondencji"},
    {63, Kind::Comb, kL1, kE + 2 * kRow, 70.0, 12.0, "NIP osoby reprezentującej", 10},
    {65, Kind::Date, 77.1, kE + 2 * kRow, kThird, 12.0, "Data wypełnienia"},
    {66, Kind::Blank, 138.1, kE + 2 * kRow, 52.0, 12.0, "Podpis"},
    {67, Kind::Comb, kL1, kF, 70.0, 12.0, "NIP organu przekazującego", 10},
    {68, Kind::Text, 77.1, kF, 113.0, 12.0, "Pieczęć, pełna nazwa albo nazwisko i imię"},
    {69, Kind::Office, kL1, kG, kAcross, 15.0, "Uwagi urzędu skarbowego"},
    {70, Kind::Office, kL1, kG + 15.0, kHalf, 12.0, "Identyfikator przyjmującego formularz"},
    {71, Kind::Office, kR2, kG + 15.0, kHalf, 12.0, "Podpis przyjmującego formularz"},
};

const Heading kHeadings[] = {
    {kC - 6.0, "C. INFORMACJA O ZAKOŃCZENIU DZIAŁALNOŚCI GOSPODARCZEJ", true},
    {kD - 6.0, "D. INFORMACJA O ZAŁĄCZNIKACH", true},
    {kE - 6.0, "E. PODPIS SKŁADAJĄCEGO / OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO", true},
    {kF - 6.0, "F. ADNOTACJE ORGANU PRZEKAZUJĄCEGO ZGŁOSZENIE", true},
    {kG - 6.0, "G. ADNOTACJE URZĘDU SKARBOWEGO", true},
};

const Strip kStrips[] = {
    {kC, kC + 9.0}, {kD, kD + 16.0}, {kE, kE + 2 * kRow + 12.0}, {kF, kF + 12.0}, {kG, kG + 27.0}};

} // namespace

namespace nip3layout {
std::span<const Field> Page2Fields() {
    static const std::vector<Field> fields =
        Joined(identpages::RegisteredAndContactFields(), kFields);
    return fields;
}
} // namespace nip3layout

TNip3_2Prev::TNip3_2Prev(const TNip3 &model) : model_(model) {
    identpages::AddRegisteredAndContact(*this);
    AddHeadings(*this, kHeadings);
    AddStrips(*this, kStrips);
    AddFields(*this, kFields);
    PitFooter(*this, 151.9, 270.7, fmNip3, "4", 2);
}

void TNip3_2Prev::BeforePrint() {
    FillFields(*this, nip3layout::Page2Fields(), nip3layout::Values(model_));
}
