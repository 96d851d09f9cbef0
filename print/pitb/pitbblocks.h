#pragma once

#include "print/common/page.h"

class TPitB;

// The blocks of PIT/B that repeat: a business run alone (B.1, B.2) and a
// partnership (C.1 to C.3), laid out from `top` and filled from the model.
namespace pitbblocks {

constexpr double kBusinessHeight = 44.2;
// The height of a partnership's block: its place is a memo on C.1 only.
constexpr double PartnershipHeight(int first) {
    return 56.6 + (first == 20 ? 11.0 : 8.6);
}

// Where the blocks stand on the pages' bands: page 1 ...
constexpr double kPersonTop = 55.5;
constexpr double kBusinessTop[2] = {78.6, 78.6 + kBusinessHeight};
constexpr double kC1Top = 175.0;
// ... and page 2, with the totals' first row.
constexpr double kC3Top = PartnershipHeight(31);
constexpr double kTotalsTop = kC3Top + PartnershipHeight(42) + 1.0;
constexpr double kTotalsFirstRow = kTotalsTop + 13.0, kTotalsRowHeight = 9.0;

// `first` is the kind of activity (8 or 14); `part` "B.1" or "B.2".
void AddBusiness(TPitPage &page, const TPitB &model, int first, double top, const QString &part);
void FillBusiness(const TPitPage &page, const TPitB &model, int first);
// `first` is the partnership's name (20, 31 or 42); `part` "C.1", "C.2" or "C.3".
void AddPartnership(TPitPage &page, const TPitB &model, int first, double top, const QString &part);
void FillPartnership(const TPitPage &page, const TPitB &model, int first);

} // namespace pitbblocks
