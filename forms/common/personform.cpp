#include "forms/common/personform.h"

#include "app/globals.h"

const QString &TPersonForm::RoleLetter() const {
    return RoleLetters[personIndex_];
}

bool TPersonForm::BeginPersonLoad(int podatId, int roleIndex, int nrZal) {
    personIndex_ = roleIndex == 1 ? 1 : 0;
    nrZal_ = nrZal;
    count_ = 0;
    if (!BeginLoad(podatId))
        return false;
    count_ = CountIn(Taxpayer());
    return true;
}

QVariantList TPersonForm::RowKey() const {
    QVariantList key{podatId_, RoleLetter()};
    if (Def().KeyColumns().size() > 2)
        key << nrZal_;
    return key;
}
