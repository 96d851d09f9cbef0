#include "print/common/printrun.h"

#include "app/messages.h"
#include "print/common/drukfrm.h"
#include "print/common/printloop.h"
#include "print/common/printout.h"
#include "print/common/report.h"

#include <memory>

TDrukFrm &SharedOverprintDialog(TDM &dm, QWidget *parent) {
    static std::unique_ptr<TDrukFrm> dialog;
    if (!dialog)
        dialog = std::make_unique<TDrukFrm>(dm, parent);
    return *dialog;
}

void RunPrintout(TDM &dm, FormPrintout &printout, PrintMode mode, QWidget *parent) {
    switch (mode) {
    case PrintMode::Preview:
        report::Preview(printout.Pages(), parent, printout.title);
        return;
    case PrintMode::Print:
        if (!report::Print(printout.Pages(), printout.title))
            ShowError(QString::fromUtf8("Nie udało się wydrukować formularza ") + printout.title);
        return;
    case PrintMode::Overprint:
        break;
    }
    TDrukFrm &dialog = SharedOverprintDialog(dm, parent);
    if (!dialog.Run(printout.formCode))
        return;
    bool ok = true;
    PrintLoop(dialog.Pages(), dialog.Copies(), dialog.Collate(), [&](int page) {
        if (ok)
            ok = PrintOverprintPage(dm, printout.overprint(page), dialog.Printer());
    });
    if (!ok)
        ShowError(QString::fromUtf8("Nie udało się wydrukować formularza ") + printout.title);
}

void RegisterFormPrinters(TDM &dm) {
    TDM *d = &dm;
    for (int code : printouts::Registered()) {
        commands::RegisterPrinter(code, [d, code](const CommandContext &c, PrintMode mode) {
            const PrintoutFactory *factory = printouts::Find(code);
            std::unique_ptr<FormPrintout> printout =
                (*factory)(*d, PrintTarget{c.podatId, c.role, c.nrZal});
            if (printout)
                RunPrintout(*d, *printout, mode, c.parent);
        });
    }
}
