// The checks of PIT-38 beyond the identity catalogue: the public-benefit
// organisation part. The amounts themselves are not checked: 28 is cut to
// the income instead.
#include "forms/pit38/pit38.h"

void TPit38::CheckForm() {
    if (!OppRequested())
        return;
    CheckOppRequest(60, LimitOPP());
}
