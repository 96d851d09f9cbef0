#include "forms/pit37/pit37tables.h"

#include "forms/common/editorparts.h"
#include "forms/pit37/pit37.h"

namespace {

// Lines of the form, each given by its amounts: one for the taxpayer and one
// for the spouse, or one across both columns; the wording is the form's.
TableDef LinesOf(std::initializer_list<std::initializer_list<int>> lines, bool headed) {
    TableDef t{QString(), headed ? PersonColumns() : QStringList{QString(), QString()}, {}};
    t.nameStretch = 4;
    for (const std::initializer_list<int> &cells : lines) {
        RowDef row = TableRow(QString::fromUtf8(Pit37LineText(*cells.begin())), cells, 2);
        for (FrameDef &f : row.cells)
            if (IsPit37Housing(f.pos))
                f.ctl = Ctl::Switch;
        t.rows.push_back(row);
    }
    return t;
}

} // namespace

bool IsPit37Housing(int n) {
    return n == 95 || n == 96 || n == 109;
}

TableDef Pit37IncomeTable(int first) {
    TableDef t{QString::fromUtf8(kPit37IncomeColumns[0]), {}, {}, true};
    for (int c = 1; c < 6; ++c)
        t.headings << QString::fromUtf8(kPit37IncomeColumns[c]);
    int n = first;
    for (int r = 0; r < 6; ++r) {
        // pensions have no costs and no loss; the totals have no loss
        const bool pensions = r == 1, totals = r == 5;
        RowDef row{QString("%1. %2").arg(r + 1).arg(QString::fromUtf8(kPit37Sources[r])), {}};
        row.total = totals;
        for (int c = 0; c < 5; ++c) {
            const bool none = (pensions && (c == 1 || c == 3)) || (totals && c == 3);
            row.cells.push_back({none ? 0 : n++, 0, 1, Ctl::Auto});
        }
        t.rows.push_back(row);
    }
    return t;
}

TableDef Pit37DeductionsTable() {
    return LinesOf({{89, 90}, {91, 92}, {93, 94}, {95}, {96}, {97}, {98}, {99}}, true);
}

TableDef Pit37TaxTable() {
    return LinesOf({{100}, {101}, {102}, {103}}, false);
}

TableDef Pit37TaxDeductionsTable() {
    return LinesOf({{104, 105}, {106, 107}, {108}, {109}, {110}, {111}}, true);
}

TableDef Pit37LiabilityTable() {
    return LinesOf({{112}, {113}, {114}, {115}}, false);
}
