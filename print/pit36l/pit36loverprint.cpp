// PIT-36L overprinted onto the pre-printed form. Every value goes where the
// form has its box: the places are taken from the boxes of the full-print
// pages, which follow the official layout, so both prints agree.
#include "forms/pit36l/pit36l.h"
#include "print/common/overprintfill.h"
#include "print/common/prn.h"
#include "print/pit36l/pit36lpages.h"

namespace {

using namespace overprintfill;

// The squares of the purpose (6) have numbers of their own for their corrections.
constexpr int kPurposeMark = 115; // 115, 116: squares 1 and 2

std::vector<OverprintItem> Page1(const TPit36L &m) {
    const TPit36L_1Prev page(m);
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
    for (int n = 101; n <= 106; ++n) {
        const TQRCustomPit &box = *page.Find("F" + QString::number(n));
        items.push_back({n, BoxX(page, box, box.Width / 2 - 1), BoxY(page, box),
                         Left(pit36lprint::Count(m, n)), [&m, n] { return m.GetDruk(n); },
                         box.Width - 2});
    }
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
