// PIT/B overprinted onto the pre-printed form: the built-in place of every
// position (millimetres from the paper's top left corner) and how it is printed.
#include "forms/pitb/pitb.h"
#include "print/common/overprintfill.h"
#include "print/common/prn.h"
#include "print/pitb/pitbblocks.h"
#include "print/pitb/pitbpages.h"
#include "taxpayers/numweryf.h"

using namespace overprintfill;
using namespace pitbblocks;

namespace {

// The paper's place of a point of the full page's band.
constexpr double kBandX = 10, kBandY = 4;
// A text's baseline below the top of its box on the band, a value's room left of the box's edge.
constexpr double kBaseline = 8.0, kRightInset = 2.0;

Print Regon(const QString &regon) {
    const QString cells = StripSeparators(regon);
    return [cells](TPrn &prn, int x, int y) { prn.PrintCells14(x, y, cells); };
}

OverprintItem Text(int n, const QString &text, double left, double top, double width) {
    return {n, left + kBandX + 2.9, top + kBaseline, Left(text), nullptr, width - 4};
}

// An amount in its box of the band (left, top, width, height).
OverprintItem AmountIn(const TPitB &m, int n, double left, double top, double width,
                       double height) {
    return Amount(m, n, left + width + kBandX - kRightInset, top + height - 0.6, width - 4);
}

void Business(std::vector<OverprintItem> &items, const TPitB &m, int first, double top) {
    items.push_back(Text(first, m.Text(first), 7.1, top + 9.5, 183.0));
    items.push_back(
        {first + 1, 7.1 + kBandX + 4.4, top + 18.1 + kBaseline, Regon(m.Text(first + 1))});
    items.push_back(Text(first + 2, m.Text(first + 2), 87.1, top + 18.1, 103.0));
    for (int i = 0; i < 3; ++i)
        items.push_back(AmountIn(m, first + 3 + i, 7.1 + 61.0 * i, top + 35.2, 61.0, 9.0));
}

void Partnership(std::vector<OverprintItem> &items, const TPitB &m, int first, double top) {
    const double name = top + 9.5, ids = name + 11.0, place = ids + 8.6;
    const bool memo = first == 20;
    items.push_back({first, 7.1 + kBandX + 2.9, name + 6.5, Lines(m.Memo(first))});
    items.push_back(AmountIn(m, first + 1, 153.1, name, 37.0, 11.0));
    items.push_back({first + 2, 32.0 + kBandX + 6.0, ids + kBaseline, Nip(m.Text(first + 2))});
    items.push_back({first + 3, 98.6 + kBandX + 4.4, ids + kBaseline, Regon(m.Text(first + 3))});
    if (memo)
        items.push_back({first + 4, 7.1 + kBandX + 2.9, place + 6.5, Lines(m.Memo(first + 4))});
    else
        items.push_back(Text(first + 4, m.Text(first + 4), 7.1, place, 183.0));
    const double amounts = top + PartnershipHeight(first) - 17.0;
    constexpr double kColumnLeft[] = {64.1, 106.1, 148.1};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            items.push_back(
                AmountIn(m, first + 5 + r + 2 * c, kColumnLeft[c], amounts + 8.5 * r, 42.0, 8.5));
}

std::vector<OverprintItem> Page1(const TPitB &m) {
    std::vector<OverprintItem> items;
    items.push_back({1, 20, 16, Nip(m.Osoba(kRolePodatnik).NIP)});
    items.push_back({2, 94, 34, Year(2007)});
    items.push_back(
        {3, 160, 34.8, Left(QString::number(m.Count())), [&m] { return m.GetDruk(3); }});
    Person(items, m.Osoba(kRolePodatnik), 4, 20, kPersonTop + kBaseline, false);
    Business(items, m, 8, kBusinessTop[0]);
    Business(items, m, 14, kBusinessTop[1]);
    Partnership(items, m, 20, kC1Top);
    return items;
}

std::vector<OverprintItem> Page2(const TPitB &m) {
    std::vector<OverprintItem> items;
    Partnership(items, m, 31, 0.0);
    Partnership(items, m, 42, kC3Top);
    for (int i = 0; i < 4; ++i)
        items.push_back(AmountIn(m, 53 + i, 118.0, kTotalsFirstRow + kTotalsRowHeight * i, 72.0,
                                 kTotalsRowHeight));
    return items;
}

} // namespace

OverprintPage PitBOverprint(const TPitB &model, int page) {
    if (page == 1)
        return {kPitB, 1, true, Page1(model)};
    return {kPitB, 2, true, Page2(model)};
}
