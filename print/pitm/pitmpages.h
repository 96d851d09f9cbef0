#pragma once

#include "print/common/overprint.h"
#include "print/common/page.h"

class TPitM;

// The one full-print page of PIT/M (4): the parent (part A), the children's
// income by source (B.1) and the parent's share (B.2); filled from a loaded model.
class TPitMPrev : public TPitPage {
  public:
    explicit TPitMPrev(const TPitM &model);
    void BeforePrint() override;

  private:
    void AddHead();
    void AddSources();
    void AddShare();
    const TPitM &model_;
};

// The values of the PIT/M page as they go onto the pre-printed form.
OverprintPage PitMOverprint(const TPitM &model, int page);

// Registers the PIT/M printout (full page and overprint) of either parent.
void RegisterPitMPrintout();
