// The positions of PIT/D: both persons' identification, the loan interest
// (B.1), the housing expenses (B.2, B.3), the savings relief (C) and the
// splits between the spouses.
#include "forms/pitd/pitd.h"

namespace {

constexpr auto kFilled = PrintRule::NonZeroOrFilled;

std::vector<Position> Positions() {
    return Joined({
        {
            Ident(1, IdField::NIP, "Numer Identyfikacji Podatkowej podatnika"),
            Ident(2, IdField::NIP, "Numer Identyfikacji Podatkowej małżonka", kSpouse),
        },
        PersonBlock(4),
        PersonBlock(17, kSpouse),
        // B.1 interest on the housing loan
        {Input(30, kFilled, "Odsetki od kredytu do odliczenia w roku podatkowym"),
         Input(31, kFilled, "Kwota odliczona od przychodu w PIT-28"),
         Derived(32, PrintRule::Custom, "Kwota do odliczenia w PIT-36 lub PIT-37"),
         Input(33, kFilled, "Kwota podatnika (PIT-28)"),
         Input(34, kFilled, "Kwota małżonka (PIT-28)"),
         Input(35, kFilled, "Kwota podatnika (PIT-36, PIT-37)"),
         Input(36, kFilled, "Kwota małżonka (PIT-36, PIT-37)")},
        // B.2 and B.3 housing expenses
        {MemoOf(37, "Rodzaj wydatku"),
         Input(38, kFilled, "Wydatki mieszkaniowe poniesione w roku podatkowym"),
         Input(39, kFilled, "Odliczenia nie pokryte dochodem w latach ubiegłych"),
         Derived(40, PrintRule::Custom, "Razem"),
         Input(41, kFilled, "Kwota odliczona od przychodu w PIT-28"),
         Derived(42, PrintRule::Custom, "Kwota do odliczenia w PIT-36 lub PIT-37"),
         Input(43, kFilled, "Kwota podatnika (PIT-28)"),
         Input(44, kFilled, "Kwota małżonka (PIT-28)"),
         Input(45, kFilled, "Kwota podatnika (PIT-36, PIT-37)"),
         Input(46, kFilled, "Kwota małżonka (PIT-36, PIT-37)")},
        // C. the savings relief and the reliefs from tax
        {Input(47, kFilled, "Odliczenie z tytułu oszczędzania w kasie mieszkaniowej"),
         Input(48, kFilled, "Odliczenia nie pokryte podatkiem w latach ubiegłych"),
         Derived(49, PrintRule::Custom, "Razem"),
         Input(50, kFilled, "Kwota odliczona od podatku w PIT-28"),
         Derived(51, PrintRule::Custom, "Kwota do odliczenia w PIT-36 lub PIT-37"),
         Input(52, kFilled, "Kwota podatnika (PIT-28)"),
         Input(53, kFilled, "Kwota małżonka (PIT-28)"),
         Input(54, kFilled, "Kwota podatnika (PIT-36, PIT-37)"),
         Input(55, kFilled, "Kwota małżonka (PIT-36, PIT-37)")},
    });
}

} // namespace

const FormDef &PitDDef() {
    static const FormDef def(kPitD, "PitD", {1, 37}, Positions(),
                             {"GetField", {.trimmed = true, .spouseBirthQuestion = true}});
    return def;
}
