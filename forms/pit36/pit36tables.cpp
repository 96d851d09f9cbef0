#include "forms/pit36/pit36tables.h"

#include "forms/common/editorparts.h"
#include "forms/pit36/pit36.h"

#include <algorithm>

namespace {

const char *const kQuarters[4] = {"I kwartał", "II kwartał", "III kwartał", "IV kwartał"};

RowDef IncomeRow(const QString &name, std::initializer_list<int> cells) {
    RowDef row{name, {}};
    for (int n : cells)
        row.cells.push_back({n, 0, 1, TPit36::HasForeignPart(n) ? Ctl::Switch : Ctl::Auto});
    return row;
}

} // namespace

bool IsPit36Housing(int n) {
    return n == 141 || n == 144 || n == 174;
}

TableDef Pit36IncomeTable(int first) {
    TableDef t{QString::fromUtf8(kPit36IncomeColumns[0]), {}, {}, true};
    for (int c = 1; c < 6; ++c)
        t.headings << QString::fromUtf8(kPit36IncomeColumns[c]);
    t.nameStretch = 3;
    const int n = first; // the row numbers of the taxpayer's part, shifted
    const auto name = [](int r) {
        return QString("%1. %2").arg(r + 1).arg(QString::fromUtf8(kPit36Sources[r]));
    };
    t.rows.push_back(IncomeRow(name(0), {n, n + 1, n + 2, n + 3, n + 4}));
    t.rows.push_back(IncomeRow(name(1), {n + 5, 0, n + 6, 0, n + 7}));
    t.rows.push_back(IncomeRow(name(2), {n + 8, n + 9, n + 10, n + 11, n + 12}));
    t.rows.push_back(IncomeRow(QString::fromUtf8(kPit36Exempt), {0, 0, n + 13, 0, 0}));
    for (int r = 3; r < 8; ++r) {
        const int p = n + 14 + (r - 3) * 5;
        t.rows.push_back(IncomeRow(name(r), {p, p + 1, p + 2, p + 3, p + 4}));
    }
    RowDef total =
        IncomeRow(QString::fromUtf8(kPit36Sources[8]), {n + 39, n + 40, n + 41, 0, n + 42});
    total.total = true;
    t.rows.push_back(total);
    return t;
}

TableDef Pit36Lines(const std::vector<int> &lines) {
    const bool pairs = std::any_of(lines.begin(), lines.end(), Pit36PairLine);
    TableDef t{QString(), pairs ? PersonColumns() : QStringList{QString(), QString()}, {}};
    t.nameStretch = 4;
    for (int n : lines) {
        const bool pair = Pit36PairLine(n);
        const Ctl ctl = IsPit36Housing(n) ? Ctl::Switch : Ctl::Auto;
        RowDef row{QString::fromUtf8(Pit36LineText(n)), {{n, 0, pair ? 1 : 2, ctl}}};
        if (pair)
            row.cells.push_back({n + 1, 0, 1, Ctl::Auto});
        // the sources of the past losses stand under their line's wording
        if (n == 133)
            row.named = {TPit36::kStraty, 0, 1, Ctl::Edit};
        t.rows.push_back(row);
    }
    return t;
}

std::vector<SectionDef> Pit36LineSections(int page) {
    std::vector<SectionDef> sections;
    for (const Pit36LinePart &part : Pit36LineParts(page))
        sections.push_back({Pit36PartTitle(part), 0, {}, Pit36Lines(part.lines)});
    return sections;
}

TableDef Pit36Months(int first, int spouse, bool quarters) {
    TableDef t{QString::fromUtf8(quarters ? "Miesiąc / kwartał" : "Miesiąc"),
               spouse ? PersonColumns() : QStringList{QString::fromUtf8("Kwota")},
               {}};
    t.nameStretch = 2;
    for (int m = 0; m < 12; ++m) {
        QString name = QString::fromUtf8(kMonthNames[m]);
        if (quarters && m % 3 == 2)
            name += " / " + QString::fromUtf8(kQuarters[m / 3]);
        RowDef row{name, {{first + m, 0, 1, Ctl::Auto}}};
        if (spouse)
            row.cells.push_back({spouse + m, 0, 1, Ctl::Auto});
        t.rows.push_back(row);
    }
    return t;
}
