// PIT-37 overprinted onto the pre-printed form: the built-in place of every
// position (millimetres from the paper's top left corner) and how it is printed.
#include "forms/pit37/pit37.h"
#include "print/common/overprintfill.h"
#include "print/pit37/pit37pages.h"

namespace {

using namespace overprintfill;

std::vector<OverprintItem> Page1(const TPit37 &m) {
    std::vector<OverprintItem> items;
    const TOsoba &podatnik = m.Osoba(kRolePodatnik);
    TaxpayerNip(items, podatnik.NIP);
    if (m.IsJoint())
        items.push_back({2, 95, 16, Nip(m.Osoba(kRoleMalzonek).NIP)});
    items.push_back({5, 113, 41, Year(2007)});
    const double methodX[] = {15, 49, 102, 155};
    const int kind = m.FilingKind();
    items.push_back({130 + kind, methodX[kind], 118, Mark()});
    items.push_back({7, 20, 143.5, Left(m.Urzad()), nullptr, 178});
    const int purpose = m.GetBox(8, 2) ? 1 : 0;
    items.push_back({134 + purpose, purpose ? 115.0 : 75.0, 152, Mark()});
    Person(items, podatnik, 9, 20, 177, true);
    if (m.IsJoint())
        Person(items, m.Osoba(kRoleMalzonek), 22, 20, 177 + 51, true);
    return items;
}

std::vector<OverprintItem> Page2(const TPit37 &m) {
    std::vector<OverprintItem> items;
    const double columns[] = {85, 113, 141, 169, 197};
    const double taxpayerY[] = {50, 58.5, 67, 75.5, 84, 92.5};
    const double spouseY[] = {118, 126.5, 135, 143.5, 152, 160.5};
    // the cells of each row, by column; -1 where the form has no cell
    const int taxpayerRows[6][5] = {{35, 36, 37, 38, 39}, {40, -1, 41, -1, 42},
                                    {43, 44, 45, 46, 47}, {48, 49, 50, 51, 52},
                                    {53, 54, 55, 56, 57}, {58, 59, 60, -1, 61}};
    for (int person = 0; person < 2; ++person) {
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 5; ++c) {
                const int n = taxpayerRows[r][c];
                if (n < 0)
                    continue;
                const int shifted = person ? n + 27 : n;
                items.push_back(
                    Amount(m, shifted, columns[c], person ? spouseY[r] : taxpayerY[r], 26));
            }
        }
    }
    const double pairY[] = {177.5, 186, 194.5};
    for (int i = 0; i < 3; ++i)
        Pair(items, m, 89 + 2 * i, 162, 197, pairY[i]);
    const double singleY[] = {203, 211.5, 220, 228.5, 237, 253.5, 262, 270.5, 279};
    for (int i = 0; i < 9; ++i)
        items.push_back(Amount(m, 95 + i, 197, singleY[i], 68));
    return items;
}

std::vector<OverprintItem> Page3(const TPit37 &m) {
    std::vector<OverprintItem> items;
    Pair(items, m, 104, 163, 198, 24.5);
    Pair(items, m, 106, 163, 198, 33);
    const double taxY[] = {41.5, 50, 58.5, 67, 83.5, 92, 100.5, 109};
    for (int i = 0; i < 8; ++i)
        items.push_back(Amount(m, 108 + i, 198, taxY[i], 68));
    const double countX[] = {27, 42, 57, 72};
    for (int i = 0; i < 4; ++i) {
        const int n = 116 + i;
        items.push_back({n, countX[i], 142.5, Left(QString::number(m.AttachmentCount(n))),
                         [&m, n] { return m.GetDruk(n); }, 10});
    }
    const struct {
        int pole, position, box;
        double x;
    } marks[] = {{136, 120, 1, 86},
                 {137, 120, 2, 113},
                 {138, 121, 1, 143},
                 {139, 121, 2, 163.5},
                 {140, 121, 3, 184}};
    for (const auto &k : marks)
        if (m.GetBox(k.position, k.box))
            items.push_back({k.pole, k.x, 141, Mark()});
    items.push_back({122, 20, 153, Lines(m.Memo(122)), nullptr, 177});
    items.push_back({123, 20, 170, Lines(m.Memo(123)), nullptr, 177});
    items.push_back({124, 20, 201.5, Left(m.Text(124)), nullptr, 178});
    items.push_back({125, 20, 210, Left(m.Text(125)), nullptr, 69});
    items.push_back(Amount(m, 126, 198, 210, 35));
    items.push_back({129, 121, 237, Left(m.Text(129)), nullptr, 77});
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
