#include "forms/common/editors.h"

#include "app/commands.h"
#include "app/globals.h"
#include "forms/pit37/pit37frm.h"

void RegisterFormEditors(TDM &dm) {
    TDM *d = &dm;
    commands::RegisterEditor(kPit37, [d](const CommandContext &c) {
        if (!c.podatId)
            return;
        TPit37Frm f(*d, c.podatId, c.parent);
        if (f.Loaded())
            f.exec();
    });
}
