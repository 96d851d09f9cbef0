#pragma once

#include "app/money.h"

// Small steps of the forms' calculations.

// A difference that the form defines as non-negative: below 0 becomes 0.
inline Money Floored(Money value) {
    return value < Money() ? Money() : value;
}
// The smaller of the two (an amount "but not more than" a limit).
inline Money AtMost(Money value, Money limit) {
    return limit < value ? limit : value;
}
// Half of an income (never negative) in whole zloty, rounded once half up on
// the exact half: halving to the ten-thousandth first would turn 43 405.49995
// into 43 405.50 and so into 43 406.
inline Money HalfInWholeZloty(Money income) {
    return Money::FromRaw((income.Raw() + Money::kScale) / (2 * Money::kScale) * Money::kScale);
}
