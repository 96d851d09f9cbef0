#include "exchange/importwindows.h"

#include "app/commands.h"
#include "app/mainform.h"
#include "exchange/importsettings.h"
#include "exchange/ips.h"
#include "exchange/ipsfrm.h"
#include "exchange/wczytaj2006frm.h"
#include "exchange/zestawfrm.h"

#include <QFileDialog>

namespace {

// The register shows what the import added.
void RefreshRegister(QWidget *parent) {
    auto *main = qobject_cast<TMainForm *>(parent);
    if (!main)
        return;
    main->ReloadRegister(main->CurrentId());
    main->RefreshRegisterButtons();
    main->RefreshFormActions();
}

// The previous installation is found by its folder, chosen by the user and
// remembered once its tables could be read.
void Import2006(TDM &dm, QWidget *parent) {
    const QString folder = QFileDialog::getExistingDirectory(
        parent, QString::fromUtf8("Folder danych programu Ulvo 2006"), LastFolder2006());
    if (folder.isEmpty())
        return;
    TWczytaj2006Frm form(dm, parent, parent);
    if (!form.Open(folder))
        return;
    RememberFolder2006(folder);
    form.exec();
    RefreshRegister(parent);
}

} // namespace

void RegisterImportWindows(TDM &dm) {
    TDM *d = &dm;
    commands::Register("Import2006", [d](const CommandContext &c) { Import2006(*d, c.parent); });
    commands::Register("ImportIps", [d](const CommandContext &c) {
        TIPSFrm(*d, ips::SystemWinIni(), c.parent, c.parent).exec();
        RefreshRegister(c.parent);
    });
    RegisterZestawWindows(dm);
}
