// The positions of PIT/ZG: the person, the country, part C.1 (PIT-36: the
// income by source with the tax paid abroad), C.2 (PIT-36L) and C.3 (PIT-38).
#include "forms/pitzg/pitzg.h"

const char *const kPitZGColumns[4] = {
    "Źródła przychodów", "Dochód, o którym mowa w art.27 ust.8 ustawy",
    "Dochód, o którym mowa w art.27 ust.9 i 9a ustawy", "Podatek zapłacony za granicą"};

const char *const kPitZGSources[6] = {
    "Ze stosunku pracy i stosunków pokrewnych",
    "Z pozarolniczej działalności gospodarczej",
    "Z działalności wykonywanej osobiście, o której mowa w art.13 ustawy",
    "Z najmu, podnajmu, dzierżawy, poddzierżawy",
    "Z praw autorskich i innych praw, o których mowa w art.18 ustawy",
    "Z innych źródeł"};

const char *PitZGSection(char part) {
    switch (part) {
    case 'A':
        return "A. DANE IDENTYFIKACYJNE";
    case 'B':
        return "B. PAŃSTWO UZYSKANIA DOCHODU";
    case '1':
        return "C.1. DOCHODY OPODATKOWANE WEDŁUG SKALI PODATKOWEJ (ZEZNANIE PIT-36)";
    case '2':
        return "C.2. DOCHODY Z POZAROLNICZEJ DZIAŁALNOŚCI GOSPODARCZEJ OPODATKOWANE WEDŁUG "
               "STAWKI 19% (ZEZNANIE PIT-36L)";
    case '3':
        return "C.3. DOCHODY Z KAPITAŁÓW PIENIĘŻNYCH (ZEZNANIE PIT-38)";
    default:
        return "C. DOCHODY UZYSKANE ZA GRANICĄ I PODATEK ZAPŁACONY ZA GRANICĄ";
    }
}

namespace {

constexpr auto kFilled = PrintRule::NonZeroOrFilled;
constexpr auto kOwn = PrintRule::Custom;

// One row of part C.1: income under art.27 ust.8 (column b), under art.27
// ust.9 and 9a (column c, from revenue and costs), tax paid abroad (column d).
std::vector<Position> Row(int b, int c, int d, const char *source) {
    const Position columnB =
        b == 9 ? Derived(b, PrintRule::NonZero, source) : Input(b, kFilled, source);
    return {columnB, Derived(c, PrintRule::NonZero, source), Input(d, kFilled, source)};
}

std::vector<Position> Positions() {
    return Joined({
        {Ident(1, IdField::NIP, "Identyfikator podatkowy NIP podatnika")},
        NameBlock(3),
        {TextOf(7, "Państwo uzyskania dochodu"), TextOf(8, "Kod kraju")},
        Row(9, 10, 11, kPitZGSources[0]),
        Row(12, 13, 14, kPitZGSources[1]),
        Row(15, 16, 17, kPitZGSources[2]),
        Row(18, 19, 20, kPitZGSources[3]),
        Row(21, 22, 23, kPitZGSources[4]),
        Row(24, 25, 26, kPitZGSources[5]),
        {Derived(27, kOwn, "Razem: dochód art.27 ust.8"),
         Derived(28, kOwn, "Razem: dochód art.27 ust.9 i 9a"),
         Derived(29, kOwn, "Razem: podatek zapłacony za granicą"),
         // C.2 and C.3
         Derived(30, kOwn, "Dochód, o którym mowa w art.30c ust.4 i 5 ustawy"),
         Input(31, kOwn, "Podatek zapłacony za granicą"),
         Derived(32, kOwn, "Dochód, o którym mowa w art.30b ust.5a i 5b ustawy"),
         Input(33, kOwn, "Podatek zapłacony za granicą")},
    });
}

} // namespace

const FormDef &PitZGDef() {
    static const FormDef def(kPitZG, "PitZG", {1}, Positions(),
                             {"GetPole", {.pesel = PeselCheck::None}});
    return def;
}
