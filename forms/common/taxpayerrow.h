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
    // The attachments of each person (index 0 the taxpayer, 1 the spouse):
    // numbers of PIT/B and PIT/ZG, whether PIT/Z, PIT/M, SSE-R and NIP-1
    // are filed.
    int PitB[2] = {};
    int PitZG[2] = {};
    bool PitZ[2] = {};
    bool PitM[2] = {};
    bool Sser[2] = {};
    bool Nip1[2] = {};
    TOsoba Osoby[2]; // the taxpayer, the spouse
};

// False when the register has no row with this PodatId.
bool ReadTaxpayer(TQueryCache &queries, int podatId, TaxpayerRow *row);
// Writes one column of the taxpayer's row (a post of its own).
bool WriteTaxpayerColumn(TDM &dm, int podatId, const QString &column, const QVariant &value);
