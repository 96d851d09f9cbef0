#pragma once

#include "print/common/overprint.h"
#include "print/common/page.h"

class TPitZG;

// The one full-print page of PIT/ZG: the person, the country and the three
// parts of which the main return's is filled; from a loaded model.
class TPitZGPrev : public TPitPage {
  public:
    explicit TPitZGPrev(const TPitZG &model);
    void BeforePrint() override;

  private:
    void AddIncomeTable();
    void AddPart(char part, int income, double top);
    const TPitZG &model_;
};

// The values of the PIT/ZG page as they go onto the pre-printed form.
OverprintPage PitZGOverprint(const TPitZG &model, int page);

// Registers the PIT/ZG printout (full page and overprint).
void RegisterPitZGPrintout();
