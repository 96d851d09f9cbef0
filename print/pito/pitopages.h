#pragma once

#include "print/common/overprint.h"
#include "print/common/page.h"

class TPitO;

// The two full-print pages of PIT/O (14): parts A, B and C on the first, the
// donees of part D on the second; filled from a loaded model before printing.
class TPitO_1Prev : public TPitPage {
  public:
    explicit TPitO_1Prev(const TPitO &model);
    void BeforePrint() override;

  private:
    void AddIncomeDeductions();
    void AddTaxDeductions();
    const TPitO &model_;
};

class TPitO_2Prev : public TPitPage {
  public:
    explicit TPitO_2Prev(const TPitO &model);
    void BeforePrint() override;

  private:
    void AddDonee(int first, double top, const QString &title);
    const TPitO &model_;
};

// The values of one PIT/O page as they go onto the pre-printed form.
OverprintPage PitOOverprint(const TPitO &model, int page);

// Registers the PIT/O printout (full pages and overprint) of one attachment.
void RegisterPitOPrintout();
