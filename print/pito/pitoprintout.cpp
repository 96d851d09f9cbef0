#include "forms/pito/pito.h"
#include "print/common/printout.h"
#include "print/pito/pitopages.h"

void RegisterPitOPrintout() {
    RegisterModelPrintout<TPitO, TPitO_1Prev, TPitO_2Prev>(
        kPitO, "PIT/O",
        [](TPitO &m, TDM &, const PrintTarget &t) { return m.Load(t.podatId, t.nrZal); },
        PitOOverprint);
}
