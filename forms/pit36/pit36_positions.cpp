// The positions of PIT-36: identity (1 to 34), additional information (35 to
// 40), the incomes of the taxpayer (41 to 83) and of the spouse (84 to 126),
// the deductions and the tax (127 to 200), the monthly parts (201 to 296),
// the attachments and notes (297 to 311), the public-benefit organisation and
// the representative (312 to 317).
#include "forms/pit36/pit36.h"

namespace {

constexpr auto kFilled = PrintRule::NonZeroOrFilled;
constexpr auto kNonZero = PrintRule::NonZero;
constexpr auto kPositive = PrintRule::Positive;
constexpr auto kAlways = PrintRule::Always;
constexpr auto kOwn = PrintRule::Custom;

// A box of part C: the taxpayer's in column "P35", the spouse's in "P35a".
Position PartCBox(int n, bool spouse, const char *caption, const char *column) {
    return {n,       PosKind::Box, PrintRule::None, std::uint8_t(spouse ? kSpouse : 0),
            caption, column,       IdField::None,   spouse ? 2 : 1};
}

Position Year(int n, std::uint8_t flags, const char *caption) {
    return {n,       PosKind::Number, kPositive,     std::uint8_t(kYear | flags),
            caption, nullptr,         IdField::None, 0};
}

// An income row: revenue, costs, income, loss, advance. The revenue and costs
// of the rows that also hold foreign income keep the entered part apart.
std::vector<Position> Row(int n, std::uint8_t flags, bool foreign, PrintRule revenue = kFilled) {
    const std::uint8_t parts = foreign ? kEntered : 0;
    return {Input(n, revenue, "Przychód", flags | parts),
            Input(n + 1, revenue, "Koszty uzyskania przychodów", flags | parts),
            Derived(n + 2, kNonZero, "Dochód", flags), Derived(n + 3, kNonZero, "Strata", flags),
            Input(n + 4, kFilled, "Zaliczka", flags | kWhole)};
}

// Pensions: revenue, income, advance.
std::vector<Position> PensionRow(int n, std::uint8_t flags) {
    return {Input(n, kFilled, "Przychód", flags), Derived(n + 1, kOwn, "Dochód", flags),
            Input(n + 2, kFilled, "Zaliczka", flags | kWhole)};
}

// The business row: its amounts come from PIT/B or PIT/Z, the advance is entered.
std::vector<Position> BusinessRow(int n, int exempt, std::uint8_t flags) {
    return {Derived(n, kOwn, "Przychód", flags),
            Derived(n + 1, kOwn, "Koszty uzyskania przychodów", flags),
            Derived(n + 2, kNonZero, "Dochód", flags),
            Derived(n + 3, kNonZero, "Strata", flags),
            Input(n + 4, kFilled, "Zaliczka", flags | kWhole),
            Derived(exempt, kOwn, "Dochód zwolniony na podstawie art.44 ust.7a ustawy", flags)};
}

std::vector<Position> Totals(int n, std::uint8_t flags) {
    return {Derived(n, kOwn, "Razem przychód", flags),
            Derived(n + 1, kOwn, "Razem koszty uzyskania przychodów", flags),
            Derived(n + 2, kOwn, "Razem dochód", flags),
            Derived(n + 3, kOwn, "Razem zaliczki", flags | kWhole)};
}

// The eight rows and the totals of one person: the taxpayer's from 41, the
// spouse's from 84 (whose row 1 prints when filled, the taxpayer's when not 0).
std::vector<Position> Person(int first, std::uint8_t flags) {
    const bool spouse = first != 41;
    const int pension = first + 5, business = first + 8, rows = first + 14;
    return Joined({Row(first, flags, true, spouse ? kFilled : kNonZero), PensionRow(pension, flags),
                   BusinessRow(business, business + 5, flags), Row(rows, flags, false),
                   Row(rows + 5, flags, true), Row(rows + 10, flags, true),
                   Row(rows + 15, flags, true), Row(rows + 20, flags, true),
                   Totals(rows + 25, flags)});
}

// A part of monthly amounts, whole zloty: the taxpayer's twelve months, then
// the spouse's.
std::vector<Position> Months(int first, const char *caption) {
    std::vector<Position> p;
    for (int i = 0; i < 24; ++i)
        p.push_back(Input(first + i, kFilled, caption, (i >= 12 ? kSpouse : 0) | kWhole));
    return p;
}

// A position of the taxpayer at n and the spouse's at n + 1.
std::vector<Position> Pair(PosKind kind, int n, PrintRule print, std::uint8_t flags,
                           const char *caption) {
    return {
        {n, kind, print, flags, caption, nullptr, IdField::None, 0},
        {n + 1, kind, print, std::uint8_t(flags | kSpouse), caption, nullptr, IdField::None, 0}};
}

std::vector<Position> Deductions() {
    const auto in = PosKind::Input, out = PosKind::Derived;
    return Joined({
        {Derived(127, kPositive, "Dochody małoletnich dzieci (PIT/M)"),
         Derived(128, kOwn, "Dochody małoletnich dzieci (PIT/M)", kSpouse),
         Derived(129, kOwn, "Zaliczki od dochodów małoletnich dzieci (PIT/M)"),
         Derived(130, kOwn, "Zaliczki od dochodów małoletnich dzieci (PIT/M)", kSpouse)},
        Pair(in, 131, kFilled, 0, "Dochody zwolnione na podstawie art.21 ust.1 pkt 63a ustawy"),
        Pair(in, 133, kFilled, 0, "Straty z lat ubiegłych"),
        {TextOf(TPit36::kStraty, "Źródła strat z lat ubiegłych", "Straty")},
        Pair(in, 135, kFilled, kEntered, "Składki na ubezpieczenia społeczne"),
        Pair(out, 137, kAlways, 0, "Dochód po odliczeniach"),
        Pair(out, 139, kPositive, 0, "Odliczenia od dochodu (PIT/O)"),
        {Input(141, kPositive, "Odsetki od kredytu mieszkaniowego (PIT/D)")},
        Pair(in, 142, kFilled, 0, "Dodatkowa obniżka"),
        {Input(144, kPositive, "Wydatki mieszkaniowe (PIT/D)"),
         Derived(145, kOwn, "Wydatki mieszkaniowe odliczone w roku podatkowym"),
         Derived(146, kOwn, "Wydatki mieszkaniowe do odliczenia w latach następnych")},
        Pair(in, 147, kFilled, 0, "Dochody zwolnione (specjalna strefa ekonomiczna)"),
        Pair(out, 149, kNonZero, 0, "Odliczenia, do których prawo utracono"),
        Pair(out, 151, kNonZero, 0, "Kwoty zwiększające podstawę obliczenia podatku"),
        Pair(out, 153, kNonZero, 0, "Kwoty zmniejszające stratę z działalności gospodarczej"),
        Pair(out, 155, kNonZero, 0, "Kwoty zmniejszające stratę z działów specjalnych"),
        Pair(out, 157, kOwn, 0, "Strata z działalności gospodarczej po zmniejszeniu"),
        Pair(out, 159, kOwn, 0, "Strata z działów specjalnych po zmniejszeniu"),
        {Derived(161, kAlways, "Dochód do opodatkowania")},
        Pair(out, 162, kOwn, 0, "Dochody z zagranicy (PIT/ZG)"),
        {Derived(164, kAlways, "Podstawa obliczenia podatku", kWhole),
         Derived(165, kAlways, "Podatek według skali"),
         Input(166, kFilled, "Kwoty zwiększające podatek")},
        Pair(out, 167, kNonZero, 0, "Podatek zapłacony za granicą (PIT/ZG)"),
        {Derived(169, kAlways, "Podatek")},
        Pair(in, 170, kFilled, kEntered, "Składka na ubezpieczenie zdrowotne"),
        Pair(out, 172, kPositive, 0, "Odliczenia od podatku (PIT/O)"),
        {Input(174, kPositive, "Ulgi mieszkaniowe (PIT/D)"),
         Derived(175, kOwn, "Ulgi mieszkaniowe odliczone w roku podatkowym"),
         Derived(176, kOwn, "Ulgi mieszkaniowe do odliczenia w latach następnych"),
         Derived(177, kAlways, "Podatek po odliczeniach")},
        Pair(in, 178, kFilled, 0, "Podatek od dochodu z remanentu likwidacyjnego"),
        {Derived(180, kAlways, "Podatek należny", kWhole),
         Derived(181, kAlways, "Należne zaliczki", kWhole),
         Derived(182, kAlways, "Podatek należny pomniejszony o należne zaliczki", kWhole),
         Derived(183, kAlways, "Należne zaliczki pomniejszone o podatek należny", kWhole),
         Input(184, kFilled, "Zaliczki wpłacone i pobrane przez płatników")},
        Pair(in, 185, kFilled, 0, "Podatek od odpłatnego zbycia nieruchomości (art.30e)"),
        Pair(in, 187, kFilled, 0, "Zryczałtowany podatek (art.29, 30 i 30a) niepobrany"),
        Pair(in, 189, kFilled, 0, "Zryczałtowany podatek od przychodów z zagranicy"),
        Pair(in, 191, kFilled, kEntered, "Podatek zapłacony za granicą (art.30a ust.9)"),
        Pair(in, 193, kFilled, 0, "Podatek zapłacony za granicą (art.30a ust.10)"),
        Pair(out, 195, kAlways, kWhole, "Podatek zryczałtowany do zapłaty"),
        Pair(out, 197, kAlways, kWhole, "Nadwyżka podatku zapłaconego za granicą"),
        // with grosze: the advances paid and the taxes of 185 to 188 have them
        {Derived(199, kAlways, "KWOTA DO ZAPŁATY"), Derived(200, kAlways, "NADPŁATA")},
    });
}

std::vector<Position> Closing() {
    return {CountOf(297, "PIT/B"),
            CountOf(298, "PIT/D"),
            CountOf(299, "PIT-2K"),
            CountOf(300, "PIT/M"),
            CountOf(301, "PIT/O"),
            CountOf(302, "PIT/ZG"),
            CountOf(303, "PIT/Z"),
            CountOf(304, "SSE-R"),
            CountOf(305, "NIP-1 lub NIP-3"),
            Number(306, kPositive, "Sprawozdanie finansowe"),
            Number(307, kPositive, "Uzgodnienie metody ustalania cen transakcyjnych"),
            BoxOf(308, 1, "podatnik", kOneAtMost),
            BoxOf(308, 2, "małżonek", kOneAtMost),
            BoxOf(309, 1, "PIT-28", kOneAtMost),
            BoxOf(309, 2, "PIT-36", kOneAtMost),
            BoxOf(309, 3, "PIT-37", kOneAtMost),
            TextOf(310, "NIP, nazwisko i imię małżonka oraz urząd, gdzie złożono PIT/D"),
            TextOf(311, "Inne informacje"),
            TextOf(312, "Nazwa OPP", "NazwaOPP"),
            TextOf(313, "Numer KRS", "NumerOPP"),
            Input(314, kFilled, "Wnioskowana kwota", 0, "KwotaOPP"),
            TextOf(317, "Imię i nazwisko pełnomocnika", "Pelnomocnik")};
}

std::vector<Position> Positions() {
    return Joined({
        {Ident(1, IdField::NIP, "Numer Identyfikacji Podatkowej podatnika"),
         Ident(2, IdField::NIP, "Numer Identyfikacji Podatkowej małżonka", kSpouse),
         Ident(7, IdField::Urzad, "Urząd, do którego adresowane jest zeznanie"),
         BoxOf(8, 1, "złożenie zeznania", kOneOfTwo), BoxOf(8, 2, "korekta zeznania", kOneOfTwo)},
        PersonBlock(9),
        PersonBlock(22, kSpouse),
        {PartCBox(35, false, "wyłącznie emerytura - renta zagraniczna", "P35"),
         PartCBox(35, true, "wyłącznie emerytura - renta zagraniczna", "P35a"),
         PartCBox(36, false, "dokumentacja, o której mowa w art.25a ust.1", "P36"),
         PartCBox(36, true, "dokumentacja, o której mowa w art.25a ust.1", "P36a"),
         PartCBox(37, false, "zwolnienie na podstawie art.44 ust.7a", "P37"),
         PartCBox(37, true, "zwolnienie na podstawie art.44 ust.7a", "P37a"),
         PartCBox(38, false, "zwolnienie w latach poprzednich (art.44 ust.7f)", "P38"),
         PartCBox(38, true, "zwolnienie w latach poprzednich (art.44 ust.7f)", "P38a"),
         Year(39, 0, "Rok, w którym korzystał ze zwolnienia"),
         Year(40, kSpouse, "Rok, w którym korzystał ze zwolnienia")},
        Person(41, 0),
        Person(84, kSpouse),
        Deductions(),
        Months(201, "Zryczałtowany podatek (art.44 ust.1b)"),
        Months(225, "Odsetki (art.22e)"),
        Months(249, "Zaliczki (art.44 ust.1)"),
        Months(273, "Zaliczki (art.44 ust.1a i 7)"),
        Closing(),
    });
}

} // namespace

const FormDef &Pit36Def() {
    static const FormDef def(
        kPit36, "Pit36", {1, 35, 127, 165, 201, 261}, Positions(),
        {"GetField", {.trimmed = true, .spouseBirthQuestion = true, .sameNipAtBoth = true}});
    return def;
}
