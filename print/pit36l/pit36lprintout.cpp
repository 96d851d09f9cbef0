#include "forms/pit36l/pit36l.h"
#include "print/common/printout.h"
#include "print/pit36l/pit36lpages.h"

// The main-return report of PIT-36L: its three pages in order.
void RegisterPit36LPrintout() {
    RegisterModelPrintout<TPit36L, TPit36L_1Prev, TPit36L_2Prev, TPit36L_3Prev>(
        kPit36L, "PIT-36L",
        [](TPit36L &m, TDM &, const PrintTarget &t) { return m.Load(t.podatId); }, Pit36LOverprint);
}
