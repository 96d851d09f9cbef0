// PIT-36L overprinted onto the pre-printed form. Every value goes where the
// form has its box: the places are taken from the boxes of the full-print
// pages, which follow the official layout, so both prints agree.
#include "forms/pit36l/pit36l.h"
#include "print/common/overprintfill.h"
#include "print/pit36l/pit36lpages.h"

namespace {

using namespace overprintfill;

// The squares of the purpose (6) have numbers of their own for their corrections.
constexpr int kPurposeMark = 115; // 115, 116: squares 1 and 2

std::vector<OverprintItem> Page1(const TPit36L &m) {
    const TPit36L_1Prev page(m);
    std::vector<OverprintItem> items;
    PersonReturnHead(items, page, m, kPurposeMark);
    for (int n : {20, 21})
        MarkIn(items, page, "F" + QString::number(n), n, m.Flag(n));
    if (m.GetDruk(22))
        YearIn(items, page, 22, m.Rok());
    Amounts(items, page, m, 23, 32);
    TextIn(items, page, TPit36L::kStraty, m.Text(TPit36L::kStraty));
    Amounts(items, page, m, 33, 35);
    return items;
}

std::vector<OverprintItem> Page2(const TPit36L &m) {
    const TPit36L_2Prev page(m);
    std::vector<OverprintItem> items;
    Amounts(items, page, m, 36, 60);
    return items;
}

std::vector<OverprintItem> Page3(const TPit36L &m) {
    const TPit36L_3Prev page(m);
    std::vector<OverprintItem> items;
    Amounts(items, page, m, 61, 100);
    Counts(items, page, m, 101, 106, [&m](int n) { return pit36lprint::Count(m, n); });
    for (int n : {107, 108, 109})
        TextIn(items, page, n, m.Text(n));
    Amounts(items, page, m, 110, 110);
    TextIn(items, page, 112, m.Text(112));
    return items;
}

} // namespace

OverprintPage Pit36LOverprint(const TPit36L &model, int page) {
    if (page == 1)
        return {kPit36L, 1, true, Page1(model)};
    if (page == 2)
        return {kPit36L, 2, true, Page2(model)};
    return {kPit36L, 3, true, Page3(model)};
}
