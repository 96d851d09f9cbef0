#pragma once

#include "forms/common/personform.h"

// The table of positions of PIT/M (2007).
const FormDef &PitMDef();

// PIT/M: the income of the minor children that one parent adds to his own on
// PIT-36, with the advance payments due on it. Each parent (the taxpayer or
// the spouse) has at most one. When the right to the children's income
// belongs to both parents, each takes half of the totals.
class TPitM : public TPersonForm {
  public:
    explicit TPitM(TDM *dm = nullptr, std::shared_ptr<TQueryCache> queries = nullptr);

    // The PIT/M of the taxpayer (role index 0) or the spouse (1); false when
    // the taxpayer is missing.
    bool Load(int podatId, int roleIndex);
    void Calculate() override;
    // P29: box 1 "obojgu rodzicom" or box 2 "tylko jednemu z rodziców";
    // setting one sets the other to the opposite.
    void SetP29(int box, bool flag);
    // "PIT/M - Jan Kowalski"
    QString Caption() const;

  protected:
    int CountIn(const TaxpayerRow &row) const override;
    void ClearDefaults() override;
    bool DrukCustom(int n) const override;
    void CheckForm() override;

  private:
    void CheckRow(std::initializer_list<int> amounts);
};

// What PIT-36 takes from a person's PIT/M as saved: the income (30) and the
// advance payments (31); 0 when the person has no PIT/M row.
struct PitMShare {
    Money income;
    Money advance;
};
PitMShare PitMForReturn(TDM &dm, int podatId, int roleIndex,
                        std::shared_ptr<TQueryCache> queries = nullptr);
