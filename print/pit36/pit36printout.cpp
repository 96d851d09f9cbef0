#include "forms/pit36/pit36.h"
#include "print/common/printout.h"
#include "print/pit36/pit36pages.h"

// The main-return report of PIT-36: its six pages in order.
void RegisterPit36Printout() {
    RegisterModelPrintout<TPit36, TPit36_1Prev, TPit36_2Prev, TPit36_3Prev, TPit36_4Prev,
                          TPit36_5Prev, TPit36_6Prev>(
        kPit36, "PIT-36", [](TPit36 &m, TDM &, const PrintTarget &t) { return m.Load(t.podatId); },
        Pit36Overprint);
}
