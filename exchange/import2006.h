#pragma once

#include "exchange/importrun.h"
#include "exchange/rok2006.h"
#include "exchange/storerows.h"

#include <QString>
#include <vector>

class TDM;

// One line of the import list: an old taxpayer ("surname first-name").
struct TCandidate {
    qlonglong podatId = 0;
    QString text;
};

// Copies taxpayers of the previous year's installation into the register:
// identification and address, the tax office (matched by name, added when
// missing) and the business data of PIT/B, whose positions move one number
// up; a PIT-36L taxpayer's business data becomes his PIT/B number 1.
class TImport2006 {
  public:
    TImport2006(TDM &dm, const rok2006::TInstalacja2006 &old);

    // The old taxpayers the register does not hold yet (same surname and
    // first name, letter for letter), in the old register's order.
    std::vector<TCandidate> Candidates();
    bool InRegister(const QString &surname, const QString &firstName);

    enum class Result { Imported, Skipped, Failed };
    // A run: Begin, Import each chosen taxpayer, Finish. A taxpayer found in
    // the register by then is skipped; one whose rows fail is undone alone
    // (Failed, with Error()). Finish commits the imported ones.
    bool Begin() { return run_.Begin(); }
    Result Import(qlonglong oldPodatId);
    bool Finish() { return run_.Finish(); }
    int Count() const { return run_.Count(); }
    QString Error() const { return run_.Error(); }
    QStringList OfficesWithoutAccount() const { return run_.Offices().AddedWithoutAccount(); }

  private:
    bool ImportTaxpayer(const rok2006::TRow &old);
    int OfficeFor(const rok2006::TRow &old);
    RowValues TaxpayerValues(const rok2006::TRow &old, int urzadId);
    bool CopyPitB(qlonglong oldId, int newId, const QString &rodz, qlonglong count);
    bool CopyPit36L(qlonglong oldId, int newId);

    TDM &dm_;
    const rok2006::TInstalacja2006 &old_;
    TImportRun run_;
};

// The new PIT/B columns filled from an old PIT/B row (fromPit36L false) or
// from an old PIT-36L row; the three shares in percent are empty when 0.
RowValues BusinessValues(const rok2006::TRow &old, bool fromPit36L);
