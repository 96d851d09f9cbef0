#include "forms/pitzg/pitzg.h"
#include "print/common/printout.h"
#include "print/pitzg/pitzgpages.h"

void RegisterPitZGPrintout() {
    RegisterModelPrintout<TPitZG, TPitZGPrev>(
        kPitZG, "PIT/ZG",
        [](TPitZG &m, TDM &, const PrintTarget &t) { return m.Load(t.podatId, t.role, t.nrZal); },
        PitZGOverprint);
}
