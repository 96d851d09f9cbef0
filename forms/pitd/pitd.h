#pragma once

#include "forms/common/formmodel.h"

// The table of positions of PIT/D (2007).
const FormDef &PitDDef();

// PIT/D: the housing deductions the taxpayer keeps the right to under the
// older reliefs, each of which the spouses may split between them. It names
// the spouse whenever the register has the spouse's data.
class TPitD : public TFormModel {
  public:
    static const Money kSavingsLimit; // 11 340.00, the cap of position 47

    explicit TPitD(TDM *dm = nullptr, std::shared_ptr<TQueryCache> queries = nullptr);

    // mainReturn: 37, 36, or 28 for anything else. False when the taxpayer is missing.
    bool Load(int podatId, int mainReturn);
    void Calculate() override;
    Money GetField(int n) const { return GetPole(n); }
    int MainReturn() const { return mainReturn_; }
    // The spouse's identification has anything in it.
    bool SpousePresent() const;
    bool SpouseCounts() const override { return SpousePresent(); }
    // "PIT/D - Jan Kowalski"
    QString Caption() const;
    // What a PIT-36 or PIT-37 takes from the split `share` (35, 45 or 54): the
    // taxpayer's share when the couple entered a split, else the whole amount
    // (32, 42 or 51).
    Money TaxpayerPart(int share) const;
    // The spouse's share of the split `share` (the taxpayer's position); 0
    // when the couple entered no split.
    Money SpousePart(int share) const;

  protected:
    void TaxpayerRead(const TaxpayerRow &row) override;
    bool HasSpousePart() const override { return true; }
    bool SpouseChecked() const override { return SpousePresent(); }
    Money Adjusted(int n, Money value) const override;
    void FieldSet(int n) override;
    bool DrukCustom(int n) const override;
    void CheckForm() override;

  private:
    struct Split {
        int share, partner, total;
    };
    static const Split *FindSplit(int share);
    bool IsSplit(const Split &s) const;
    void SplitHints(int a, int b, Money total, const char *text);
    void CheckExceeds(int part, int whole);
    void CheckSplit(int a, int b, int total);
    bool PartB2Used() const;

    int mainReturn_ = 28;
    int loadingMainReturn_ = 28;
};
