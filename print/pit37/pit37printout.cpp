#include "forms/pit37/pit37.h"
#include "print/common/printout.h"
#include "print/pit37/pit37pages.h"

void RegisterPit37Printout() {
    RegisterModelPrintout<TPit37, TPit37_1Prev, TPit37_2Prev, TPit37_3Prev>(
        kPit37, "PIT-37", [](TPit37 &m, TDM &, const PrintTarget &t) { return m.Load(t.podatId); },
        Pit37Overprint);
}
