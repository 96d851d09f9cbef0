#include "forms/nip3/nip3.h"
#include "print/common/printout.h"
#include "print/nip3/nip3pages.h"

void RegisterNip3Printout() {
    RegisterModelPrintout<TNip3, TNip3_1Prev, TNip3_2Prev>(
        kNip3, "NIP-3",
        [](TNip3 &m, TDM &, const PrintTarget &t) { return m.Load(t.podatId, t.role); },
        Nip3Overprint);
}
