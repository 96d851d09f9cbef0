#include "forms/pitzg/zagranica.h"

#include "app/dm.h"
#include "app/globals.h"
#include "forms/common/querycache.h"
#include "forms/common/rowstore.h"
#include "forms/common/storedvalue.h"

#include <algorithm>

namespace {

Money StoredAmount(const QVariant &v) {
    return Money::FromRaw(ReadStoredWhole(v, kAmountLimit.Raw()).value);
}

QVariantList KeyValues(const ForeignKey &key) {
    return {key.podatId, RoleLetters[key.roleIndex == 1 ? 1 : 0], key.nrZal, key.pole};
}

} // namespace

bool IsForeignPosition(int n) {
    return std::find(kForeignPositions.begin(), kForeignPositions.end(), n) !=
           kForeignPositions.end();
}

std::optional<ForeignPair> ReadForeignPair(TQueryCache &queries, const ForeignKey &key) {
    TStatement *q = queries.Run("SELECT Przychod, Koszty FROM Zagranica WHERE PodatId=? AND "
                                "Rodz=? AND NrZal=? AND Pole=?",
                                KeyValues(key));
    std::optional<ForeignPair> pair;
    if (q && q->next())
        pair = ForeignPair{StoredAmount(q->value(0)), StoredAmount(q->value(1))};
    queries.Done(q);
    return pair;
}

void ReadForeignPairs(TQueryCache &queries, int podatId, int roleIndex, int nrZal,
                      const std::function<void(int pole, const ForeignPair &pair)> &take) {
    TStatement *q = queries.Run("SELECT Pole, Przychod, Koszty FROM Zagranica WHERE PodatId=? "
                                "AND Rodz=? AND NrZal=?",
                                {podatId, RoleLetters[roleIndex == 1 ? 1 : 0], nrZal});
    while (q && q->next())
        take(q->value(0).toInt(), {StoredAmount(q->value(1)), StoredAmount(q->value(2))});
    queries.Done(q);
}

bool WriteForeignPair(TDM &dm, const ForeignKey &key, const ForeignPair &pair) {
    return WriteRow(dm, "Zagranica", {"PodatId", "Rodz", "NrZal", "Pole"}, KeyValues(key),
                    {"Przychod", "Koszty"}, {MoneyToSql(pair.revenue), MoneyToSql(pair.costs)});
}
