// The third page of NIP-1 (4): the business accounts (C.2.1), the records
// (C.3), the register (C.4), the business name with the correspondence
// address (C.5) and the main place of business (C.5.1).
#include "forms/nip1/nip1.h"
#include "print/common/identpages.h"
#include "print/common/pagefill.h"
#include "print/nip1/nip1pages.h"

using namespace fieldtable;
using namespace identpages;

namespace {

// A position of one square keys its correction by its own number.
constexpr Square kResigned[] = {{0, 38.0, "", 0}};
constexpr Square kToMainPlace[] = {{0, 112.0, "", 0}};
constexpr Square kRecordsKind[] = {{1, 4.0, "1. księgi rachunkowe", 22},
                                   {2, 40.0, "2. podatkowa księga przychodów i rozchodów", 23},
                                   {3, 100.0, "3. inne ewidencje", 24},
                                   {4, 135.0, "4. nie jest prowadzona", 25}};
constexpr Square kRecordsKeeper[] = {{1, 4.0, "1. w biurze rachunkowym lub przez inny podmiot", 26},
                                     {2, 100.0, "2. we własnym zakresie", 27}};

constexpr double kC21 = 5.0, kC3 = kC21 + 6 * kRow + 6.0, kAddress = kC3 + 16.0 + 12.0,
                 kC4 = kAddress + 3 * kRow + 6.0, kC5 = kC4 + 3 * kRow + 6.0,
                 kC51 = kC5 + 3 * kRow + 6.0;

// A business account from its bank's country, with its resignation box.
std::vector<Field> Account(int country, double top) {
    return {
        {country, Kind::Text, kL1, top, kThird, kRow, "Kraj siedziby banku"},
        {country + 1, Kind::Text, kL2, top, 2 * kThird, kRow, "Pełna nazwa banku"},
        {country + 2, Kind::Text, kL1, top + kRow, kAcross, kRow, "Posiadacz rachunku"},
        {country + 3, Kind::Text, kL1, top + 2 * kRow, 140.0, kRow, "Numer rachunku"},
        {country + 4, Kind::Squares, 147.1, top + 2 * kRow, 43.0, kRow, "Rezygnacja z rachunku", 0,
         kResigned},
    };
}

const Field kRecords[] = {
    {78, Kind::Squares, kL1, kC3, kAcross, 8.0,
     "Forma prowadzenia ewidencji (zaznaczyć właściwy kwadrat):", 0, kRecordsKind},
    {79, Kind::Squares, kL1, kC3 + 8.0, kAcross, 8.0,
     "Miejsce prowadzenia ewidencji (zaznaczyć właściwy kwadrat):", 0, kRecordsKeeper},
    {80, Kind::Comb, kL1, kC3 + 16.0, 70.0, 12.0, "NIP podmiotu prowadzącego ewidencję", 10},
    {81, Kind::Text, 77.1, kC3 + 16.0, 113.0, 12.0, "Nazwa pełna albo nazwisko i imię"},
};

const Field kRegister[] = {
    {92, Kind::Text, kL1, kC4, kAcross, kRow, "Organ prowadzący rejestr lub ewidencję"},
    {93, Kind::Text, kL1, kC4 + kRow, kAcross, kRow, "Nazwa rejestru lub ewidencji"},
    {94, Kind::Date, kL1, kC4 + 2 * kRow, kThird, kRow, "Data wpisu lub zmiany"},
    {95, Kind::Text, kL2, kC4 + 2 * kRow, 2 * kThird, kRow, "Numer w rejestrze lub ewidencji"},
    {96, Kind::Text, kL1, kC5, kAcross, kRow, "Nazwa pełna"},
    {97, Kind::Text, kL1, kC5 + kRow, kAcross, kRow, "Nazwa skrócona"},
    {98, Kind::Squares, kL1, kC5 + 2 * kRow, 2 * kThird, kRow,
     "Adres do korespondencji jest adresem głównego miejsca prowadzenia działalności", 0,
     kToMainPlace},
    {99, Kind::Date, kL3, kC5 + 2 * kRow, kThird, kRow, "Data, od której adres jest aktualny"},
};

std::vector<Field> AllFields() {
    std::vector<Field> out = Joined(Account(68, kC21), Account(73, kC21 + 3 * kRow));
    out = Joined(out, kRecords);
    out = Joined(out, nip1layout::Address(82, kAddress));
    out = Joined(out, kRegister);
    return Joined(out, nip1layout::Address(100, kC51));
}

const Heading kHeadings[] = {
    {kC21 - 5.0, "C.2.1. RACHUNKI FIRMOWE", false},
    {kC3 - 5.0, "C.3. EWIDENCJA RACHUNKOWA I MIEJSCE JEJ PROWADZENIA", false},
    {kC4 - 5.0, "C.4. REJESTR LUB EWIDENCJA DZIAŁALNOŚCI GOSPODARCZEJ", false},
    {kC5 - 5.0, "C.5. NAZWA I ADRES DO KORESPONDENCJI", false},
    {kC51 - 5.0, "C.5.1. ADRES GŁÓWNEGO MIEJSCA PROWADZENIA DZIAŁALNOŚCI GOSPODARCZEJ", false},
};

const Strip kStrips[] = {{kC21, kC21 + 6 * kRow},
                         {kC3, kAddress + 3 * kRow},
                         {kC4, kC4 + 3 * kRow},
                         {kC5, kC5 + 3 * kRow},
                         {kC51, kC51 + 3 * kRow}};

} // namespace

namespace nip1layout {
std::span<const Field> Page3Fields() {
    static const std::vector<Field> fields = AllFields();
    return fields;
}
} // namespace nip1layout

TNip1_3Prev::TNip1_3Prev(const TNip1 &model) : TNip1Page(model, 3) {
    AddHeadings(*this, kHeadings);
    AddStrips(*this, kStrips);
    AddFields(*this, nip1layout::Page3Fields());
    pagefill::PitFooter(*this, 151.9, 270.7, fmNip1, "4", 3);
}
