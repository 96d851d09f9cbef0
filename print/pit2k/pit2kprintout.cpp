#include "forms/pit2k/pit2k.h"
#include "print/common/printout.h"
#include "print/pit2k/pit2kpages.h"

void RegisterPit2KPrintout() {
    RegisterModelPrintout<TPit2K, TPit2K_1Prev, TPit2K_2Prev>(
        kPit2K, "PIT-2K", [](TPit2K &m, TDM &, const PrintTarget &t) { return m.Load(t.podatId); },
        Pit2KOverprint, {.overprintPages = 1, .duplex = true});
}
