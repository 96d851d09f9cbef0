#include "forms/pit37/pit37tables.h"

#include "forms/common/editorparts.h"
#include "forms/pit37/pit37.h"

namespace {

// A line of the form: its wording and its amounts, one for the taxpayer and
// one for the spouse or one across both columns.
struct Line {
    const char *text;
    std::initializer_list<int> cells;
};

TableDef LinesOf(std::initializer_list<Line> lines, bool headed) {
    TableDef t{QString(), headed ? PersonColumns() : QStringList{QString(), QString()}, {}};
    t.nameStretch = 4;
    for (const Line &l : lines) {
        RowDef row = TableRow(QString::fromUtf8(l.text), l.cells, 2);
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
    return LinesOf(
        {{"Składki na ubezpieczenia społeczne podlegające odliczeniu od dochodu (w tym zapłacone "
          "w innym państwie)",
          {89, 90}},
         {"Dochód po odliczeniu składek (różnica kwot z poz. 60 i 89 oraz 87 i 90)", {91, 92}},
         {"Odliczenia od dochodu wykazane w części B załącznika PIT/O", {93, 94}},
         {"Odsetki od kredytu (pożyczki) mieszkaniowego - kwota z części B.1 załącznika PIT/D",
          {95}},
         {"Wydatki mieszkaniowe podlegające odliczeniu od dochodu - kwota z części B.3 "
          "załącznika PIT/D",
          {96}},
         {"Kwota odliczenia wydatków mieszkaniowych w roku podatkowym (nie może przekroczyć "
          "dochodu z poz. 91 pomniejszonego o kwotę z poz. 93)",
          {97}},
         {"Kwota wydatków mieszkaniowych do odliczenia w latach następnych", {98}},
         {"Dochód po odliczeniach (poz. 91 + poz. 92 - poz. 93 - poz. 94 - poz. 97)", {99}}},
        true);
}

TableDef Pit37TaxTable() {
    return LinesOf(
        {{"Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych); przy wspólnym "
          "opodatkowaniu - połowa dochodu z poz. 99",
          {100}},
         {"Podatek od podstawy obliczenia, obliczony zgodnie z art. 27 ust. 1 ustawy; przy "
          "wspólnym opodatkowaniu - dwukrotność podatku",
          {101}},
         {"Kwoty zwiększające podatek", {102}},
         {"Podatek (poz. 101 + poz. 102)", {103}}},
        false);
}

TableDef Pit37TaxDeductionsTable() {
    return LinesOf(
        {{"Składka na ubezpieczenie zdrowotne podlegająca odliczeniu od podatku", {104, 105}},
         {"Odliczenia od podatku wykazane w części C załącznika PIT/O", {106, 107}},
         {"Podatek po odliczeniach (poz. 103 - poz. 104 - poz. 105 - poz. 106 - poz. 107)", {108}},
         {"Ulgi mieszkaniowe podlegające odliczeniu od podatku - kwota z części C.2 załącznika "
          "PIT/D",
          {109}},
         {"Kwota ulg mieszkaniowych odliczana w roku podatkowym (nie może przekroczyć kwoty z "
          "poz. 108)",
          {110}},
         {"Kwota ulg mieszkaniowych do odliczenia w latach następnych", {111}}},
        true);
}

TableDef Pit37LiabilityTable() {
    return LinesOf(
        {{"Podatek należny (po zaokrągleniu do pełnych złotych) (poz. 108 - poz. 110)", {112}},
         {"Suma zaliczek pobranych przez płatników (poz. 61 + poz. 88)", {113}},
         {"Różnica pomiędzy podatkiem należnym a sumą zaliczek (poz. 112 - poz. 113) - do "
          "zapłaty",
          {114}},
         {"Nadpłata (poz. 113 - poz. 112)", {115}}},
        true);
}
