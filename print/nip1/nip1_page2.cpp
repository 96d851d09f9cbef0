// The second page of NIP-1 (4): the registered address (B.4), contact (B.5)
// and the personal account (B.6) as on NIP-3, then the business: its start,
// REGON, kind and status (C.1) and the account for tax refunds (C.2).
#include "forms/nip1/nip1.h"
#include "print/common/identpages.h"
#include "print/common/pagefill.h"
#include "print/nip1/nip1pages.h"

using namespace fieldtable;
using namespace identpages;

namespace {

// Boxes 1 and 2 on the upper row, box 3 below.
constexpr Square kStatus[] = {{1, 4.0, "1. prowadzi zakład pracy chronionej", 19, 4.5},
                              {2, 92.0, "2. nie prowadzi zakładu pracy chronionej", 20, 4.5},
                              {3, 4.0,
                               "3. prowadzi zagraniczne przedsiębiorstwo drobnej "
                               "wytwórczości",
                               21}};

constexpr double kC1 = kContactBottom + 12.2, kMemo = 16.0, kC2 = kC1 + kRow + kMemo + 12.6 + 6.0;

const Field kFields[] = {
    {58, Kind::Date, kL1, kC1, kThird, kRow, "Data rozpoczęcia działalności"},
    {59, Kind::Comb, kL2, kC1, kThird, kRow, "Numer identyfikacyjny REGON", 9},
    {61, Kind::Text, kL3, kC1, kThird, kRow, "Kod PKD przeważającej działalności"},
    {60, Kind::Memo, kL1, kC1 + kRow, kAcross, kMemo,
     "Rodzaj przeważającej działalności gospodarczej"},
    {62, Kind::Squares, kL1, kC1 + kRow + kMemo, kAcross, 12.6,
     "Status szczególny (zaznaczyć właściwe kwadraty):", 0, kStatus},
    {63, Kind::Text, kL1, kC2, kThird, kRow, "Kraj siedziby banku"},
    {64, Kind::Text, kL2, kC2, 2 * kThird, kRow, "Pełna nazwa banku"},
    {65, Kind::Text, kL1, kC2 + kRow, kAcross, kRow, "Posiadacz rachunku"},
    {66, Kind::Text, kL1, kC2 + 2 * kRow, kAcross, kRow, "Numer rachunku"},
    {67, Kind::Text, kL1, kC2 + 3 * kRow, kAcross, kRow,
     "Numer rachunku podany poprzednio (wypełnić tylko w przypadku zmiany rachunku)"},
};

const Heading kHeadings[] = {
    {kC1 - 11.0, "C. INFORMACJE O PROWADZONEJ DZIAŁALNOŚCI GOSPODARCZEJ", true},
    {kC1 - 5.0, "C.1. INFORMACJE OGÓLNE", false},
    {kC2 - 5.0, "C.2. RACHUNEK DO ZWROTU PODATKU", false},
};

const Strip kStrips[] = {{kC1, kC1 + kRow + kMemo + 12.6}, {kC2, kC2 + 4 * kRow}};

} // namespace

namespace nip1layout {
std::span<const Field> Page2Fields() {
    static const std::vector<Field> fields = Joined(RegisteredAndContactFields(), kFields);
    return fields;
}
} // namespace nip1layout

TNip1_2Prev::TNip1_2Prev(const TNip1 &model) : TNip1Page(model, 2) {
    AddRegisteredAndContact(*this);
    AddHeadings(*this, kHeadings);
    AddStrips(*this, kStrips);
    AddFields(*this, kFields);
    pagefill::PitFooter(*this, 151.9, 270.7, fmNip1, "4", 2);
}
