#pragma once

#include "forms/common/personform.h"

#include <optional>

// The table of positions of PIT/Z (2007).
const FormDef &PitZDef();

// PIT/Z: the business income of a person who used the exemption of art.44
// ust.7a: part B splits the result into the exempt and the other activity
// (only for a PIT-36 filer), part C adds a fifth of the exempt income back.
// Each person (the taxpayer or the spouse) has at most one. The totals of B.4
// and C.3 are stored too: the returns read them from the table.
class TPitZ : public TPersonForm {
  public:
    explicit TPitZ(TDM *dm = nullptr, std::shared_ptr<TQueryCache> queries = nullptr);

    // The PIT/Z of the taxpayer (role index 0) or the spouse (1); false when
    // the taxpayer is missing.
    bool Load(int podatId, int roleIndex);
    void Calculate() override;
    // Part B is filled in on PIT-36 only.
    bool PartBApplies() const { return partB_; }
    // The year of the exemption (28): 0, or a year after 2001 that the form's
    // four boxes hold (up to 2099); anything else is ignored.
    void SetRok(int year);
    int Rok() const;
    // "PIT/Z - Jan Kowalski"
    QString Caption() const;

  protected:
    int CountIn(const TaxpayerRow &row) const override;
    void TaxpayerRead(const TaxpayerRow &row) override;
    void ReadAmount(int n, Money value, bool isNull) override;
    bool AcceptsNow(int n) const override;
    bool StoresNull(int n) const override;
    bool DrukCustom(int n) const override;
    void CheckForm() override {}

  private:
    // The amount is not 0 or was entered.
    bool Filled(int n) const;

    bool partB_ = false;
};

// Whether n is a position of part B (7 to 23).
bool IsPitZPartB(int n);

// The totals of a person's PIT/Z as saved (NULL reads as 0): B.4 (19 to 23)
// and C.3 (33 to 36).
struct PitZTotals {
    Money P19, P20, P21, P22, P23;
    Money P33, P34, P35, P36;
};
// Nothing when the person has no PIT/Z row.
std::optional<PitZTotals> ReadPitZTotals(TDM &dm, int podatId, int roleIndex);
// The same through a model's statements (within its read).
std::optional<PitZTotals> ReadPitZTotals(TQueryCache &queries, int podatId, int roleIndex);
