#pragma once

#include "app/money.h"

#include <QString>

class TDM;
class TQueryCache;

// The amounts of earlier deductions or exemptions to which the taxpayer or the
// spouse lost the right: from business activity and from special agricultural
// production.
struct TUtrata {
    Money Gosp;
    Money Rol;
};

// The row of the taxpayer and role (0 taxpayer, 1 spouse); 0 and 0 without one.
TUtrata ReadUtrata(TDM &dm, int podatId, int role);
// The same through a model's statements (within its read).
TUtrata ReadUtrata(TQueryCache &queries, int podatId, int role);
// Edits the row or appends it; false when the store refuses.
bool WriteUtrata(TDM &dm, int podatId, int role, const TUtrata &amounts);
// "Podatnik - utrata prawa do odliczeń lub zwolnienia", or "Małżonek - …".
QString UtrataCaption(int role);
