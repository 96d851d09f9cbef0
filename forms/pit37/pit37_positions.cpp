// The positions of PIT-37: identity (1 to 34), incomes of the taxpayer (35 to
// 61) and of the spouse (62 to 88), deductions and the tax (89 to 115),
// attachments and notes (116 to 123), the public-benefit organisation and the
// representative (124 to 129).
#include "forms/pit37/pit37.h"

#include <cstring>

const char *const kPit37FilingMethods[4] = {
    "1. indywidualnie",
    "2. wspólnie z małżonkiem, zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2 ustawy",
    "3. wspólnie z małżonkiem, zgodnie z wnioskiem, o którym mowa w art. 6a ust. 1 ustawy",
    "4. w sposób przewidziany dla osób samotnie wychowujących dzieci"};

const std::pair<const char *, const char *> kPit37Basis[4] = {
    {"Podstawa prawna:",
     "Art. 45 ust. 1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych "
     "(Dz. U. z 2000 r. Nr 14, poz. 176, z późn. zm.), zwanej dalej „ustawą”."},
    {"Składający:",
     "Formularz przeznaczony jest dla podatników, którzy w roku podatkowym uzyskali dochody "
     "opodatkowane na ogólnych zasadach przy zastosowaniu skali podatkowej za pośrednictwem "
     "płatnika, nie prowadzili pozarolniczej działalności gospodarczej ani działów "
     "specjalnych produkcji rolnej, oraz dla podatników rozliczających się wspólnie z "
     "małżonkiem lub w sposób przewidziany dla osób samotnie wychowujących dzieci."},
    {"Termin składania:", "Do dnia 30 kwietnia roku następującego po roku podatkowym."},
    {"Miejsce składania:",
     "Urząd skarbowy, którym kieruje naczelnik urzędu skarbowego właściwy według miejsca "
     "zamieszkania podatnika w ostatnim dniu roku podatkowego, a w przypadku małżonków – "
     "właściwy według miejsca zamieszkania jednego z nich."},
};

const char *Pit37LineText(int first) {
    static const std::pair<int, const char *> lines[] = {
        {89, "Składki na ubezpieczenia społeczne podlegające odliczeniu od dochodu (w tym "
             "zapłacone w innym państwie)"},
        {91, "Dochód po odliczeniu składek (różnica kwot z poz. 60 i 89 oraz 87 i 90)"},
        {93, "Odliczenia od dochodu wykazane w części B załącznika PIT/O"},
        {95, "Odsetki od kredytu (pożyczki) mieszkaniowego - kwota z części B.1 załącznika PIT/D"},
        {96, "Wydatki mieszkaniowe podlegające odliczeniu od dochodu - kwota z części B.3 "
             "załącznika PIT/D"},
        {97, "Kwota odliczenia wydatków mieszkaniowych w roku podatkowym (nie może przekroczyć "
             "dochodu z poz. 91 pomniejszonego o kwotę z poz. 93)"},
        {98, "Kwota wydatków mieszkaniowych do odliczenia w latach następnych"},
        {99, "Dochód po odliczeniach (poz. 91 + poz. 92 - poz. 93 - poz. 94 - poz. 97)"},
        {100, "Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych); przy wspólnym "
              "opodatkowaniu - połowa dochodu z poz. 99"},
        {101, "Podatek od podstawy obliczenia, obliczony zgodnie z art. 27 ust. 1 ustawy; przy "
              "wspólnym opodatkowaniu - dwukrotność podatku"},
        {102, "Kwoty zwiększające podatek"},
        {103, "Podatek (poz. 101 + poz. 102)"},
        {104, "Składka na ubezpieczenie zdrowotne podlegająca odliczeniu od podatku"},
        {106, "Odliczenia od podatku wykazane w części C załącznika PIT/O"},
        {108, "Podatek po odliczeniach (poz. 103 - poz. 104 - poz. 105 - poz. 106 - poz. 107)"},
        {109, "Ulgi mieszkaniowe podlegające odliczeniu od podatku - kwota z części C.2 załącznika "
              "PIT/D"},
        {110, "Kwota ulg mieszkaniowych odliczana w roku podatkowym (nie może przekroczyć kwoty z "
              "poz. 108)"},
        {111, "Kwota ulg mieszkaniowych do odliczenia w latach następnych"},
        {112, "Podatek należny (po zaokrągleniu do pełnych złotych) (poz. 108 - poz. 110)"},
        {113, "Suma zaliczek pobranych przez płatników (poz. 61 + poz. 88)"},
        {114,
         "Różnica pomiędzy podatkiem należnym a sumą zaliczek (poz. 112 - poz. 113) - do zapłaty"},
        {115, "Nadpłata (poz. 113 - poz. 112)"},
    };
    for (const auto &[n, text] : lines)
        if (n == first)
            return text;
    return "";
}

