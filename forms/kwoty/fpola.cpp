// The descriptions shown above an itemized-amounts list: for the income rows
// the row's name, the column ("przychód", "koszty", "zaliczka") and whose it
// is; for the other positions their own text.
#include "forms/kwoty/fpola.h"

#include "app/globals.h"

#include <map>

namespace {

using Table = std::vector<TPole>;

QString U(const char *text) {
    return QString::fromUtf8(text);
}

// One income row of a return: `positions` in the order revenue, costs,
// advance (as many as the row has), with the column words `columns`.
void AddRow(Table &t, const QString &row, std::initializer_list<int> positions,
            std::initializer_list<const char *> columns, const char *whose) {
    auto column = columns.begin();
    for (int n : positions)
        t.push_back({n, row + " - " + U(*column++) + U(whose)});
}

struct IncomeRow {
    const char *name;
    const char *spouseName; // nullptr: the same as the taxpayer's
    std::initializer_list<int> taxpayer;
    std::initializer_list<int> spouse;
    std::initializer_list<const char *> columns;
};

constexpr std::initializer_list<const char *> kRevenueCostsAdvance = {"przychód", "koszty",
                                                                      "zaliczka"};

void AddRows(Table &t, std::initializer_list<IncomeRow> rows) {
    for (const IncomeRow &r : rows)
        AddRow(t, U(r.name), r.taxpayer, r.columns, " podatnika");
    for (const IncomeRow &r : rows)
        AddRow(t, U(r.spouseName ? r.spouseName : r.name), r.spouse, r.columns, " małżonka");
}

const char *const kWages = "Wynagrodzenia ze stosunku: pracy, służbowego, spółdzielczego i z "
                           "pracy nakładczej, a także zasiłki pieniężne z ubezpieczenia "
                           "społecznego, wypłacone przez zakład pracy";
const char *const kPensions = "Emerytury - renty krajowe oraz inne świadczenia, o których mowa w "
                              "art.34 ust.7 ustawy";
const char *const kOther = "Inne źródła";

Table Pit36() {
    Table t;
    AddRows(
        t,
        {
            {kWages, nullptr, {41, 42, 45}, {84, 85, 88}, kRevenueCostsAdvance},
            {kPensions, nullptr, {46, 48}, {89, 91}, {"przychód", "zaliczka"}},
            {"Pozarolnicza działalność gospodarcza", nullptr, {53}, {96}, {"zaliczka"}},
            {"Działy specjalne produkcji rolnej",
             nullptr,
             {55, 56, 59},
             {98, 99, 102},
             kRevenueCostsAdvance},
            {"Działalność wykonywana osobiście, o której mowa w art.13 ustawy (w tym umowy "
             "o dzieło i zlecenia)",
             nullptr,
             {60, 61, 64},
             {103, 104, 107},
             kRevenueCostsAdvance},
            {"Najem lub dzierżawa", nullptr, {65, 66, 69}, {108, 109, 112}, kRevenueCostsAdvance},
            {"Prawa majątkowe (w tym prawa autorskie i inne prawa, o których mowa w art.18 "
             "ustawy)",
             "Prawa majątkowe ( w tym prawa autorskie i inne prawa, o których mowa w art.18 "
             "ustawy)",
             {70, 71, 74},
             {113, 114, 117},
             kRevenueCostsAdvance},
            {kOther, nullptr, {75, 76, 79}, {118, 119, 122}, kRevenueCostsAdvance},
        });
    t.insert(t.end(), {{133, U("Straty z lat ubiegłych - podatnik")},
                       {134, U("Straty z lat ubiegłych - małżonek")},
                       {135, U("Składki na ubezpieczenia społeczne - podatnik")},
                       {136, U("Składki na ubezpieczenia społeczne - małżonek")},
                       {170, U("Składka na ubezpieczenie zdrowotne - podatnik")},
                       {171, U("Składka na ubezpieczenie zdrowotne - małżonek")}});
    return t;
}

// Position 42 (and 69) is the advance on pensions: its description names the advance.
Table Pit37() {
    Table t;
    AddRows(t, {
                   {kWages, nullptr, {35, 36, 39}, {62, 63, 66}, kRevenueCostsAdvance},
                   {kPensions, nullptr, {40, 42}, {67, 69}, {"przychód", "zaliczka"}},
                   {"Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym "
                    "umowy o dzieło i zlecenia)",
                    nullptr,
                    {43, 44, 47},
                    {70, 71, 74},
                    kRevenueCostsAdvance},
                   {"Prawa autorskie i inne prawa, o których mowa w art.18 ustawy",
                    nullptr,
                    {48, 49, 52},
                    {75, 76, 79},
                    kRevenueCostsAdvance},
                   {kOther, nullptr, {53, 54, 57}, {80, 81, 84}, kRevenueCostsAdvance},
               });
    t.insert(t.end(), {{89, U("Składki na ubezpieczenia społeczne - podatnik")},
                       {90, U("Składki na ubezpieczenia społeczne - małżonek")},
                       {102, U("Doliczenia do podatku")},
                       {104, U("Składka na ubezpieczenie zdrowotne - podatnik")},
                       {105, U("Składka na ubezpieczenie zdrowotne - małżonek")}});
    return t;
}

// PIT-36L keys its texts by the positions whose lists its editor opens.
Table Pit36L() {
    return {{27, U("Dochód/strata z pozarolniczej działalności gospodarczej - należna zaliczka")},
            {34, U("Składki na ubezpieczenia społeczne")},
            {45, U("Doliczenia do podatku")},
            {46, U("Podatek zapłacony za granicą - zgodnie z art.30c ust.4 i 5 ustawy, "
                   "przeliczony na złote")},
            {48, U("Składka na ubezpieczenie zdrowotne")},
            {55, U("Suma zaliczek wpłaconych przez podatnika")}};
}

Table PitD() {
    return {{30, U("Wydatki poniesione na spłatę odsetek od kredytu (pożyczki), przypadające do "
                   "odliczenia w roku podatkowym")},
            {38, U("Odliczenia na zasadzie praw nabytych - wydatki mieszkaniowe poniesione w "
                   "roku podatkowym")},
            {39, U("Odliczenia, które nie znalazły pokrycia w dochodzie (przychodzie) za lata "
                   "ubiegłe")},
            {47, U("Kwota przysługującego odliczenia z tytułu systematycznego gromadzenia w "
                   "roku podatkowym oszczędności na jednym rachunku oszczędnościowo-kredytowym "
                   "i w jednym banku prowadzącym kasę mieszkaniową")},
            {48, U("Odliczenia, które nie znalazły pokrycia w podatku za lata ubiegłe")}};
}

Table PitM() {
    Table t = {{7, U("Renty krajowe i zagraniczne - przychód")},
               {9, U("Renty krajowe i zagraniczne - zaliczka")}};
    for (const auto &[first, name] :
         {std::pair{10, "Najem lub dzierżawa"}, std::pair{15, "Prawa majątkowe"},
          std::pair{20, "Inne źródła"}}) {
        t.push_back({first, U(name) + U(" - przychód")});
        t.push_back({first + 1, U(name) + U(" - koszty")});
        t.push_back({first + 4, U(name) + U(" - zaliczka")});
    }
    return t;
}

// PIT/O: the taxpayer's column at n, the spouse's at n + 1.
Table PitO() {
    const std::pair<int, const char *> rows[] = {
        {13, "Darowizny, o których mowa w art.26 ust.1 pkt 9 ustawy"},
        {15, "Darowizny wynikające z odrębnych ustaw"},
        {17, "Wydatki na cele rehabilitacyjne oraz wydatki związane z ułatwieniem wykonywania "
             "czynności życiowych"},
        {19, "Zwrot nienależnie pobranych świadczeń, które uprzednio zwiększyły dochód "
             "podlegający opodatkowaniu (w kwotach uwzględniających podatek), jeżeli nie "
             "zostały one potrącone przez płatnika"},
        {21, "Wydatki z tutułu użytkowania sieci Internet w lokalu (budynku) będącym miejscem "
             "zamieszkania podatnika"},
        {23, "Wydatki na nabycie nowych technologii"},
        {26, "Inne ulgi, niewymienione w wierszach od 1 do 6"},
        {30, "Ulga za wyszkolenie uczniów lub z tytułu zatrudnienia pracowników w celu "
             "przygotowania zawodowego, przyznana na podstawie decyzji urzędu skarbowego"},
        {32, "Składki na ubezpieczenia społeczne opłacone przez osobę prowadzącą gospodarstwo "
             "domowe z tytułu zawarcia umowy aktywizacyjnej z osobą bezrobotną"},
        {35, "Ulga z tytułu wychowania dzieci"},
        {38, "Inne ulgi, niewymienione w wierszach od 1 do 2"},
        {51, "Kwota przekazanej darowizny"},
        {62, "Kwota przekazanej darowizny"},
    };
    Table t;
    for (const auto &[n, text] : rows) {
        t.push_back({n, U(text) + U(" - podatnik")});
        t.push_back({n + 1, U(text) + U(" - małżonek")});
    }
    return t;
}

const std::map<int, Table> &Tables() {
    static const std::map<int, Table> tables = {
        {kPit36, Pit36()}, {kPit36L, Pit36L()}, {kPit37, Pit37()},
        {kPitD, PitD()},   {kPitM, PitM()},     {kPitO, PitO()},
    };
    return tables;
}

} // namespace

const std::vector<TPole> &FPolaTable(int formCode) {
    static const Table none;
    const auto it = Tables().find(formCode);
    return it == Tables().end() ? none : it->second;
}

QString FPola(int formCode, int pole) {
    for (const TPole &p : FPolaTable(formCode))
        if (p.pole == pole)
            return p.text;
    return {};
}
