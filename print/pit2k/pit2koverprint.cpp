// PIT-2K overprinted onto the pre-printed form: the places are taken from the
// boxes of the full-print page, which follows the official layout. Texts go
// on as entered.
#include "forms/pit2k/pit2k.h"
#include "print/common/overprintfill.h"
#include "print/pit2k/pit2kpages.h"

namespace {

using namespace overprintfill;

// The squares of the kind of investment (31) have numbers of their own for
// their corrections: 36 to 39.
constexpr int kKindMark = 36;

std::vector<OverprintItem> Page1(const TPit2K &m) {
    const TPit2K_1Prev page(m);
    std::vector<OverprintItem> items;
    NipIn(items, page, 1, m.Osoba(kRolePodatnik).NIP);
    NipIn(items, page, 2, m.Osoba(kRoleMalzonek).NIP);
    PersonIn(items, page, 3, m.Osoba(kRolePodatnik), true, false);
    PersonIn(items, page, 15, m.Osoba(kRoleMalzonek), true, false);
    for (int n : {TPit2K::kRokKred, TPit2K::kRokBud, TPit2K::kRokZak}) {
        YearIn(items, page, n, m.Year(n));
        items.back().printed = [&m, n] { return m.GetDruk(n); };
    }
    Amounts(items, page, m, TPit2K::kKwKred, TPit2K::kKwFakt);
    for (int kind = 1; kind <= 4; ++kind)
        MarkIn(items, page, QString("F31_%1").arg(kind), kKindMark + kind - 1,
               m.InvestmentKind(kind));
    DateIn(items, page, TPit2K::kDataDekl, m.DataDekl());
    return items;
}

} // namespace

OverprintPage Pit2KOverprint(const TPit2K &model, int) {
    return {kPit2K, 1, false, Page1(model)};
}
