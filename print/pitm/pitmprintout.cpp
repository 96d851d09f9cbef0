#include "forms/pitm/pitm.h"
#include "print/common/printout.h"
#include "print/pitm/pitmpages.h"

void RegisterPitMPrintout() {
    RegisterModelPrintout<TPitM, TPitMPrev>(
        kPitM, "PIT/M",
        [](TPitM &m, TDM &, const PrintTarget &t) { return m.Load(t.podatId, t.role); },
        PitMOverprint);
}
