#include "forms/compute/request.h"
#include "forms/pitd/pitd.h"
#include "print/common/printout.h"
#include "print/pitd/pitdpages.h"

void RegisterPitDPrintout() {
    // the attachment goes with the taxpayer's main return
    RegisterModelPrintout<TPitD, TPitD_1Prev, TPitD_2Prev>(
        kPitD, "PIT/D",
        [](TPitD &m, TDM &dm, const PrintTarget &t) {
            return m.Load(t.podatId, MainReturnOf(dm, t.podatId));
        },
        PitDOverprint);
}
