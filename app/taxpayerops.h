#pragma once

class TDM;

// Asks, then removes the taxpayer with every row that belongs to him, all in
// one transaction: a failure leaves the taxpayer whole and is reported.
// True when the taxpayer was removed.
bool DeleteTaxpayer(TDM &dm, int podatId);

// Adds a copy of the taxpayer's names, addresses and office as a new taxpayer
// filing PIT-36 individually. Returns the new PodatId, 0 when nothing was
// added (a failure is reported with the engine's message).
int CopyTaxpayer(TDM &dm, int podatId);
