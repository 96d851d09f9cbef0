#pragma once

#include "app/money.h"
#include "forms/pitzg/zagranica.h"

#include <memory>

class TDM;
class TQueryCache;

// What the returns take from a person's PIT/ZG attachments 1..N (N from the
// taxpayer row's PitZGPod or PitZGMal); a missing row adds nothing.

// The sum of position n (27, 29, 31, 33, …) of the attachments, each loaded
// into a PIT/ZG model and calculated.
Money SumPitZGPosition(TDM &dm, int podatId, int roleIndex, int n,
                       std::shared_ptr<TQueryCache> queries = nullptr);
// The revenue and the costs behind foreign position n (10, 16, 30, 32, …) of
// the attachments, from the Zagranica rows.
ForeignPair SumForeignPair(TDM &dm, int podatId, int roleIndex, int n,
                           std::shared_ptr<TQueryCache> queries = nullptr);
