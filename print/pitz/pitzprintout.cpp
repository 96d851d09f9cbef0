#include "forms/pitz/pitz.h"
#include "print/common/printout.h"
#include "print/pitz/pitzpages.h"

void RegisterPitZPrintout() {
    RegisterModelPrintout<TPitZ, TPitZ_1Prev, TPitZ_2Prev>(
        kPitZ, "PIT/Z",
        [](TPitZ &m, TDM &, const PrintTarget &t) { return m.Load(t.podatId, t.role); },
        PitZOverprint);
}
