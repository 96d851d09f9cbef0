#include "forms/common/editors.h"

#include "app/commands.h"
#include "app/globals.h"
#include "forms/pit36/pit36frm.h"
#include "forms/pit37/pit37frm.h"
#include "forms/pitb/pitbfrm.h"
#include "forms/pitd/pitdfrm.h"
#include "forms/pitm/pitmfrm.h"
#include "forms/pito/pitofrm.h"
#include "forms/pitz/pitzfrm.h"
#include "forms/pitzg/pitzgfrm.h"

namespace {

// PIT/D is attached to PIT-37 (37), PIT-36 (36), or taken for a PIT-28 (28).
int MainReturn(const QString &glowny) {
    const QString symbol = glowny.trimmed().toUpper();
    return symbol == "PIT-37" ? 37 : symbol == "PIT-36" ? 36 : 28;
}

} // namespace

void RegisterFormEditors(TDM &dm) {
    TDM *d = &dm;
    commands::RegisterEditor(kPit37, [d](const CommandContext &c) {
        if (!c.podatId)
            return;
        TPit37Frm f(*d, c.podatId, c.parent);
        if (f.Loaded())
            f.exec();
    });
    commands::RegisterEditor(kPit36, [d](const CommandContext &c) {
        if (!c.podatId)
            return;
        TPit36Frm f(*d, c.podatId, c.parent);
        if (f.Loaded())
            f.exec();
    });
    commands::RegisterEditor(kPitO, [d](const CommandContext &c) {
        if (!c.podatId)
            return;
        TPitOFrm f(*d, c.podatId, c.nrZal, c.parent);
        if (f.Loaded())
            f.exec();
    });
    commands::RegisterEditor(kPitB, [d](const CommandContext &c) {
        if (!c.podatId)
            return;
        TPitBFrm f(*d, c.podatId, c.role, c.nrZal, c.parent);
        if (f.Loaded())
            f.exec();
    });
    commands::RegisterEditor(kPitD, [d](const CommandContext &c) {
        if (!c.podatId)
            return;
        TPitDFrm f(*d, c.podatId, MainReturn(c.glowny), c.parent);
        if (f.Loaded())
            f.exec();
    });
    commands::RegisterEditor(kPitZG, [d](const CommandContext &c) {
        if (!c.podatId)
            return;
        TPitZGFrm f(*d, c.podatId, c.role, c.nrZal, c.parent);
        if (f.Loaded())
            f.exec();
    });
    commands::RegisterEditor(kPitM, [d](const CommandContext &c) {
        if (!c.podatId)
            return;
        TPitMFrm f(*d, c.podatId, c.role, c.parent);
        if (f.Loaded())
            f.exec();
    });
    commands::RegisterEditor(kPitZ, [d](const CommandContext &c) {
        if (!c.podatId)
            return;
        TPitZFrm f(*d, c.podatId, c.role, c.parent);
        if (f.Loaded())
            f.exec();
    });
}
