#pragma once

#include "print/common/overprint.h"
#include "print/common/page.h"

class TPitD;

// The two full-print pages of PIT/D (19): both persons and the loan interest
// (parts A and B.1) on the first, the housing expenses and the reliefs from
// tax (parts B.2 to C.2.1) on the second; filled from a loaded model.
class TPitD_1Prev : public TPitPage {
  public:
    explicit TPitD_1Prev(const TPitD &model);
    void BeforePrint() override;

  private:
    void AddInterest();
    const TPitD &model_;
};

class TPitD_2Prev : public TPitPage {
  public:
    explicit TPitD_2Prev(const TPitD &model);
    void BeforePrint() override;

  private:
    void AddExpenses();
    void AddTaxReliefs();
    const TPitD &model_;
};

// The values of one PIT/D page as they go onto the pre-printed form.
OverprintPage PitDOverprint(const TPitD &model, int page);

// Registers the PIT/D printout (full pages and overprint).
void RegisterPitDPrintout();
