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
    if (!transaction_.BeginTaxpayer()) {
        error_ = transaction_.Error();
        return false;
    }
    const bool ok = insert();
    if (!ok)
        error_ = QString::fromUtf8("Nie udało się wczytać podatnika ") + surname + " " + firstName +
                 ":\n" + dm_.LastError();
    if (!transaction_.EndTaxpayer(ok)) {
        error_ = transaction_.Error();
        offices_.Rollback();
        return false;
    }
    if (!ok) {
        offices_.Rollback();
        return false;
    }
    offices_.Commit();
    ++count_;
    return true;
}

bool TImportRun::Finish() {
    if (transaction_.Finish())
        return true;
    error_ = transaction_.Error();
    count_ = 0;
    return false;
}