const char *Pit37Section(const char *letter) {
    static const std::pair<const char *, const char *> titles[] = {
        {"A", "A. MIEJSCE I CEL SKŁADANIA ZEZNANIA"},
        {"B", "B. DANE IDENTYFIKACYJNE I ADRES ZAMIESZKANIA"},
        {"B.1", "B.1. DANE PODATNIKA"},
        {"B.2", "B.2. DANE MAŁŻONKA"},
        {"C", "C. DOCHODY / STRATY PODATNIKA I MAŁŻONKA"},
        {"C.1", "C.1. DOCHODY / STRATY PODATNIKA"},
        {"C.2", "C.2. DOCHODY / STRATY MAŁŻONKA"},
        {"D", "D. ODLICZENIA OD DOCHODU"},
        {"E", "E. OBLICZENIE PODATKU"},
        {"F", "F. ODLICZENIA OD PODATKU"},
        {"G", "G. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"},
        {"H", "H. INFORMACJA O ZAŁĄCZNIKACH"},
        {"K", "K. WNIOSEK O PRZEKAZANIE 1% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU "
              "PUBLICZNEGO (OPP)"},
        {"L", "L. PODPIS PODATNIKA (MAŁŻONKA) / PEŁNOMOCNIKA"},
        {"M", "M. ADNOTACJE URZĘDU SKARBOWEGO"},
    };
    for (const auto &[key, title] : titles)
        if (std::strcmp(key, letter) == 0)
            return title;
    return "";
}

const char *const kPit37IncomeColumns[6] = {
    "Źródła przychodów", "Przychód",     "Koszty uzyskania przychodów",
    "Dochód (b-c)",      "Strata (c-b)", "Zaliczka pobrana przez płatnika",
};

const char *const kPit37Sources[6] = {
    "Wynagrodzenia i inne przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej i "
    "spółdzielczego stosunku pracy, zasiłki pieniężne z ubezpieczenia społecznego",
    "Emerytury - renty krajowe",
    "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy",
    "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy",
    "Inne źródła",
    "Razem",
};

