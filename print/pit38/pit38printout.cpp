#include "forms/pit38/pit38.h"
#include "print/common/printout.h"
#include "print/pit38/pit38pages.h"

// The main-return report of PIT-38: its two pages in order.
void RegisterPit38Printout() {
    RegisterModelPrintout<TPit38, TPit38_1Prev, TPit38_2Prev>(
        kPit38, "PIT-38", [](TPit38 &m, TDM &, const PrintTarget &t) { return m.Load(t.podatId); },
        Pit38Overprint);
}
