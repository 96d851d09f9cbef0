// PIT/Z overprinted onto the pre-printed forms: the built-in place of every
// position (millimetres from the paper's top left corner) and how it is printed.
#include "forms/pitz/pitz.h"
#include "print/common/overprintfill.h"
#include "print/common/pagefill.h"
#include "print/pitz/pitzpages.h"

using namespace overprintfill;
using namespace pitzlayout;

namespace {

// Paper from the band: the page's margins; an amount ends 2 mm inside its box
// and its top stands on the lower half of it.
constexpr double kMarginLeft = 10, kMarginTop = 4, kInside = 2, kBelowTop = 5.0;

void Row(std::vector<OverprintItem> &items, const TPitZ &m, int first, double top, int count) {
    for (int i = 0; i < count; ++i)
        items.push_back(Amount(m, first + i, kMarginLeft + Left(count, i + 1) - kInside,
                               kMarginTop + top + kBelowTop, Width(count, i) - 2 * kInside));
}

std::vector<OverprintItem> Page1(const TPitZ &m) {
    std::vector<OverprintItem> items;
    items.push_back({1, 20, 16, Nip(m.Osoba(kRolePodatnik).NIP)});
    items.push_back({2, 94, 40.5, Year(2007)});
    Person(items, m.Osoba(kRolePodatnik), 3, 20, 70, false);
    const int firsts[] = {7, 11, 15, 19};
    for (int r = 0; r < 4; ++r)
        Row(items, m, firsts[r], kPartBTops[r], firsts[r] == 19 ? 5 : 4);
    return items;
}

std::vector<OverprintItem> Page2(const TPitZ &m) {
    std::vector<OverprintItem> items;
    constexpr double kRight = kMarginLeft + pagefill::kBandWidth - kInside;
    Row(items, m, 24, kC1Top, 4);
    items.push_back(
        {28, 61.1, kMarginTop + kC2Top + 3.8, Year(m.Rok()), [&m] { return m.GetDruk(28); }});
    items.push_back(Amount(m, 29, kRight, kMarginTop + kC2Top + kBelowTop, 90));
    for (int i = 0; i < 3; ++i)
        items.push_back(
            Amount(m, 30 + i, kRight, kMarginTop + kLinesTop + kBoxHeight * i + kBelowTop, 68));
    Row(items, m, 33, kC3Top, 4);
    return items;
}

} // namespace

OverprintPage PitZOverprint(const TPitZ &model, int page) {
    if (page == 1)
        return {kPitZ, 1, true, Page1(model)};
    return {kPitZ, 2, false, Page2(model)};
}
