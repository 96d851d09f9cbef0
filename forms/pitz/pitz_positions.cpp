// The positions of PIT/Z: the person's identification (part A), the business
// result split by the exemption (part B) and the result after the addition
// of the exempt income (part C).
#include "forms/pitz/pitz.h"

namespace {

constexpr auto kFilled = PrintRule::NonZeroOrFilled;

// Revenue and costs entered, income and loss derived, from position `first`.
struct ResultCaptions {
    const char *revenue, *costs, *income, *loss;
};
// Part B's amounts print only where the part applies.
std::vector<Position> Result(int first, const ResultCaptions &c) {
    return {Input(first, PrintRule::Custom, c.revenue),
            Input(first + 1, PrintRule::Custom, c.costs),
            Derived(first + 2, PrintRule::NonZero, c.income),
            Derived(first + 3, PrintRule::NonZero, c.loss)};
}

std::vector<Position> Positions() {
    return Joined({
        {Ident(1, IdField::NIP, "Numer Identyfikacji Podatkowej podatnika")},
        NameBlock(3),
        // B.1 to B.3: the whole activity, the part not exempt, the exempt part
        Result(7, {"B.1. Przychody", "B.1. Koszty uzyskania przychodów", "B.1. Dochód",
                   "B.1. Strata"}),
        Result(11, {"B.2. Przychody", "B.2. Koszty uzyskania przychodów", "B.2. Dochód",
                    "B.2. Strata"}),
        Result(15, {"B.3. Przychody", "B.3. Koszty uzyskania przychodów", "B.3. Dochód",
                    "B.3. Strata"}),
        // B.4 totals, stored for the returns
        {Derived(19, PrintRule::Custom, "B.4. Przychody", kStored),
         Derived(20, PrintRule::Custom, "B.4. Koszty uzyskania przychodów", kStored),
         Derived(21, PrintRule::Positive, "B.4. Dochód", kStored),
         Derived(22, PrintRule::Positive, "B.4. Strata", kStored),
         Derived(23, PrintRule::Positive, "B.4. Dochód objęty zwolnieniem", kStored)},
        // C.1 the business result of the year
        {Input(24, kFilled, "C.1. Przychody"),
         Input(25, kFilled, "C.1. Koszty uzyskania przychodów"),
         Derived(26, PrintRule::Positive, "C.1. Dochód"),
         Derived(27, PrintRule::Positive, "C.1. Strata")},
        // C.2 the addition of art.44 ust.7f
        {YearOf(28, PrintRule::Positive, "Rok, w którym podatnik korzystał ze zwolnienia"),
         Input(29, kFilled, "Kwota doliczenia (20% dochodu zwolnionego)"),
         Derived(30, PrintRule::Custom, "Strata po doliczeniu"),
         Derived(31, PrintRule::Custom, "Dochód do doliczenia"),
         Derived(32, PrintRule::Custom, "Dochód po doliczeniu")},
        // C.3 totals, stored for the returns
        {Derived(33, PrintRule::Positive, "C.3. Przychody", kStored),
         Derived(34, PrintRule::Positive, "C.3. Koszty uzyskania przychodów", kStored),
         Derived(35, PrintRule::Positive, "C.3. Dochód", kStored),
         Derived(36, PrintRule::Positive, "C.3. Strata", kStored)},
    });
}

} // namespace

const FormDef &PitZDef() {
    // the names are tested as stored; no PESEL finding
    static const FormDef def(kPitZ, "PitZ", {1, 24}, Positions(),
                             {"GetPole", {.shortTexts = true, .pesel = PeselCheck::None}});
    return def;
}
