#include "print/common/pdfcommand.h"

#include "app/dm.h"
#include "app/globals.h"
#include "app/headless.h"
#include "forms/compute/request.h"
#include "print/common/printout.h"
#include "print/nip1/nip1pages.h"
#include "print/nip3/nip3pages.h"
#include "print/office/pdfallcommand.h"
#include "print/pit2k/pit2kpages.h"
#include "print/pit36/pit36pages.h"
#include "print/pit36l/pit36lpages.h"
#include "print/pit37/pit37pages.h"
#include "print/pit38/pit38pages.h"
#include "print/pitb/pitbpages.h"
#include "print/pitd/pitdpages.h"
#include "print/pitm/pitmpages.h"
#include "print/pito/pitopages.h"
#include "print/pitz/pitzpages.h"
#include "print/pitzg/pitzgpages.h"
#include "print/przelew/przelewpdf.h"

#include <cstdio>

namespace {

QString Usage() {
    return QString::fromUtf8("Użycie: Ulvo2006 [--data DIR] pdf --podatnik ID --form SYMBOL --out "
                             "PLIK [--overprint] [--rodz P|M] [--zal N]");
}

} // namespace

int PrintFormToPdf(const QString &dataFolder, const QStringList &args, QString *error) {
    FormRequest r;
    if (!ParseFormRequest(args, true, &r, error)) {
        *error += "\n" + Usage();
        return headless::kUsage;
    }
    const int code = FormCodeOf(r.form);
    const PrintoutFactory *factory = code < 0 ? nullptr : printouts::Find(code);
    if (!factory && code != kPrzelew) {
        *error = QString::fromUtf8("Nieznany formularz: ") + r.form + "\n" + Usage();
        return headless::kUsage;
    }
    if (!RequestFitsForm(code, r, error)) {
        *error += "\n" + Usage();
        return headless::kUsage;
    }
    if (code == kPrzelew) // the slip of the defaults, without the dialog
        return PrzelewToPdf(dataFolder, r, error);
    TDM dm(dataFolder);
    if (const int opened = OpenStoreForCommand(dm, error); opened != headless::kDone)
        return opened;
    if (!FormRowExists(dm, code, r, error))
        return headless::kNotFound;
    std::unique_ptr<FormPrintout> printout =
        (*factory)(dm, PrintTarget{r.podatId, r.rodz == "M" ? 1 : 0, r.nrZal});
    if (!printout) {
        *error = MissingFormMessage(code, r.podatId);
        return headless::kNotFound;
    }
    if (!SavePrintoutPdf(dm, *printout, r.out, r.overprint, error))
        return headless::kWriteError;
    return headless::kDone;
}

void RegisterPrintCommands() {
    RegisterPit36Printout();
    RegisterPit37Printout();
    RegisterPit38Printout();
    RegisterPit36LPrintout();
    RegisterPitOPrintout();
    RegisterPitZGPrintout();
    RegisterPitDPrintout();
    RegisterPitMPrintout();
    RegisterPitZPrintout();
    RegisterPitBPrintout();
    RegisterPit2KPrintout();
    RegisterNip1Printout();
    RegisterNip3Printout();
    headless::Register("pdf", [](const QString &folder, const QStringList &args) {
        QString error;
        const int code = PrintFormToPdf(folder, args, &error);
        if (!error.isEmpty())
            std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return code;
    });
    RegisterPdfAllCommand();
}
