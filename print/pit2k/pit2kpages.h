#pragma once

#include "print/common/overprint.h"
#include "print/common/page.h"

class TPit2K;

// The two full-print pages of PIT-2K: the statement itself (both spouses,
// the investment, the date and signatures) on the first, its explanations on
// the back of the sheet; filled from a loaded model.
class TPit2K_1Prev : public TPitPage {
  public:
    explicit TPit2K_1Prev(const TPit2K &model);
    void BeforePrint() override;

  private:
    void AddHead();
    void AddInvestment();
    void AddSignatures();
    const TPit2K &model_;
};

class TPit2K_2Prev : public TPitPage {
  public:
    explicit TPit2K_2Prev(const TPit2K &model);
};

// The values of the statement's page as they go onto the pre-printed form
// (the form has one page to fill).
OverprintPage Pit2KOverprint(const TPit2K &model, int page);

// Registers the PIT-2K printout: both pages printed on the two sides of one
// sheet, the first page overprinted.
void RegisterPit2KPrintout();

// Where the parts of the first page stand on the band.
namespace pit2klayout {
constexpr double kTaxpayerTop = 55.5, kSpouseTop = 103.9;
constexpr double kCreditTop = 158.3, kBuildingTop = 167.3, kKindTop = 176.3, kKindHeight = 29.0;
constexpr double kExpensesTop = 205.3, kSignaturesTop = 221.0;
} // namespace pit2klayout
