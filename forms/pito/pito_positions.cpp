// The positions of PIT/O: parts B and C (deductions of the taxpayer and the
// spouse, attachment number 1 only) and part D (the donees).
#include "forms/pito/pito.h"

namespace {

constexpr auto kFilled = PrintRule::NonZeroOrFilled;

// One row of parts B and C: the taxpayer's amount at n, the spouse's at n + 1.
std::vector<Position> Pair(int n, const char *caption) {
    return {Input(n, kFilled, caption, kFirstOnly),
            Input(n + 1, kFilled, caption, kFirstOnly | kSpouse)};
}

// A donee of part D: full name, country, (country code not stored), town,
// street, house and flat number, postal code, post office; then the amounts.
std::vector<Position> Donee(int first) {
    return {TextOf(first, "Nazwa pełna"),
            TextOf(first + 1, "Kraj"),
            TextOf(first + 3, "Miejscowość"),
            TextOf(first + 4, "Ulica"),
            TextOf(first + 5, "Nr domu"),
            TextOf(first + 6, "Nr lokalu"),
            TextOf(first + 7, "Kod pocztowy"),
            TextOf(first + 8, "Poczta"),
            Input(first + 9, kFilled, "Kwota przekazanej darowizny"),
            Input(first + 10, kFilled, "Kwota przekazanej darowizny", kSpouse)};
}

std::vector<Position> Positions() {
    return Joined({
        {
            Ident(1, IdField::NIP, "Numer Identyfikacji Podatkowej podatnika"),
            Ident(2, IdField::NIP, "Numer Identyfikacji Podatkowej małżonka", kSpouse),
        },
        NameBlock(5),
        NameBlock(9, kSpouse),
        // B. deductions from income
        Pair(13, "Darowizny, o których mowa w art. 26 ust. 1 pkt 9 ustawy"),
        Pair(15, "Darowizny wynikające z odrębnych ustaw"),
        Pair(17, "Wydatki na cele rehabilitacyjne"),
        Pair(19, "Zwrot nienależnie pobranych świadczeń"),
        Pair(21, "Wydatki z tytułu użytkowania sieci Internet"),
        Pair(23, "Wydatki na nabycie nowych technologii"),
        {MemoOf(25, "Rodzaj innych ulg")},
        Pair(26, "Inne ulgi"),
        {Derived(28, PrintRule::NonZero, "Razem odliczenia od dochodu", kFirstOnly),
         Derived(29, PrintRule::NonZero, "Razem odliczenia od dochodu", kFirstOnly | kSpouse)},
        // C. deductions from tax
        Pair(30, "Ulga za wyszkolenie uczniów"),
        Pair(32, "Składki na ubezpieczenia społeczne opłacone za pomoc domową"),
        {Number(34, PrintRule::Positive, "Liczba dzieci")},
        Pair(35, "Ulga z tytułu wychowania dzieci"),
        {MemoOf(37, "Rodzaj innych ulg")},
        Pair(38, "Inne ulgi"),
        {Derived(40, PrintRule::NonZero, "Razem odliczenia od podatku", kFirstOnly),
         Derived(41, PrintRule::NonZero, "Razem odliczenia od podatku", kFirstOnly | kSpouse)},
        // D. donations
        Donee(42),
        Donee(53),
    });
}

} // namespace

const FormDef &PitODef() {
    static const FormDef def(kPitO, "PitO", {1, 42}, Positions(),
                             {"GetPole", {.trimmed = true, .spouseBirthQuestion = true}});
    return def;
}
