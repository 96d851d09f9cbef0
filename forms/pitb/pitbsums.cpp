#include "forms/pitb/pitbsums.h"

#include "forms/common/querycache.h"
#include "forms/common/taxpayerrow.h"
#include "forms/pitb/pitb.h"

PitBShares SumPitBShares(TDM &dm, int podatId, int roleIndex, int without) {
    return SumPitBShares(dm, std::make_shared<TQueryCache>(dm), podatId, roleIndex, without);
}

PitBShares SumPitBShares(TDM &dm, const std::shared_ptr<TQueryCache> &queries, int podatId,
                         int roleIndex, int without) {
    PitBShares sum;
    TReadTransaction reading(*queries);
    TaxpayerRow row;
    if (!ReadTaxpayer(*queries, podatId, &row))
        return sum;
    const int count = row.PitB[roleIndex == 1 ? 1 : 0];
    TPitB attachment(&dm, queries); // each Load starts from an empty model
    for (int nr = 1; nr <= count; ++nr) {
        if (nr == without)
            continue;
        if (!attachment.LoadOwn(podatId, roleIndex, nr) || !attachment.FormRowRead())
            continue;
        sum.revenue += attachment.RevenueShare();
        sum.costs += attachment.CostShare();
    }
    return sum;
}