namespace {

constexpr auto kFilled = PrintRule::NonZeroOrFilled;
constexpr auto kNonZero = PrintRule::NonZero;
constexpr auto kAlways = PrintRule::Always;

// An income row: revenue, costs, income, loss, advance withheld by the payer.
std::vector<Position> Row(int n, std::uint8_t flags = 0) {
    return {Input(n, kFilled, "Przychód", flags),
            Input(n + 1, kFilled, "Koszty uzyskania przychodów", flags),
            Derived(n + 2, kNonZero, "Dochód", flags), Derived(n + 3, kNonZero, "Strata", flags),
            Input(n + 4, kFilled, "Zaliczka pobrana przez płatnika", flags | kWhole)};
}

// The pensions row: revenue, income, advance.
std::vector<Position> PensionRow(int n, std::uint8_t flags = 0) {
    return {Input(n, kFilled, "Przychód", flags), Derived(n + 1, kNonZero, "Dochód", flags),
            Input(n + 2, kFilled, "Zaliczka pobrana przez płatnika", flags | kWhole)};
}

// The totals of a person's rows: revenue, costs, income, advances.
std::vector<Position> Totals(int n, PrintRule always, std::uint8_t flags = 0) {
    return {Derived(n, always, "Razem przychód", flags),
            Derived(n + 1, always, "Razem koszty uzyskania przychodów", flags),
            Derived(n + 2, kNonZero, "Razem dochód", flags),
            Derived(n + 3, always, "Razem zaliczki", flags | kWhole)};
}

std::vector<Position> Positions() {
    return Joined({
        {
            Ident(1, IdField::NIP, "Numer Identyfikacji Podatkowej podatnika"),
            Ident(2, IdField::NIP, "Numer Identyfikacji Podatkowej małżonka", kSpouse),
            Ident(7, IdField::Urzad, "Urząd, do którego adresowane jest zeznanie"),
            BoxOf(8, 1, "złożenie zeznania", kOneOfTwo),
            BoxOf(8, 2, "korekta zeznania", kOneOfTwo),
        },
        PersonBlock(9),
        PersonBlock(22, kSpouse),
        Row(35),
        PensionRow(40),
        Row(43),
        Row(48),
        Row(53),
        Totals(58, kAlways),
        Row(62, kSpouse),
        PensionRow(67, kSpouse),
        Row(70, kSpouse),
        Row(75, kSpouse),
        Row(80, kSpouse),
        Totals(85, kAlways, kSpouse),
        {Input(89, kFilled, "Składki na ubezpieczenia społeczne", kEntered),
         Input(90, kFilled, "Składki na ubezpieczenia społeczne", kEntered | kSpouse),
         Derived(91, kAlways, "Dochód po odliczeniu składek"),
         Derived(92, kAlways, "Dochód po odliczeniu składek", kSpouse),
         Derived(93, PrintRule::Positive, "Odliczenia od dochodu (PIT/O)"),
         Derived(94, PrintRule::Positive, "Odliczenia od dochodu (PIT/O)", kSpouse),
         Input(95, PrintRule::PositiveOrFilled, "Odsetki od kredytu mieszkaniowego", kEntered),
         Input(96, PrintRule::PositiveOrFilled, "Wydatki mieszkaniowe do odliczenia"),
         Derived(97, PrintRule::Custom, "Wydatki mieszkaniowe odliczone"),
         Derived(98, PrintRule::Custom, "Wydatki mieszkaniowe do odliczenia w latach następnych"),
         Derived(99, kAlways, "Dochód po odliczeniach"),
         Derived(100, kAlways, "Podstawa obliczenia podatku", kWhole),
         Derived(101, kAlways, "Podatek według skali"),
         Input(102, kFilled, "Kwoty zwiększające podatek"), Derived(103, kAlways, "Podatek")},
        {Input(104, kFilled, "Składka na ubezpieczenie zdrowotne", kEntered),
         Input(105, kFilled, "Składka na ubezpieczenie zdrowotne", kEntered | kSpouse),
         Derived(106, PrintRule::Positive, "Odliczenia od podatku (PIT/O)"),
         Derived(107, PrintRule::Positive, "Odliczenia od podatku (PIT/O)", kSpouse),
         Derived(108, kAlways, "Podatek po odliczeniach"),
         Input(109, PrintRule::PositiveOrFilled, "Ulgi mieszkaniowe do odliczenia od podatku"),
         Derived(110, PrintRule::Custom, "Ulgi mieszkaniowe odliczone"),
         Derived(111, PrintRule::Custom, "Ulgi mieszkaniowe do odliczenia w latach następnych"),
         Derived(112, kAlways, "Podatek należny", kWhole),
         Derived(113, kAlways, "Suma zaliczek", kWhole),
         Derived(114, kAlways, "Kwota do zapłaty", kWhole),
         Derived(115, kAlways, "Nadpłata", kWhole),
         CountOf(116, "PIT/O"),
         CountOf(117, "PIT/D"),
         CountOf(118, "PIT-2K"),
         CountOf(119, "NIP-3"),
         BoxOf(120, 1, "podatnik", kOneAtMost),
         BoxOf(120, 2, "małżonek", kOneAtMost),
         BoxOf(121, 1, "PIT-28", kOneAtMost),
         BoxOf(121, 2, "PIT-36", kOneAtMost),
         BoxOf(121, 3, "PIT-37", kOneAtMost),
         MemoOf(122, "NIP, nazwisko i imię małżonka oraz urząd, gdzie złożono PIT/D"),
         MemoOf(123, "Inne informacje"),
         TextOf(124, "Nazwa OPP", "NazwaOPP"),
         TextOf(125, "Numer KRS", "NumerOPP"),
         Input(126, kFilled, "Wnioskowana kwota", 0, "KwotaOPP"),
         TextOf(129, "Imię i nazwisko pełnomocnika", "Pelnomocnik")},
    });
}

} // namespace

const FormDef &Pit37Def() {
    static const FormDef def(kPit37, "Pit37", {1, 35, 104}, Positions());
    return def;
}
