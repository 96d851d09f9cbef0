#include "app/windows.h"

#include "app/commands.h"
#include "app/domyslnefrm.h"
#include "app/editorfrm.h"
#include "forms/common/editors.h"
#include "print/common/korektafrm.h"
#include "print/przelew/przelewfrm.h"
#include "taxpayers/biurofrm.h"
#include "taxpayers/podatnikfrm.h"
#include "taxpayers/porownaniefrm.h"
#include "taxpayers/urzedytbl.h"

void RegisterRegisterWindows(TDM &dm) {
    TDM *d = &dm;
    commands::Register("TaxpayerAdd", [d](const CommandContext &c) {
        TPodatnikFrm f(*d, 0, c.parent);
        if (f.exec() == QDialog::Accepted && c.added)
            *c.added = f.PodatId();
    });
    commands::Register("TaxpayerEdit", [d](const CommandContext &c) {
        if (!c.podatId)
            return;
        TPodatnikFrm f(*d, c.podatId, c.parent);
        if (f.Loaded())
            f.exec();
    });
    commands::Register("TaxOffices",
                       [d](const CommandContext &c) { TUrzedyTbl(*d, c.parent).Run(); });
    commands::Register("Defaults",
                       [d](const CommandContext &c) { TDomyslneFrm(*d, c.parent).exec(); });
    commands::Register("Notes", [d](const CommandContext &c) {
        if (!c.podatId)
            return;
        TEditorFrm f(*d, c.podatId, c.parent);
        if (f.Loaded())
            f.exec();
    });
    commands::Register("PrintFont", [](const CommandContext &c) { TFontForm(c.parent).exec(); });
    commands::Register("PrintCorrections",
                       [d](const CommandContext &c) { TKorektaFrm(*d, c.parent).exec(); });
    RegisterFormEditors(dm);
    RegisterPrzelewWindow(dm);
    RegisterPorownanieWindow(dm);
    commands::Register("OfficeData",
                       [d](const CommandContext &c) { TBiuroFrm(*d, c.parent).exec(); });
}
