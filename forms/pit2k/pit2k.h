#pragma once

#include "forms/common/formmodel.h"

#include <QDate>

// The table of positions of PIT-2K (2007).
const FormDef &Pit2KDef();

// PIT-2K: the statement on the housing investment financed by a credit whose
// interest is deducted. It computes and checks nothing; it carries the stored
// values and the identification and address of both spouses for the pages.
// One row per taxpayer, no role: both spouses sign it.
class TPit2K : public TFormModel {
  public:
    // the positions of the statement
    static constexpr int kRokKred = 27, kKwKred = 28, kRokBud = 29, kRokZak = 30, kRodzaj = 31,
                         kKwWydat = 32, kKwFakt = 33, kDataDekl = 34;

    explicit TPit2K(TDM *dm = nullptr, std::shared_ptr<TQueryCache> queries = nullptr);

    // False when the register has no such taxpayer: the model is then empty,
    // its identification too, and Save stores nothing.
    bool Load(int podatId);
    // Years and amounts 0, no box, no date of filling; the identification stays.
    void Clear() override;
    void Calculate() override {}

    // Sets box 1 "Budowa", 2 "Wklad", 3 "Zakup" or 4 "Nadbud"; setting one
    // clears the others, clearing one touches nothing else.
    void SetInvestmentKind(int kind, bool flag);
    bool InvestmentKind(int kind) const { return GetBox(kRodzaj, kind); }

    // The years 27, 29 and 30 (0 not given), kept as typed.
    int Year(int n) const;
    void SetYear(int n, int year);
    // The amounts 28, 32 and 33.
    Money Amount(int n) const { return GetPole(n); }
    void SetAmount(int n, Money value);
    // Null when no date is given.
    QDate DataDekl() const { return GetDate(kDataDekl); }
    void SetDataDekl(const QDate &date) { SetDate(kDataDekl, date); }

    // role 1 the taxpayer, 2 the spouse. Name part 0 surname, 1 first name;
    // address part 0 country, then voivodeship to post office (9); any other
    // part an empty text. The spouse has no country.
    QString NamePart(int role, int part) const;
    QDate BirthDate(int role) const { return Osoba(role).DataUr; }
    QString AddressPart(int role, int part) const;
    bool SpouseCounts() const override { return true; }

  protected:
    bool HasSpousePart() const override { return true; }
    bool WritesIdentity() const override { return false; }
    bool StoresValue(int) const override { return true; }
    bool DrukCustom(int n) const override;
    void CheckForm() override {}

  private:
    QString ReadKraj(int podatId);

    QString kraj_;
};
