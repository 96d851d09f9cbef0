// PIT/D overprinted onto the pre-printed form: the built-in place of every
// position (millimetres from the paper's top left corner) and how it is printed.
#include "forms/pitd/pitd.h"
#include "print/common/overprintfill.h"
#include "print/pitd/pitdpages.h"

using namespace overprintfill;

namespace {

// The right edges of the taxpayer's and the spouse's amount columns; a
// single amount ends where the spouse's does.
constexpr double kTaxpayerX = 162, kSpouseX = 198;

struct Row {
    int n;
    double y;
};

std::vector<OverprintItem> Page1(const TPitD &m) {
    std::vector<OverprintItem> items;
    const bool spouse = m.SpousePresent();
    items.push_back({1, 20, 16, Nip(m.Osoba(kRolePodatnik).NIP)});
    if (spouse)
        items.push_back({2, 115, 16, Nip(m.Osoba(kRoleMalzonek).NIP)});
    items.push_back({3, 94, 34, Year(2007)});
    Person(items, m.Osoba(kRolePodatnik), 4, 20, 69.5, true);
    if (spouse)
        Person(items, m.Osoba(kRoleMalzonek), 17, 20, 117.7, true);
    for (const Row &r : {Row{30, 178.2}, Row{31, 187.7}, Row{32, 197.2}})
        items.push_back(Amount(m, r.n, kSpouseX, r.y));
    for (const Row &r : {Row{33, 225.2}, Row{35, 234.7}})
        Pair(items, m, r.n, kTaxpayerX, kSpouseX, r.y);
    return items;
}

std::vector<OverprintItem> Page2(const TPitD &m) {
    std::vector<OverprintItem> items;
    items.push_back({37, 20, 19.5, Lines(m.Memo(37))});
    const Row singles[] = {{38, 34.4},  {39, 43.9},  {40, 53.4},  {41, 69.4},  {42, 78.9},
                           {47, 127.9}, {48, 143.9}, {49, 153.4}, {50, 169.4}, {51, 178.9}};
    for (const Row &r : singles)
        items.push_back(Amount(m, r.n, kSpouseX, r.y));
    const Row pairs[] = {{43, 100.9}, {45, 110.4}, {52, 200.9}, {54, 210.4}};
    for (const Row &r : pairs)
        Pair(items, m, r.n, kTaxpayerX, kSpouseX, r.y);
    return items;
}

} // namespace

OverprintPage PitDOverprint(const TPitD &model, int page) {
    if (page == 1)
        return {kPitD, 1, true, Page1(model)};
    return {kPitD, 2, true, Page2(model)};
}
