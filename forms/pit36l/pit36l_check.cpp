// The checks of PIT-36L beyond the identity catalogue: the year of the
// earlier exemption, the deductions beyond the income, advances due and
// not paid, and the public-benefit organisation part.
#include "forms/pit36l/pit36l.h"

void TPit36L::CheckForm() {
    if (Rok() > 0 && !Flag(21))
        AddError(21, QString::fromUtf8("Gdy wypełniono poz.22 należy zaznaczyć kwadrat w poz.21"));
    if (Flag(21) && Rok() == 0)
        AddError(22, QString::fromUtf8("Gdy zaznaczono kwadrat w poz.21 należy wypełnić poz.22"));
    if (LossesExceedIncome()) {
        const QString text =
            QString::fromUtf8("Suma kwot z poz.33 i 34 przekracza sumę kwot z poz.25 i 30");
        AddError(33, text);
        AddError(34, text);
    }
    CheckAdvancesPaid(52, 55);
    if (OppRequested())
        CheckOppRequest(108, LimitOPP());
}
