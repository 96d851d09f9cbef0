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
    // words cut to the boxes would state another amount: no slip at all
    if (defaults->wplata && !WordsFit(defaults->kwota)) {
        *error = QString::fromUtf8("Kwota słownie (%1) nie mieści się w %2 kratkach formularza; "
                                   "nie zapisano pliku.")
                     .arg(AmountInDigitWords(defaults->kwota))
                     .arg(kPrzelewLine);
        return headless::kWriteError;
    }
    if (!SavePrzelewPdf(dm, BuildPrzelew(*defaults), r.out, error))
        return headless::kWriteError;
    return headless::kDone;
}
