#pragma once

#include "forms/common/personform.h"
#include "forms/pitzg/zagranica.h"

// The table of positions of PIT/ZG (2007).
const FormDef &PitZGDef();

// The form's wording, for the editor and the printed page: the part titles
// ('A', 'B', '1' to '3' for C.1 to C.3), the headings of part C.1's columns
// a to d and the sources of its rows 1 to 6.
const char *PitZGSection(char part);
extern const char *const kPitZGColumns[4];
extern const char *const kPitZGSources[6];

// PIT/ZG: the income one person earned in one foreign country and the tax
// paid there; one numbered attachment per country and person. Which part is
// filled depends on the main return: C.1 for PIT-36, C.2 for PIT-36L, C.3 for
// PIT-38. The income of positions 9, 10, 13, 16, 19, 22, 25, 30 and 32 is
// revenue minus costs of its Zagranica row.
class TPitZG : public TPersonForm {
  public:
    // The main-return kinds: the part of the form that applies.
    enum Kind { kPit36 = 0, kPit36L = 1, kPit38 = 3 };

    explicit TPitZG(TDM *dm = nullptr, std::shared_ptr<TQueryCache> queries = nullptr);

    // roleIndex 0 the taxpayer, 1 the spouse; false when the taxpayer is missing.
    bool Load(int podatId, int roleIndex, int nrZal);
    void Clear() override;
    void Calculate() override;

    void SetPrzychod(int n, Money value);
    void SetKoszty(int n, Money value);
    Money Przychod(int n) const;
    Money Koszty(int n) const;

    int MainKind() const { return kind_; }
    // Whether position n belongs to the part of the main return.
    bool InPart(int n) const;
    static QString PartReturn(int n);
    // "PIT/ZG [2] - Anna Kowalska"
    QString Caption() const;
    const QString &Country() const { return Text(7); }
    // The country's two-letter code (8).
    const QString &CountryCode() const { return Text(8); }

  protected:
    int CountIn(const TaxpayerRow &row) const override;
    void TaxpayerRead(const TaxpayerRow &row) override;
    void ReadAmount(int n, Money value, bool isNull) override;
    bool WritesColumn(int n) const override;
    bool DrukCustom(int n) const override;
    void CheckForm() override;

  private:
    bool SetPairPart(const char *operation, int n, Money value, bool revenue);
    void ReadForeign();
    void CheckTaxPaidAbroad();

    int kind_ = kPit36;
    ForeignPair pairs_[33 + 1];
};
