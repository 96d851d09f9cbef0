#include "print/przelew/przelewpdf.h"

#include "app/dm.h"
#include "app/globals.h"
#include "app/headless.h"
#include "forms/compute/request.h"
#include "print/przelew/przelewslip.h"

int PrzelewToPdf(const QString &dataFolder, const FormRequest &r, QString *error) {
    TDM dm(dataFolder);
    if (const int opened = OpenStoreForCommand(dm, error); opened != headless::kDone)
        return opened;
    const std::optional<TPrzelewDane> defaults = PrzelewDefaults(dm, r.podatId);
    if (!defaults) {
        *error = MissingTaxpayerMessage(r.podatId);
        return headless::kNotFound;
    }
    // no slip from a return whose stored values cannot all be read
    if (!defaults->amountWithheld.isEmpty()) {
        *error = defaults->amountWithheld + QString::fromUtf8(" Nie zapisano pliku.");
        return headless::kRefused;
    }
    // the checks of "Drukuj": no slip for nothing to pay, an office without
    // its account, a payer without a valid NIP, or words cut to the boxes
    if (const std::optional<PrzelewFault> fault = PrzelewCheck(*defaults)) {
        *error =
            QString(fault->message).replace('\r', ' ') + QString::fromUtf8(" Nie zapisano pliku.");
        return headless::kRefused;
    }
    if (!SavePrzelewPdf(dm, BuildPrzelew(*defaults), r.out, error))
        return headless::kWriteError;
    return headless::kDone;
}
