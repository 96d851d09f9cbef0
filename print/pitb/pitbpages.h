#pragma once

#include "print/common/overprint.h"
#include "print/common/page.h"

class TPitB;

// The two full-print pages of PIT/B: the person, the businesses run alone
// (parts A and B) and the first partnership (C.1) on the first, the other two
// partnerships and the totals (C.2, C.3 and D) on the second. Each shows the
// form of the person the model was loaded for.
class TPitB_1Prev : public TPitPage {
  public:
    explicit TPitB_1Prev(const TPitB &model);
    void BeforePrint() override;

  private:
    void AddHead();
    const TPitB &model_;
};

class TPitB_2Prev : public TPitPage {
  public:
    explicit TPitB_2Prev(const TPitB &model);
    void BeforePrint() override;

  private:
    void AddTotals();
    const TPitB &model_;
};

// The values of one PIT/B page as they go onto the pre-printed form.
OverprintPage PitBOverprint(const TPitB &model, int page);

// Registers the PIT/B printout (full pages and overprint) of one person's attachment.
void RegisterPitBPrintout();
