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
