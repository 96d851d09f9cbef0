// PIT-38 overprinted onto the pre-printed form. Every value goes where the
// form has its box: the places are taken from the boxes of the full-print
// pages, which follow the official layout, so both prints agree.
#include "forms/pit38/pit38.h"
#include "print/common/overprintfill.h"
#include "print/common/prn.h"
#include "print/pit38/pit38pages.h"

namespace {

using namespace overprintfill;

// The squares of the purpose (6) have numbers of their own for their corrections.
constexpr int kPurposeMark = 67; // 67, 68: squares 1 and 2

std::vector<OverprintItem> Page1(const TPit38 &m) {
    const TPit38_1Prev page(m);
    std::vector<OverprintItem> items;
    const TOsoba &podatnik = m.Osoba(kRolePodatnik);
    const QString nip = podatnik.NIP;
    items.push_back({1, 20, 16, [nip](TPrn &prn, int x, int y) {
                         prn.PrintNip(x, std::max(0, y), nip); // never above the paper
                     }});
    YearIn(items, page, 4, 2007);
    TextIn(items, page, 5, m.Urzad());
    for (int box = 1; box <= 2; ++box)
        MarkIn(items, page, QString("F6_%1").arg(box), kPurposeMark + box - 1, m.GetCel(box));
    const TQRCustomPit &surname = *page.Find("F7");
    Person(items, podatnik, 7, BoxX(page, surname, 3), BoxY(page, surname), true);
    Amounts(items, page, m, 20, 33);
    return items;
}

std::vector<OverprintItem> Page2(const TPit38 &m) {
    const TPit38_2Prev page(m);
    std::vector<OverprintItem> items;
    Amounts(items, page, m, 34, 56);
    for (int n = 57; n <= 58; ++n) {
        const TQRCustomPit &box = *page.Find("F" + QString::number(n));
        items.push_back({n, BoxX(page, box, box.Width / 2 - 1), BoxY(page, box),
                         Left(QString::number(m.AttachmentCount(n))),
                         [&m, n] { return m.GetDruk(n); }, box.Width - 2});
    }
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
