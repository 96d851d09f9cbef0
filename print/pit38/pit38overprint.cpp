// PIT-38 overprinted onto the pre-printed form. Every value goes where the
// form has its box: the places are taken from the boxes of the full-print
// pages, which follow the official layout, so both prints agree.
#include "forms/pit38/pit38.h"
#include "print/common/overprintfill.h"
#include "print/pit38/pit38pages.h"

namespace {

using namespace overprintfill;

// The squares of the purpose (6) have numbers of their own for their corrections.
constexpr int kPurposeMark = 67; // 67, 68: squares 1 and 2

std::vector<OverprintItem> Page1(const TPit38 &m) {
    const TPit38_1Prev page(m);
    std::vector<OverprintItem> items;
    PersonReturnHead(items, page, m, kPurposeMark);
    Amounts(items, page, m, 20, 33);
    return items;
}

std::vector<OverprintItem> Page2(const TPit38 &m) {
    const TPit38_2Prev page(m);
    std::vector<OverprintItem> items;
    Amounts(items, page, m, 34, 56);
    Counts(items, page, m, 57, 58, [&m](int n) { return QString::number(m.AttachmentCount(n)); });
    for (int n : {59, 60, 61})
        TextIn(items, page, n, m.Text(n));
    Amounts(items, page, m, 62, 62);
    TextIn(items, page, 64, m.Text(64));
    return items;
}

} // namespace

OverprintPage Pit38Overprint(const TPit38 &model, int page) {
    if (page == 1)
        return {kPit38, 1, true, Page1(model)};
    return {kPit38, 2, true, Page2(model)};
}
