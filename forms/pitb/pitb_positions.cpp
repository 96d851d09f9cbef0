// The positions of PIT/B: the person, two businesses run alone (B.1, B.2),
// three partnerships (C.1 to C.3) and the totals of the person's attachments (D).
#include "forms/pitb/pitb.h"

namespace {

constexpr auto kCustom = PrintRule::Custom;

// A business run alone from `first`: kind, REGON, place, revenue, costs, income.
std::vector<Position> Business(int first) {
    return {TextOf(first, "Rodzaj działalności"),
            TextOf(first + 1, "REGON"),
            TextOf(first + 2, "Miejsce prowadzenia działalności"),
            Input(first + 3, kCustom, "Przychód"),
            Input(first + 4, kCustom, "Koszty uzyskania przychodu"),
            Derived(first + 5, kCustom, "Dochód/strata")};
}

// A partnership from `first`: name, share, NIP, REGON, place (a memo on C.1),
// then the partnership's and the person's revenue, costs and income.
std::vector<Position> Partnership(int first, bool placeMemo) {
    const char *place = "Miejsce prowadzenia działalności";
    return {MemoOf(first, "Nazwa spółki"),
            Input(first + 1, kCustom, "Udział w %"),
            TextOf(first + 2, "Numer Identyfikacji Podatkowej"),
            TextOf(first + 3, "REGON"),
            placeMemo ? MemoOf(first + 4, place) : TextOf(first + 4, place),
            Input(first + 5, kCustom, "Przychody spółki"),
            Input(first + 6, kCustom, "Przychody przypadające na podatnika"),
            Input(first + 7, kCustom, "Koszty uzyskania przychodów spółki"),
            Input(first + 8, kCustom, "Koszty przypadające na podatnika"),
            Derived(first + 9, kCustom, "Dochód/strata spółki"),
            Derived(first + 10, kCustom, "Dochód/strata przypadające na podatnika")};
}

std::vector<Position> Positions() {
    return Joined({
        {Ident(1, IdField::NIP, "Numer Identyfikacji Podatkowej podatnika"),
         CountOf(3, "Łączna liczba składanych załączników PIT/B")},
        NameBlock(4),
        Business(8),
        Business(14),
        Partnership(20, true),
        Partnership(31, false),
        Partnership(42, false),
        {Derived(53, kCustom, "Przychody (suma kwot z poz. 11, 17, 26, 37 i 48)"),
         Derived(54, kCustom, "Koszty uzyskania przychodów (suma kwot z poz. 12, 18, 28, 39 i 50)"),
         Derived(55, kCustom, "Dochód (różnica kwot z poz. 53 i 54)"),
         Derived(56, kCustom, "Strata (różnica kwot z poz. 54 i 53)")},
    });
}

} // namespace

const FormDef &PitBDef() {
    static const FormDef def(
        kPitB, "PitB", {1, 31}, Positions(),
        {"GetPole", {.shortTexts = true, .pesel = PeselCheck::BirthDate}, "PIT/B SetField"});
    return def;
}
