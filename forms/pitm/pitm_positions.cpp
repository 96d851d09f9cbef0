// The positions of PIT/M: the parent's identification (part A), the
// children's income by source (B.1) and the parent's share of it (B.2).
#include "forms/pitm/pitm.h"

namespace {

constexpr auto kFilled = PrintRule::NonZeroOrFilled;

// A source of rows 2 to 4: revenue, costs, income, loss and the advance due
// (in whole zlotys) from position `first`.
std::vector<Position> Source(int first, const char *revenue, const char *costs, const char *income,
                             const char *loss, const char *advance) {
    return {Input(first, kFilled, revenue), Input(first + 1, kFilled, costs),
            Derived(first + 2, PrintRule::NonZero, income),
            Derived(first + 3, PrintRule::NonZero, loss),
            Input(first + 4, kFilled, advance, kWhole)};
}

std::vector<Position> Positions() {
    return Joined({
        {Ident(1, IdField::NIP, "Numer Identyfikacji Podatkowej podatnika")},
        NameBlock(3),
        // B.1 row 1: pensions have no costs and no loss
        {Input(7, kFilled, "Renty krajowe i zagraniczne - przychód"),
         Derived(8, PrintRule::Custom, "Renty krajowe i zagraniczne - dochód"),
         Input(9, kFilled, "Renty krajowe i zagraniczne - należna zaliczka", kWhole)},
        Source(10, "Najem lub dzierżawa - przychód", "Najem lub dzierżawa - koszty",
               "Najem lub dzierżawa - dochód", "Najem lub dzierżawa - strata",
               "Najem lub dzierżawa - należna zaliczka"),
        Source(15, "Prawa majątkowe - przychód", "Prawa majątkowe - koszty",
               "Prawa majątkowe - dochód", "Prawa majątkowe - strata",
               "Prawa majątkowe - należna zaliczka"),
        Source(20, "Inne źródła - przychód", "Inne źródła - koszty", "Inne źródła - dochód",
               "Inne źródła - strata", "Inne źródła - należna zaliczka"),
        {Derived(25, PrintRule::Custom, "Razem - przychód"),
         Derived(26, PrintRule::Custom, "Razem - koszty"),
         Derived(27, PrintRule::Custom, "Razem - dochód"),
         Derived(28, PrintRule::Custom, "Razem - należna zaliczka", kWhole)},
        // B.2 the parent's share
        {BoxOf(29, 1, "obojgu rodzicom", kOneOfTwo),
         BoxOf(29, 2, "tylko jednemu z rodziców", kOneOfTwo),
         Derived(30, PrintRule::Always, "Kwota dochodu"),
         Derived(31, PrintRule::Always, "Kwota zaliczki")},
    });
}

} // namespace

const FormDef &PitMDef() {
    // the names are tested as stored; the PESEL without the birth date
    static const FormDef def(kPitM, "PitM", {1}, Positions(),
                             {"GetPole", {.shortTexts = true, .pesel = PeselCheck::Number}});
    return def;
}
