// PIT-36 overprinted onto the pre-printed form. Every value goes where the
// form has its box: the places are taken from the boxes of the full-print
// pages, which follow the official layout, so both prints agree.
#include "forms/pit36/pit36.h"
#include "print/common/overprintfill.h"
#include "print/pit36/pit36pages.h"

namespace {

using namespace overprintfill;

// The check squares have numbers of their own for their corrections.
constexpr int kMethodMark = 320;  // 320 to 323: position 6, squares 1 to 4
constexpr int kPurposeMark = 324; // 324, 325: position 8
constexpr int kPartCMark = 326;   // 326 to 329: 35 to 38; 330 to 333: 35a to 38a
constexpr int kPitDMark = 334;    // 334, 335: 308; 336 to 338: 309

std::vector<OverprintItem> Page1(const TPit36 &m) {
    const TPit36_1Prev page(m);
    std::vector<OverprintItem> items;
    JointReturnHead(items, page, m, kMethodMark);
    for (int box = 1; box <= 2; ++box)
        MarkIn(items, page, QString("F8_%1").arg(box), kPurposeMark + box - 1, m.GetBox(8, box));
    for (int n = 35; n <= 38; ++n)
        for (int person = 0; person < (m.IsJoint() ? 2 : 1); ++person)
            MarkIn(items, page, QString("F%1_%2").arg(n).arg(person + 1),
                   kPartCMark + person * 4 + n - 35, m.GetBox(n, person + 1));
    for (int n = 39; n <= 40; ++n)
        if (m.GetDruk(n))
            YearIn(items, page, n, m.Rok(n));
    return items;
}

std::vector<OverprintItem> Page6(const TPit36 &m) {
    const TPit36_6Prev page(m);
    std::vector<OverprintItem> items;
    Amounts(items, page, m, 261, 296);
    Counts(items, page, m, 297, 305, [&m](int n) { return QString::number(m.AttachmentCount(n)); });
    Amounts(items, page, m, 306, 307);
    for (int box = 1; box <= 2; ++box)
        MarkIn(items, page, QString("F308_%1").arg(box), kPitDMark + box - 1, m.GetBox(308, box));
    for (int box = 1; box <= 3; ++box)
        MarkIn(items, page, QString("F309_%1").arg(box), kPitDMark + 1 + box, m.GetBox(309, box));
    for (int n : {310, 311, 312, 313})
        TextIn(items, page, n, m.Text(n));
    Amounts(items, page, m, 314, 314);
    TextIn(items, page, 317, m.Text(317));
    return items;
}

template <class Page> std::vector<OverprintItem> AmountPage(const TPit36 &m, int first, int last) {
    const Page page(m);
    std::vector<OverprintItem> items;
    Amounts(items, page, m, first, last);
    return items;
}

std::vector<OverprintItem> Page3(const TPit36 &m) {
    const TPit36_3Prev page(m);
    std::vector<OverprintItem> items;
    TextIn(items, page, TPit36::kStraty, m.Text(TPit36::kStraty));
    Amounts(items, page, m, 127, 164);
    return items;
}

} // namespace

OverprintPage Pit36Overprint(const TPit36 &model, int page) {
    switch (page) {
    case 1:
        return {kPit36, 1, true, Page1(model)};
    case 2:
        return {kPit36, 2, false, AmountPage<TPit36_2Prev>(model, 41, 126)};
    case 3:
        return {kPit36, 3, true, Page3(model)};
    case 4:
        return {kPit36, 4, true, AmountPage<TPit36_4Prev>(model, 165, 200)};
    case 5:
        return {kPit36, 5, true, AmountPage<TPit36_5Prev>(model, 201, 260)};
    default:
        return {kPit36, 6, true, Page6(model)};
    }
}
