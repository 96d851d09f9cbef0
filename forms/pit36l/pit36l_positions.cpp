// The positions of PIT-36L: identity (1 to 19), additional information (20
// to 22), the income of the business and of special agricultural production
// (23 to 35), the loss of relief (36 to 41), the tax and the settlement (42
// to 64), the monthly parts (65 to 100), the attachments and notes (101 to
// 107), the public-benefit organisation and the representative (108 to 112).
#include "forms/pit36l/pit36l.h"

#include "app/globals.h"

namespace {

constexpr auto kFilled = PrintRule::NonZeroOrFilled;
constexpr auto kNonZero = PrintRule::NonZero;
constexpr auto kPositive = PrintRule::Positive;
constexpr auto kAlways = PrintRule::Always;
constexpr auto kOwn = PrintRule::Custom;

// A single box of part C, stored in the column "P<n>".
constexpr Position Flag(int n, const char *column, const char *caption) {
    return {n, PosKind::Box, PrintRule::None, 0, caption, column, IdField::None, 1};
}

std::vector<Position> Months(int first, const char *caption) {
    std::vector<Position> p;
    for (int n = first; n < first + 12; ++n)
        p.push_back(Input(n, kFilled, caption, kWhole));
    return p;
}

std::vector<Position> Income() {
    return {
        Derived(23, kOwn, "Przychód z pozarolniczej działalności gospodarczej"),
        Derived(24, kOwn, "Koszty uzyskania przychodów"),
        Derived(25, kNonZero, "Dochód"),
        Derived(26, kNonZero, "Strata"),
        Input(27, kFilled, "Należne zaliczki", kWhole),
        Input(28, kFilled, "Przychód z działów specjalnych produkcji rolnej"),
        Input(29, kFilled, "Koszty uzyskania przychodów"),
        Derived(30, kNonZero, "Dochód"),
        Derived(31, kNonZero, "Strata"),
        Input(32, kFilled, "Należne zaliczki", kWhole),
        TextOf(TPit36L::kStraty, "Źródła strat z lat ubiegłych", "Straty"),
        Input(33, kFilled, "Straty z lat ubiegłych"),
        Input(34, kFilled, "Składki na ubezpieczenia społeczne", kEntered),
        Derived(35, kAlways, "Dochód po odliczeniach"),
    };
}

std::vector<Position> LossOfRelief() {
    return {
        Derived(36, kNonZero, "Odliczenia, do których prawo utracono"),
        Derived(37, kNonZero, "Kwoty zwiększające dochód"),
        Derived(38, kNonZero, "Kwoty zmniejszające stratę z działalności gospodarczej"),
        Derived(39, kNonZero, "Kwoty zmniejszające stratę z działów specjalnych"),
        Derived(40, kOwn, "Strata z działalności gospodarczej po zmniejszeniu"),
        Derived(41, kOwn, "Strata z działów specjalnych po zmniejszeniu"),
    };
}

std::vector<Position> Tax() {
    return {
        Derived(42, kAlways, "Dochód do opodatkowania"),
        Derived(43, kAlways, "Podstawa obliczenia podatku", kWhole),
        Derived(44, kAlways, "Podatek od podstawy obliczenia"),
        Input(45, kFilled, "Doliczenia do podatku"),
        Derived(46, kOwn, "Podatek zapłacony za granicą (art.30c ust.4 i 5)"),
        Derived(47, kAlways, "Podatek po doliczeniach"),
        Input(48, kFilled, "Składka na ubezpieczenie zdrowotne", kEntered),
        Derived(49, kAlways, "Podatek po odliczeniu"),
        Input(50, kFilled, "Zryczałtowany podatek od dochodu z remanentu likwidacyjnego"),
        Derived(51, kAlways, "Podatek należny", kWhole),
        Derived(52, kAlways, "Suma należnych zaliczek", kWhole),
        Derived(53, kAlways, "Podatek należny pomniejszony o należne zaliczki", kWhole),
        Derived(54, kAlways, "Należne zaliczki pomniejszone o podatek należny", kWhole),
        Input(55, kFilled, "Zaliczki wpłacone przez podatnika"),
        Input(56, kFilled, "Podatek od odpłatnego zbycia nieruchomości i praw (art.30e)"),
        Input(57, kFilled, "Zryczałtowany podatek (art.29, 30 i 30a) niepobrany przez płatnika"),
        Input(58, kFilled, "Zryczałtowany podatek od przychodów zagranicznych (art.30a ust.1)"),
        Input(59, kFilled, "Podatek zapłacony za granicą (art.30a ust.9)"),
        Input(60, kFilled, "Podatek zapłacony za granicą (art.30a ust.10)"),
        Derived(61, kAlways, "Różnica podatku do zapłaty", kWhole),
        Derived(62, kAlways, "Nadwyżka podatku zapłaconego za granicą", kWhole),
        Derived(63, kAlways, "KWOTA DO ZAPŁATY", kWhole),
        Derived(64, kAlways, "NADPŁATA", kWhole),
    };
}

std::vector<Position> Closing() {
    return {
        CountOf(101, "PIT/B"),
        CountOf(102, "PIT/Z"),
        CountOf(103, "PIT/ZG"),
        CountOf(104, "NIP-1 lub NIP-3"),
        Number(105, kPositive, "Sprawozdanie finansowe"),
        Number(106, kPositive, "Uzgodnienie metody ustalania cen transakcyjnych"),
        TextOf(107, "Inne informacje, w tym ułatwiające kontakt z podatnikiem"),
        TextOf(108, "Nazwa OPP", "NazwaOPP"),
        TextOf(109, "Numer KRS", "NumerOPP"),
        Input(110, kFilled, "Wnioskowana kwota", 0, "KwotaOPP"),
        TextOf(112, "Imię i nazwisko pełnomocnika", "Pelnomocnik"),
    };
}

std::vector<Position> Positions() {
    return Joined({
        {Ident(1, IdField::NIP, "Numer Identyfikacji Podatkowej podatnika"),
         Ident(5, IdField::Urzad, "Urząd, do którego adresowane jest zeznanie"),
         BoxOf(6, 1, "złożenie zeznania", kOneOfTwo), BoxOf(6, 2, "korekta zeznania", kOneOfTwo)},
        PersonBlock(7),
        {Flag(20, "P20", "dokumentacja, o której mowa w art.25a ust.1 ustawy"),
         Flag(21, "P21", "zwolnienie na podstawie art.44 ust.7a w latach poprzednich"),
         YearOf(22, kPositive, "Rok, w którym korzystał ze zwolnienia")},
        Income(),
        LossOfRelief(),
        Tax(),
        Months(65, "Zryczałtowany podatek (art.44 ust.1b)"),
        Months(77, "Odsetki (art.22e ust.1 pkt 4 i ust.2)"),
        Months(89, "Należne zaliczki (art.44 ust.1 pkt 1)"),
        Closing(),
    });
}

} // namespace

const FormDef &Pit36LDef() {
    static const FormDef def(kPit36L, "Pit36L", {1, 36, 65}, Positions(),
                             {"GetPole", {.trimmed = true}});
    return def;
}
