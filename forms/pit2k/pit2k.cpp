#include "forms/pit2k/pit2k.h"

#include "app/dm.h"

TPit2K::TPit2K(TDM *dm, std::shared_ptr<TQueryCache> queries)
    : TFormModel(Pit2KDef(), dm, std::move(queries)) {
    // the identification is copied as the register holds it, never completed
    rules_.addressHints = false;
    rules_.addressCompletion = false;
}

void TPit2K::Clear() {
    const TOsoba taxpayer = Osoba(kRolePodatnik), spouse = Osoba(kRoleMalzonek);
    TFormModel::Clear();
    Osoba(kRolePodatnik) = taxpayer;
    Osoba(kRoleMalzonek) = spouse;
}

bool TPit2K::Load(int podatId) {
    TReadTransaction reading(*queries_);
    // nothing of another taxpayer may stay to be saved or printed
    ClearIdentity();
    kraj_.clear();
    TaxpayerRow row;
    if (!ReadTaxpayer(*queries_, podatId, &row)) {
        Clear();
        podatId_ = 0;
        formRowRead_ = false;
        return false;
    }
    BeginLoad(podatId);
    kraj_ = ReadKraj(podatId);
    ReadFormRow();
    return true;
}

QString TPit2K::ReadKraj(int podatId) {
    TStatement *q = queries_->Run("SELECT Kraj FROM Podatnik WHERE PodatId=?", {podatId});
    const QString kraj = q && q->next() ? q->value(0).toString() : QString();
    queries_->Done(q);
    return kraj;
}

void TPit2K::SetInvestmentKind(int kind, bool flag) {
    if (kind < 1 || kind > 4 || InvestmentKind(kind) == flag)
        return;
    SetBox(kRodzaj, kind, flag);
}

int TPit2K::Year(int n) const {
    return static_cast<int>(GetPole(n).Raw() / Money::kScale);
}

void TPit2K::SetYear(int n, int year) {
    if ((n == kRokKred || n == kRokBud || n == kRokZak) && year >= 0 && year <= kMaxYear)
        Set(n, Money::Zloty(year));
}

void TPit2K::SetAmount(int n, Money value) {
    if (n != kKwKred && n != kKwWydat && n != kKwFakt)
        return;
    SetField(n, value);
    SetEmpty(n, false);
}

// A year prints only when it is one the form's boxes hold.
bool TPit2K::DrukCustom(int n) const {
    const int year = Year(n);
    return year >= 1901 && year <= 2099;
}

QString TPit2K::NamePart(int role, int part) const {
    const TOsoba &o = Osoba(role);
    return part == 0 ? o.Nazwisko : part == 1 ? o.Imie : QString();
}

QString TPit2K::AddressPart(int role, int part) const {
    static constexpr IdField kParts[] = {IdField::Wojew,  IdField::Powiat,   IdField::Gmina,
                                         IdField::Ulica,  IdField::Posesja,  IdField::Lokal,
                                         IdField::Miasto, IdField::KodPoczt, IdField::Poczta};
    if (part == 0)
        return role == kRoleMalzonek ? QString() : kraj_;
    if (part < 1 || part > 9)
        return QString();
    return Osoba(role).Text(kParts[part - 1]);
}
