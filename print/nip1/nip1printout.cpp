#include "forms/nip1/nip1.h"
#include "print/common/printout.h"
#include "print/nip1/nip1pages.h"

void RegisterNip1Printout() {
    RegisterModelPrintout<TNip1, TNip1_1Prev, TNip1_2Prev, TNip1_3Prev, TNip1_4Prev>(
        kNip1, "NIP-1",
        [](TNip1 &m, TDM &, const PrintTarget &t) { return m.Load(t.podatId, t.role); },
        Nip1Overprint);
}
