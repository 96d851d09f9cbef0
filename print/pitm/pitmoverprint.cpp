// PIT/M overprinted onto the pre-printed form: the built-in place of every
// position (millimetres from the paper's top left corner) and how it is printed.
#include "forms/pitm/pitm.h"
#include "print/common/overprintfill.h"
#include "print/pitm/pitmpages.h"

using namespace overprintfill;

namespace {

// The right edges of the columns b to f and the line of each row of B.1.
constexpr double kColumnX[] = {86.5, 114, 141.5, 169, 197.5};
constexpr double kRowY[] = {125.2, 135.2, 145.2, 155.2, 165.2};
constexpr double kColumnRoom = 25;

// The marks of the squares of position 29 have positions of their own.
constexpr int kBoth = 32, kOne = 33;

void Sources(std::vector<OverprintItem> &items, const TPitM &m) {
    const struct {
        int first;
        bool pension, total;
    } rows[] = {{7, true, false},
                {10, false, false},
                {15, false, false},
                {20, false, false},
                {25, false, true}};
    for (int r = 0; r < 5; ++r) {
        int n = rows[r].first;
        for (int c = 0; c < 5; ++c) {
            const bool missing =
                (rows[r].pension && (c == 1 || c == 3)) || (rows[r].total && c == 3);
            if (!missing)
                items.push_back(Amount(m, n++, kColumnX[c], kRowY[r], kColumnRoom));
        }
    }
}

std::vector<OverprintItem> Page(const TPitM &m) {
    std::vector<OverprintItem> items;
    items.push_back({1, 20, 16, Nip(m.Osoba(kRolePodatnik).NIP)});
    items.push_back({2, 94, 40.5, Year(2007)});
    Person(items, m.Osoba(kRolePodatnik), 3, 20, 70, false);
    Sources(items, m);
    if (m.GetBox(29, 1))
        items.push_back({kBoth, 51.3, 183.3, Mark(), nullptr, 0, "F29_1"});
    if (m.GetBox(29, 2))
        items.push_back({kOne, 111.3, 183.3, Mark(), nullptr, 0, "F29_2"});
    items.push_back(Amount(m, 30, 198, 192.2, 68));
    items.push_back(Amount(m, 31, 198, 202.2, 68));
    return items;
}

} // namespace

OverprintPage PitMOverprint(const TPitM &model, int) {
    return {kPitM, 1, true, Page(model)};
}
