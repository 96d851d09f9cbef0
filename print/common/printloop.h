#pragma once

#include <vector>

// The order in which the chosen pages of one form are printed: without
// collation each page c times before the next, with collation the whole set
// c times.
std::vector<int> PrintLoopOrder(const std::vector<int> &pages, int copies, bool collate);
