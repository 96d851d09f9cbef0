#include "forms/pit36/pit36tables.h"

#include "forms/common/editorparts.h"
#include "forms/pit36/pit36.h"

#include <cstring>

namespace {

const char *const kColumns[6] = {
    "Źródła przychodów", "Przychód",     "Koszty uzyskania przychodu",
    "Dochód (b-c)",      "Strata (c-b)", "Zaliczka",
};

const char *const kSources[8] = {
    "Wynagrodzenia i inne przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej "
    "i spółdzielczego stosunku pracy, zasiłki pieniężne z ubezpieczenia społecznego",
    "Emerytury - renty krajowe",
    "Pozarolnicza działalność gospodarcza",
    "Działy specjalne produkcji rolnej",
    "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy",
    "Najem lub dzierżawa",
    "Prawa majątkowe (w tym prawa autorskie i inne prawa, o których mowa w art. 18 ustawy)",
    "Inne źródła",
};

const char *const kMonths[12] = {"styczeń", "luty",     "marzec",   "kwiecień",
                                 "maj",     "czerwiec", "lipiec",   "sierpień",
                                 "wrzesień", "październik", "listopad", "grudzień"};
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

QString Pit36Title(const char *letter) {
    static const std::pair<const char *, const char *> titles[] = {
        {"A", "A. MIEJSCE I CEL SKŁADANIA ZEZNANIA"},
        {"B.1", "B.1. DANE PODATNIKA"},
        {"B.2", "B.2. DANE MAŁŻONKA"},
        {"C", "C. INFORMACJE DODATKOWE"},
        {"D.1", "D.1. DOCHODY / STRATY PODATNIKA"},
        {"D.2", "D.2. DOCHODY / STRATY MAŁŻONKA"},
        {"D.3", "D.3. DOCHODY MAŁOLETNICH DZIECI"},
        {"E", "E. ODLICZENIA OD DOCHODU"},
        {"F", "F. DOCHÓD DO OPODATKOWANIA"},
        {"G", "G. PODSTAWA OBLICZENIA PODATKU"},
        {"H", "H. OBLICZENIE PODATKU"},
        {"I", "I. ODLICZENIA OD PODATKU"},
        {"J", "J. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"},
        {"K", "K. PODATEK ZRYCZAŁTOWANY"},
        {"L", "L. ZRYCZAŁTOWANY PODATEK, O KTÓRYM MOWA W ART. 44 UST. 1B USTAWY"},
        {"M", "M. ODSETKI, O KTÓRYCH MOWA W ART. 22E USTAWY"},
        {"N.1", "N.1. ZALICZKI PODATNIKA (ART. 44 UST. 1 USTAWY)"},
        {"N.2", "N.2. ZALICZKI MAŁŻONKA (ART. 44 UST. 1 USTAWY)"},
        {"N.3", "N.3. ZALICZKI PODATNIKA (ART. 44 UST. 1A I 7 USTAWY)"},
        {"N.4", "N.4. ZALICZKI MAŁŻONKA (ART. 44 UST. 1A I 7 USTAWY)"},
        {"O", "O. INFORMACJA O ZAŁĄCZNIKACH"},
        {"P", "P. INFORMACJE DODATKOWE"},
        {"OPP", "WNIOSEK O PRZEKAZANIE 1% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU "
                "PUBLICZNEGO (OPP)"},
        {"R", "R. PODPIS PODATNIKA (MAŁŻONKA) / PEŁNOMOCNIKA"},
    };
    for (const auto &[key, title] : titles)
        if (std::strcmp(key, letter) == 0)
            return QString::fromUtf8(title);
    return QString();
}

TableDef Pit36IncomeTable(int first) {
    TableDef t{QString::fromUtf8(kColumns[0]), {}, {}, true};
    for (int c = 1; c < 6; ++c)
        t.headings << QString::fromUtf8(kColumns[c]);
    t.nameStretch = 3;
    const int n = first; // the row numbers of the taxpayer's part, shifted
    const auto name = [](int r) { return QString("%1. %2").arg(r + 1).arg(QString::fromUtf8(kSources[r])); };
    t.rows.push_back(IncomeRow(name(0), {n, n + 1, n + 2, n + 3, n + 4}));
    t.rows.push_back(IncomeRow(name(1), {n + 5, 0, n + 6, 0, n + 7}));
    t.rows.push_back(IncomeRow(name(2), {n + 8, n + 9, n + 10, n + 11, n + 12}));
    t.rows.push_back(IncomeRow(QString::fromUtf8("w tym dochód zwolniony na podstawie art. 44 "
                                                 "ust. 7a ustawy"),
                               {0, 0, n + 13, 0, 0}));
    for (int r = 3; r < 8; ++r) {
        const int p = n + 14 + (r - 3) * 5;
        t.rows.push_back(IncomeRow(name(r), {p, p + 1, p + 2, p + 3, p + 4}));
    }
    RowDef total = IncomeRow(QString::fromUtf8("9. Razem"), {n + 39, n + 40, n + 41, 0, n + 42});
    total.total = true;
    t.rows.push_back(total);
    return t;
}

TableDef Pit36Lines(const FormDef &def, std::initializer_list<std::initializer_list<int>> lines) {
    TableDef t = LinesTable(def, lines, PersonColumns());
    t.nameStretch = 4;
    for (RowDef &row : t.rows)
        for (FrameDef &f : row.cells)
            if (IsPit36Housing(f.pos))
                f.ctl = Ctl::Switch;
    return t;
}

TableDef Pit36Months(int first, int spouse, bool quarters) {
    TableDef t{QString::fromUtf8(quarters ? "Miesiąc / kwartał" : "Miesiąc"),
               spouse ? PersonColumns() : QStringList{QString::fromUtf8("Kwota")},
               {}};
    t.nameStretch = 2;
    for (int m = 0; m < 12; ++m) {
        QString name = QString::fromUtf8(kMonths[m]);
        if (quarters && m % 3 == 2)
            name += " / " + QString::fromUtf8(kQuarters[m / 3]);
        RowDef row{name, {{first + m, 0, 1, Ctl::Auto}}};
        if (spouse)
            row.cells.push_back({spouse + m, 0, 1, Ctl::Auto});
        t.rows.push_back(row);
    }
    return t;
}
