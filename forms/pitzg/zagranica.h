#pragma once

#include "app/money.h"

#include <array>
#include <functional>
#include <optional>

class TDM;
class TQueryCache;

// The foreign income of a PIT/ZG position entered as revenue and costs, one
// row of the table Zagranica per taxpayer, person, attachment and position.
struct ForeignKey {
    int podatId = 0;
    int roleIndex = 0; // 0 the taxpayer, 1 the spouse
    int nrZal = 1;
    int pole = 0;
};

struct ForeignPair {
    Money revenue;
    Money costs;
    Money Income() const { return revenue - costs; } // a loss stays negative
};

// The PIT/ZG positions whose income is revenue minus costs of a Zagranica row.
constexpr std::array<int, 9> kForeignPositions = {9, 10, 13, 16, 19, 22, 25, 30, 32};
bool IsForeignPosition(int n);

// The stored pair; nothing when the row is missing. A value the store holds
// that is no amount (negative, out of range, not a number) reads as 0.
std::optional<ForeignPair> ReadForeignPair(TQueryCache &queries, const ForeignKey &key);
// Every stored pair of one attachment, position by position.
void ReadForeignPairs(TQueryCache &queries, int podatId, int roleIndex, int nrZal,
                      const std::function<void(int pole, const ForeignPair &pair)> &take);
// Edits the row or appends it with the key; one post. False when the store refuses.
bool WriteForeignPair(TDM &dm, const ForeignKey &key, const ForeignPair &pair);
