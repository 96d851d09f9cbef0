// The positions of PIT-38: identity (1 to 19), the income and tax of
// art.30b (20 to 35), the other flat-rate taxes and the settlement (36 to
// 44), the monthly flat-rate tax (45 to 56), the attachments (57, 58), the
// notes, the public-benefit organisation and the representative (59 to 64).
#include "forms/pit38/pit38.h"

#include "app/globals.h"

namespace {

constexpr auto kFilled = PrintRule::NonZeroOrFilled;
constexpr auto kNonZero = PrintRule::NonZero;
constexpr auto kAlways = PrintRule::Always;
constexpr auto kOwn = PrintRule::Custom;

std::vector<Position> Months() {
    std::vector<Position> p;
    for (int n = 45; n <= 56; ++n)
        p.push_back(Input(n, kFilled, "Zryczałtowany podatek (art.44 ust.1b)", kWhole));
    return p;
}

std::vector<Position> Positions() {
    return Joined({
        {Ident(1, IdField::NIP, "Numer Identyfikacji Podatkowej podatnika"),
         Ident(5, IdField::Urzad, "Urząd, do którego adresowane jest zeznanie"),
         BoxOf(6, 1, "złożenie zeznania", kOneOfTwo), BoxOf(6, 2, "korekta zeznania", kOneOfTwo)},
        PersonBlock(7),
        {Input(20, kFilled, "Przychody wykazane w części E informacji PIT-8C"),
         Input(21, kFilled, "Koszty uzyskania przychodów wykazane w części E informacji PIT-8C"),
         Input(22, kFilled, "Inne przychody", kEntered),
         Input(23, kFilled, "Koszty uzyskania innych przychodów", kEntered),
         Derived(24, kOwn, "Razem przychody"),
         Derived(25, kOwn, "Razem koszty uzyskania przychodów"), Derived(26, kNonZero, "Dochód"),
         Derived(27, kNonZero, "Strata"), Input(28, kFilled, "Straty z lat ubiegłych", kEntered),
         Derived(29, kAlways, "Podstawa obliczenia podatku", kWhole),
         Input(30, kFilled, "Stawka podatku (%)"),
         Derived(31, kAlways, "Podatek od dochodów z art.30b"),
         Input(32, kFilled, "Podatek zapłacony za granicą (art.30b ust.5a i 5b)", kEntered),
         Input(33, kFilled, "Podatek zapłacony za granicą (art.30b ust.5c)"),
         Derived(34, kAlways, "Podatek należny", kWhole),
         Derived(35, kAlways, "Nadwyżka podatku zapłaconego za granicą", kWhole)},
        {Input(36, kFilled, "Podatek od odpłatnego zbycia nieruchomości i praw (art.30e)", kWhole),
         Input(37, kFilled, "Zryczałtowany podatek (art.29, 30 i 30a) niepobrany przez płatnika",
               kWhole),
         Input(38, kFilled, "Zryczałtowany podatek od przychodów zagranicznych (art.30a ust.1)",
               kWhole),
         Input(39, kFilled, "Podatek zapłacony za granicą (art.30a ust.9)", kWhole),
         Input(40, kFilled, "Podatek zapłacony za granicą (art.30a ust.10)", kWhole),
         Derived(41, kAlways, "Różnica podatku do zapłaty", kWhole),
         Derived(42, kAlways, "Nadwyżka podatku zapłaconego za granicą", kWhole),
         Derived(43, kAlways, "Kwota do zapłaty", kWhole),
         Derived(44, kAlways, "Nadpłata", kWhole)},
        Months(),
        {CountOf(57, "NIP-3"), CountOf(58, "PIT/ZG"),
         TextOf(59, "Inne informacje, w tym ułatwiające kontakt z podatnikiem"),
         TextOf(60, "Nazwa OPP", "NazwaOPP"), TextOf(61, "Numer KRS", "NumerOPP"),
         Input(62, kFilled, "Wnioskowana kwota", 0, "KwotaOPP"),
         TextOf(64, "Imię i nazwisko pełnomocnika", "Pelnomocnik")},
    });
}

} // namespace

const FormDef &Pit38Def() {
    static const FormDef def(kPit38, "Pit38", {1, 34}, Positions());
    return def;
}
