// PIT/O overprinted onto the pre-printed form: the built-in place of every
// position (millimetres from the paper's top left corner) and how it is printed.
#include "forms/pito/pito.h"
#include "print/common/overprintfill.h"
#include "print/pito/pitopages.h"

using namespace overprintfill;

namespace {

// The right edges of the taxpayer's and the spouse's amount columns.
constexpr double kTaxpayerX = 162, kSpouseX = 198;

std::vector<OverprintItem> Page1(const TPitO &m) {
    std::vector<OverprintItem> items;
    const bool joint = m.Wspolnie();
    items.push_back({1, 20, 16, Nip(m.Osoba(kRolePodatnik).NIP)});
    if (joint)
        items.push_back({2, 115, 16, Nip(m.Osoba(kRoleMalzonek).NIP)});
    items.push_back({3, 94, 34, Year(2007)});
    items.push_back({4, 139, 34.5, Left(QString::number(m.NrZal()))});
    Person(items, m.Osoba(kRolePodatnik), 5, 20, 69.5, false);
    if (joint)
        Person(items, m.Osoba(kRoleMalzonek), 9, 20, 92.6, false);
    // part B, rows 1 to 8, and part C, rows 1 to 5
    const struct {
        int n;
        double y;
    } rows[] = {{13, 122.1}, {15, 130.6}, {17, 140.1}, {19, 148.6}, {21, 157.1},
                {23, 165.6}, {26, 177.6}, {28, 186.1}, {30, 208.1}, {32, 217.6},
                {35, 227.6}, {38, 239.6}, {40, 248.1}};
    for (const auto &r : rows)
        Pair(items, m, r.n, kTaxpayerX, kSpouseX, r.y);
    items.push_back(Amount(m, 34, 126, 227.6));
    if (m.NrZal() == 1) {
        items.push_back({25, 27.5, 173.5, Lines(m.Memo(25))});
        items.push_back({37, 27.5, 235.5, Lines(m.Memo(37))});
    }
    return items;
}

// One donee from `first`, its full name's line at y.
void Donee(std::vector<OverprintItem> &items, const TPitO &m, int first, double y) {
    const struct {
        int offset;
        double x, dy;
    } texts[] = {{0, 20, 0},       {1, 20, 8.6},   {3, 105, 8.6},   {4, 20, 17.2},
                 {5, 140.5, 17.2}, {6, 172, 17.2}, {7, 20.5, 25.8}, {8, 60, 25.8}};
    for (const auto &t : texts)
        items.push_back({first + t.offset, t.x, y + t.dy, Left(m.Text(first + t.offset))});
    Pair(items, m, first + 9, kTaxpayerX, kSpouseX, y + 39.9);
}

std::vector<OverprintItem> Page2(const TPitO &m) {
    std::vector<OverprintItem> items;
    Donee(items, m, 42, 30.5);
    Donee(items, m, 53, 86.0);
    return items;
}

} // namespace

OverprintPage PitOOverprint(const TPitO &model, int page) {
    if (page == 1)
        return {kPitO, 1, true, Page1(model)};
    return {kPitO, 2, true, Page2(model)};
}
