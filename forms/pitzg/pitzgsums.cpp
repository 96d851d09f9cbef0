#include "forms/pitzg/pitzgsums.h"

#include "app/dm.h"
#include "forms/common/querycache.h"
#include "forms/pitzg/pitzg.h"

namespace {

std::shared_ptr<TQueryCache> Shared(TDM &dm, std::shared_ptr<TQueryCache> queries) {
    return queries ? std::move(queries) : std::make_shared<TQueryCache>(dm);
}

int CountOf(TQueryCache &queries, int podatId, int roleIndex) {
    TaxpayerRow row;
    if (!ReadTaxpayer(queries, podatId, &row))
        return 0;
    return row.PitZG[roleIndex == 1 ? 1 : 0];
}

} // namespace

Money SumPitZGPosition(TDM &dm, int podatId, int roleIndex, int n,
                       std::shared_ptr<TQueryCache> queries) {
    queries = Shared(dm, std::move(queries));
    TReadTransaction reading(*queries);
    Money sum;
    const int count = CountOf(*queries, podatId, roleIndex);
    for (int nrZal = 1; nrZal <= count; ++nrZal) {
        TPitZG attachment(&dm, queries);
        if (attachment.Load(podatId, roleIndex, nrZal))
            sum += attachment.GetPole(n);
    }
    return sum;
}

ForeignPair SumForeignPair(TDM &dm, int podatId, int roleIndex, int n,
                           std::shared_ptr<TQueryCache> queries) {
    queries = Shared(dm, std::move(queries));
    const int count = CountOf(*queries, podatId, roleIndex);
    return {dm.SumForeignIncome(podatId, roleIndex, count, n),
            dm.SumForeignCosts(podatId, roleIndex, count, n)};
}
