#pragma once

#include "forms/common/identity.h"

#include <QString>
#include <QVariant>

class TDM;
class TQueryCache;

// What a form model takes from the taxpayer's row of the register.
struct TaxpayerRow {
    int PodatId = 0;
    int Sposob = 0; // as stored; NormalizeFilingKind gives the filing kind
    QString Glowny; // the main return, as stored
    int UrzadId = 0;
    int PitO = 0; // number of PIT/O attachments
    bool PitDPod = false;
    bool Pit2K = false;
    bool Nip3Pod = false;
    bool Nip3Mal = false;
    TOsoba Osoby[2]; // the taxpayer, the spouse
};

// False when the register has no row with this PodatId.
bool ReadTaxpayer(TQueryCache &queries, int podatId, TaxpayerRow *row);
// Writes one column of the taxpayer's row (a post of its own).
bool WriteTaxpayerColumn(TDM &dm, int podatId, const QString &column, const QVariant &value);
