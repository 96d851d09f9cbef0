// PIT/ZG overprinted onto the pre-printed form: the built-in place of every
// position (millimetres from the paper's top left corner) and how it is printed.
#include "forms/pitzg/pitzg.h"
#include "print/common/overprintfill.h"
#include "print/pitzg/pitzgpages.h"

using namespace overprintfill;

namespace {

// The right edges of part C's columns b, c and d, and the room of a box.
constexpr double kColumnX[3] = {121, 159, 197};
constexpr double kRoom = 35;
constexpr double kFirstRowY = 141.8, kRowStep = 10.5;

std::vector<OverprintItem> Page(const TPitZG &m) {
    std::vector<OverprintItem> items;
    items.push_back({1, 20, 16, Nip(m.Osoba(kRolePodatnik).NIP)});
    Person(items, m.Osoba(kRolePodatnik), 3, 20, 63.5, false);
    items.push_back({7, 20, 86.5, Left(m.Country()), nullptr, 125});
    items.push_back({8, 160, 86.5, Left(m.CountryCode()), nullptr, 38});
    for (int r = 0; r < 7; ++r) {
        const int b = r == 0 ? 9 : r == 6 ? 27 : 9 + 3 * r;
        const int cells[3] = {b, r == 0 ? 10 : b + 1, r == 0 ? 11 : b + 2};
        for (int c = 0; c < 3; ++c)
            items.push_back(Amount(m, cells[c], kColumnX[c], kFirstRowY + r * kRowStep, kRoom));
    }
    const double partY[2] = {226.3, 250.3}; // C.2 and C.3
    for (int i = 0; i < 2; ++i) {
        const int income = i == 0 ? 30 : 32;
        items.push_back(Amount(m, income, kColumnX[1], partY[i], kRoom));
        items.push_back(Amount(m, income + 1, kColumnX[2], partY[i], kRoom));
    }
    return items;
}

} // namespace

OverprintPage PitZGOverprint(const TPitZG &model, int) {
    return {kPitZG, 1, true, Page(model)};
}
