// PIT-37 overprinted onto the pre-printed form. Every value goes where the
// form has its box: the places are taken from the boxes of the full-print
// pages, which follow the official layout, so both prints agree.
#include "forms/pit37/pit37.h"
#include "print/common/overprintfill.h"
#include "print/pit37/pit37pages.h"

namespace {

using namespace overprintfill;

// The check squares have numbers of their own for their corrections.
constexpr int kMethodMark = 130;  // 130 to 133: position 6, squares 1 to 4
constexpr int kPurposeMark = 134; // 134, 135: position 8
constexpr int kPitDMark = 136;    // 136, 137: position 120; 138 to 140: position 121

std::vector<OverprintItem> Page1(const TPit37 &m) {
    const TPit37_1Prev page(m);
    std::vector<OverprintItem> items;
    JointReturnHead(items, page, m, kMethodMark);
    const int purpose = m.GetBox(8, 2) ? 2 : 1;
    MarkIn(items, page, QString("F8_%1").arg(purpose), kPurposeMark + purpose - 1, true);
    return items;
}

std::vector<OverprintItem> Page2(const TPit37 &m) {
    const TPit37_2Prev page(m);
    std::vector<OverprintItem> items;
    Amounts(items, page, m, 35, 103);
    return items;
}

std::vector<OverprintItem> Page3(const TPit37 &m) {
    const TPit37_3Prev page(m);
    std::vector<OverprintItem> items;
    Amounts(items, page, m, 104, 115);
    Counts(items, page, m, 116, 119, [&m](int n) { return QString::number(m.AttachmentCount(n)); });
    for (int box = 1; box <= 2; ++box)
        MarkIn(items, page, QString("F120_%1").arg(box), kPitDMark + box - 1, m.GetBox(120, box));
    for (int box = 1; box <= 3; ++box)
        MarkIn(items, page, QString("F121_%1").arg(box), kPitDMark + 1 + box, m.GetBox(121, box));
    LinesIn(items, page, 122, m.Memo(122));
    LinesIn(items, page, 123, m.Memo(123));
    TextIn(items, page, 124, m.Text(124));
    TextIn(items, page, 125, m.Text(125));
    Amounts(items, page, m, 126, 126);
    TextIn(items, page, 129, m.Text(129));
    return items;
}

} // namespace

OverprintPage Pit37Overprint(const TPit37 &model, int page) {
    switch (page) {
    case 1:
        return {kPit37, 1, true, Page1(model)};
    case 2:
        return {kPit37, 2, false, Page2(model)};
    default:
        return {kPit37, 3, true, Page3(model)};
    }
}
