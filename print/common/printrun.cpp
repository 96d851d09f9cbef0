#include "print/common/printrun.h"

#include "app/dm.h"
#include "app/messages.h"
#include "print/common/drukfrm.h"
#include "print/common/overprint.h"
#include "print/common/printloop.h"
#include "print/common/printout.h"
#include "print/common/report.h"
#include "print/office/officerun.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>

// The dialog dies with its parent window, or else while the application
// object still stands; a new data module gets a new dialog.
TDrukFrm &SharedOverprintDialog(TDM &dm, QWidget *parent) {
    static QPointer<TDrukFrm> dialog;
    static TDM *owner = nullptr;
    if (dialog && owner != &dm)
        delete dialog.data();
    if (!dialog) {
        static const bool cleanup = (qAddPostRoutine([] { delete dialog.data(); }), true);
        (void)cleanup;
        dialog = new TDrukFrm(dm, parent);
        owner = &dm;
    }
    return *dialog;
}

namespace {

QString Failed(const QString &title) {
    return QString::fromUtf8("Nie udało się wydrukować formularza ") + title;
}

// The usual cause of a failed print on a new machine, with the way out.
QString NoPrinter(const QString &title, const char *toPdf) {
    return Failed(title) + QString::fromUtf8(": w systemie nie skonfigurowano żadnej drukarki.\n") +
           QString::fromUtf8(toPdf);
}

// A printer that goes to a named file needs no printer of the system.
bool CanPrint(const QPrinter &printer) {
    return printer.outputFormat() == QPrinter::PdfFormat ? !printer.outputFileName().isEmpty()
                                                         : !printer.printerName().isEmpty();
}

} // namespace

bool OverprintPrinterReady(const QPrinter &printer, const QString &title) {
    if (CanPrint(printer))
        return true;
    ShowError(NoPrinter(title, "Nadruk można zapisać do pliku PDF: przycisk "
                               "\"Drukarka\" i drukowanie do pliku."));
    return false;
}

void RunPrintout(TDM &dm, FormPrintout &printout, PrintMode mode, QWidget *parent) {
    switch (mode) {
    case PrintMode::Preview:
        report::Preview(printout.Pages(), parent, printout.title, printout.duplex, dm.DataFolder());
        return;
    case PrintMode::Print:
        if (QPrinterInfo::availablePrinters().isEmpty())
            ShowError(NoPrinter(printout.title,
                                "Formularz można zapisać do pliku PDF: w oknie podglądu "
                                "wybierz drukowanie i drukarkę \"Drukuj do "
                                "pliku (PDF)\"."));
        else if (!report::Print(printout.Pages(), printout.title, printout.duplex))
            ShowError(Failed(printout.title));
        return;
    case PrintMode::Overprint:
        break;
    }
    TDrukFrm &dialog = SharedOverprintDialog(dm, parent);
    if (!dialog.Run(printout.formCode) || !OverprintPrinterReady(dialog.Printer(), printout.title))
        return;
    const std::vector<int> order =
        PrintLoopOrder(dialog.Pages(), dialog.Copies(), dialog.Collate());
    QString why;
    if (!PrintOverprintSheets(dm, dialog.Printer(), printout.title,
                              OverprintSheets(dm, printout.overprint, order), &why))
        ShowError(why.isEmpty() ? Failed(printout.title) : Failed(printout.title) + ":\n" + why);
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
    office::RegisterOfficeCommands(dm);
}
