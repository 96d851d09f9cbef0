#include "forms/pitb/pitb.h"
#include "print/common/printout.h"
#include "print/pitb/pitbpages.h"

void RegisterPitBPrintout() {
    RegisterModelPrintout<TPitB, TPitB_1Prev, TPitB_2Prev>(
        kPitB, "PIT/B",
        [](TPitB &m, TDM &, const PrintTarget &t) { return m.Load(t.podatId, t.role, t.nrZal); },
        PitBOverprint);
}
