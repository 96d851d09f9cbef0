#include "exchange/importrun.h"

#include "app/dm.h"

bool TImportRun::Begin() {
    count_ = 0;
    error_.clear();
    if (transaction_.Begin())
        return true;
    error_ = transaction_.Error();
    return false;
}

bool TImportRun::Taxpayer(const QString &surname, const QString &firstName,
                          const std::function<bool()> &insert) {
    return TaxpayerOrUndo(surname, firstName, [&] {
               return insert() ? Outcome::Kept : Outcome::Failed;
           }) == Outcome::Kept;
}

TImportRun::Outcome TImportRun::TaxpayerOrUndo(const QString &surname, const QString &firstName,
                                               const std::function<Outcome()> &insert) {
    if (!transaction_.BeginTaxpayer()) {
        error_ = transaction_.Error();
        return Outcome::Failed;
    }
    const Outcome outcome = insert();
    if (outcome == Outcome::Failed)
        error_ = QString::fromUtf8("Nie udało się wczytać podatnika ") + surname + " " + firstName +
                 ":\n" + dm_.LastError();
    if (!transaction_.EndTaxpayer(outcome == Outcome::Kept)) {
        error_ = transaction_.Error();
        offices_.Rollback();
        return Outcome::Failed;
    }
    if (outcome != Outcome::Kept) {
        offices_.Rollback();
        return outcome;
    }
    offices_.Commit();
    ++count_;
    return Outcome::Kept;
}

bool TImportRun::Finish() {
    if (transaction_.Finish())
        return true;
    error_ = transaction_.Error();
    count_ = 0;
    return false;
}
