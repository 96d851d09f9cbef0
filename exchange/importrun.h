#pragma once

#include "exchange/officematch.h"
#include "exchange/storerows.h"

#include <QString>
#include <functional>

class TDM;

// One run of an import into the register: Begin, one Taxpayer call for each
// taxpayer, Finish. It holds the run's transaction, the offices matched or
// added on the way, the number of taxpayers imported and the last error.
class TImportRun {
  public:
    explicit TImportRun(TDM &dm) : dm_(dm), offices_(dm), transaction_(dm) {}

    bool Begin();
    // Runs `insert` for one taxpayer under its own savepoint: kept and
    // counted when it succeeds; otherwise undone with the offices it added,
    // and Error() names the taxpayer and gives the engine's message.
    bool Taxpayer(const QString &surname, const QString &firstName,
                  const std::function<bool()> &insert);
    // The same for an insert that can also find its taxpayer unfit to keep
    // (Undone): his rows are undone, not counted, and the run goes on.
    enum class Outcome { Kept, Undone, Failed };
    Outcome TaxpayerOrUndo(const QString &surname, const QString &firstName,
                           const std::function<Outcome()> &insert);
    // Commits every kept taxpayer; false (nothing imported) when that fails.
    bool Finish();

    TOfficeMatch &Offices() { return offices_; }
    const TOfficeMatch &Offices() const { return offices_; }
    int Count() const { return count_; }
    QString Error() const { return error_; }

  private:
    TDM &dm_;
    TOfficeMatch offices_;
    TImportTransaction transaction_;
    int count_ = 0;
    QString error_;
};
