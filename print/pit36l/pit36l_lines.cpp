// The lines of parts E to J of PIT-36L and the counts of part N.
#include "forms/pit36l/pit36l.h"
#include "print/common/pagefill.h"
#include "print/pit36l/pit36lpages.h"

namespace pit36lprint {

QString Title(const char *letter) {
    return QString::fromUtf8(Pit36LSection(letter));
}

void AddLine(TPitPage &page, const TPit36L &model, int n, double top, double height) {
    // the amount to pay and the overpayment stand out as on the form
    const bool settlement = n == 63 || n == 64;
    pagefill::Label(page, 1.5, top, pagefill::kPairLeft[0] - 3, height,
                    QString::fromUtf8(Pit36LLine(n)), 6.5, settlement);
    pagefill::AmountBox(page, model, n, pagefill::kPairLeft[0], top, pagefill::kSingleWidth,
                        height);
}

double AddLines(TPitPage &page, const TPit36L &model, int first, int last, double top,
                double height) {
    for (int n = first; n <= last; ++n, top += height)
        AddLine(page, model, n, top, height);
    return top;
}

QString Count(const TPit36L &model, int n) {
    if (!model.GetDruk(n))
        return {};
    return QString::number(n <= 104 ? model.AttachmentCount(n) : model.Liczba(n));
}

} // namespace pit36lprint
