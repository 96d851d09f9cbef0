#pragma once

#include "forms/common/formmodel.h"

// The table of positions of PIT-38 (2007).
const FormDef &Pit38Def();

// The title of a part of the form by its letter ("A" to "J"): C the income
// (20 to 27), D the tax (28 to 35), E the other taxes and the settlement (36
// to 44), F the months (45 to 56), G the attachments and the other
// information (57 to 59), H the public-benefit organisation (60 to 62), I the
// signatures (63, 64), J the office's notes; empty for a letter the form lacks.
const char *Pit38Section(const char *letter);

// PIT-38: the return of capital income (securities, derivatives, shares,
// contributions in kind) with the flat-rate taxes the taxpayer settles
// himself. Always one person: the spouse's data is neither read nor written.
//
// Row 2's revenue (22) and costs (23) and the tax paid abroad (32) are the
// part entered on this form (stored) plus what the taxpayer's PIT/ZG
// attachments carry for PIT-38. The losses of past years (28) keep the value
// as entered, which is stored; the form uses it cut to the income (26).
class TPit38 : public TFormModel {
  public:
    explicit TPit38(TDM *dm = nullptr, std::shared_ptr<TQueryCache> queries = nullptr);

    bool Load(int podatId);
    void Calculate() override;
    void Clear() override;
    int AttachmentCount(int n) const override;
    bool SpouseCounts() const override { return false; }

    // The purpose: box 1 filing, box 2 correction; exactly one is set.
    void SetCel(int box, bool flag) { SetBox(6, box, flag); }
    bool GetCel(int box) const { return GetBox(6, box); }
    // The parts of 22, 23 and 32 gathered from PIT/ZG.
    Money ForeignRevenue() const { return foreignRevenue_; }
    Money ForeignCosts() const { return foreignCosts_; }
    Money ForeignTax() const { return foreignTax_; }
    static bool HasForeignPart(int n) { return n == 22 || n == 23 || n == 32; }
    // What PIT/ZG adds to 22, 23 or 32; 0 for any other position.
    Money ForeignPart(int n) const;
    // Whether the public-benefit organisation part is filled in.
    bool OppRequested() const;
    // One per cent of the tax due (34), cut to tens of grosze.
    Money LimitOPP() const;
    // "PIT-38 - Jan Kowalski"
    QString Caption() const;

  protected:
    void TaxpayerRead(const TaxpayerRow &row) override;
    void ClearDefaults() override { SetCel(1, true); }
    bool HasSpousePart() const override { return false; }
    bool SpouseChecked() const override { return false; }
    void ReadAmount(int n, Money value, bool isNull) override;
    bool StoresValue(int n) const override { return HasForeignPart(n); }
    Money UpperLimit(int n) const override;
    Money Adjusted(int n, Money value) const override;
    bool DrukCustom(int n) const override;
    void CheckForm() override;

  private:
    void TakeForeign();

    // the steps of Calculate
    void ForeignParts();
    void Income();
    void Tax();
    void OtherTaxes();
    void Settlement();
    void OppHint();

    int nip3_ = 0;
    int pitZG_ = 0;
    Money foreignRevenue_, foreignCosts_, foreignTax_;
};
