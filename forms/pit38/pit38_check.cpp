// The checks of PIT-38 beyond the identity catalogue: the public-benefit
// organisation part. The amounts themselves are not checked: 28 is cut to
// the income instead.
#include "forms/pit38/pit38.h"

void TPit38::CheckForm() {
    if (!OppRequested())
        return;
    if (Text(60).trimmed().isEmpty())
        AddError(60, QString::fromUtf8("Nazwa OPP nie podana"));
    if (Text(61).trimmed().isEmpty())
        AddError(61, QString::fromUtf8("Numer KRS nie podany"));
    if (P(62) <= Money())
        AddError(62, QString::fromUtf8("Wnioskowana kwota nie podana"));
    if (LimitOPP() < P(62))
        AddError(62, QString::fromUtf8("Wnioskowana kwota przekracza kwotę możliwego odliczenia"));
}
