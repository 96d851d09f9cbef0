#pragma once

#include "app/money.h"

#include <memory>

class TDM;
class TQueryCache;

struct PitBShares {
    Money revenue;
    Money costs;
};

// The revenue and cost shares of the person's PIT/B attachments 1..N (N from the
// taxpayer row's PitBPod / PitBMal), each loaded into a fresh TPitB; the attachment
// `without` (0: none) is left out. A missing attachment row adds nothing.
PitBShares SumPitBShares(TDM &dm, int podatId, int roleIndex, int without = 0);
// The same through a model's statements (within its read).
PitBShares SumPitBShares(TDM &dm, const std::shared_ptr<TQueryCache> &queries, int podatId,
                         int roleIndex, int without);
