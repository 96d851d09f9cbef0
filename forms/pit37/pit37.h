#pragma once

#include "forms/common/formmodel.h"

#include <utility>

// The table of positions of PIT-37 (2007).
const FormDef &Pit37Def();
// The four filing methods of position 6 as the form words them.
extern const char *const kPit37FilingMethods[4];
// The form's head notes: the legal basis, who files, when and where.
extern const std::pair<const char *, const char *> kPit37Basis[4];
// The title of a part of the form by its letter ("A", "B.1", "K"), as the
// editor and the printed pages show it; empty for a letter the form lacks.
const char *Pit37Section(const char *letter);
// The wording of a line of parts D to G by its first position (89, 91, … 115),
// as the editor and the printed pages show it; empty for any other position.
const char *Pit37LineText(int first);
// The income tables of part C: the headings of the columns a to f, and the
// sources of revenue that name the rows, the totals last.
extern const char *const kPit37IncomeColumns[6];
extern const char *const kPit37Sources[6];

// PIT-37: the return of income taxed by the scale and collected by a payer,
// of the taxpayer alone or jointly with the spouse. It takes the deductions of
// the first PIT/O and the housing reliefs of PIT/D through fresh models.
//
// Limited inputs keep the value as entered beside the effective one (89, 90,
// 95, 104, 105); the entered value is the one stored.
class TPit37 : public TFormModel {
  public:
    explicit TPit37(TDM *dm = nullptr, std::shared_ptr<TQueryCache> queries = nullptr);

    bool Load(int podatId);
    void Calculate() override;
    void Clear() override;
    int AttachmentCount(int n) const override;

    // The purpose: box 1 filing, box 2 correction; exactly one is set.
    void SetCel(int box, bool flag) { SetBox(8, box, flag); }
    // Who attached PIT/D to his own return (120) and to which form (121).
    void SetP120(int box, bool flag) { SetBox(120, box, flag); }
    void SetP121(int box, bool flag) { SetBox(121, box, flag); }
    bool PitDAttached() const { return pitD_; }
    // One per cent of the tax due, cut to tens of grosze: the most that the
    // public-benefit organisation may receive.
    Money LimitOPP() const;
    // The housing reliefs 95, 96 and 109 are entered on the form itself only
    // when filing individually without PIT/D; otherwise PIT/D gives them.
    bool HousingEntered() const { return FilingKind() == 0 && !pitD_; }

  protected:
    void TaxpayerRead(const TaxpayerRow &row) override;
    void ClearDefaults() override { SetCel(1, true); }
    bool SpouseChecked() const override { return FilingKind() == 1; }
    void ReadAmount(int n, Money value, bool isNull) override;
    bool WritesColumn(int n) const override;
    bool AcceptsNow(int n) const override;
    Money Adjusted(int n, Money value) const override;
    bool DrukCustom(int n) const override;
    void CheckForm() override;
    int TaxpayerCounterpart(int n) const override;
    void SpouseTakesTaxpayerPlace() override;
    void TakeAttachmentsAsJoint() override { TakePitO(true); }

  private:
    void TakePitO(bool asJoint = false);
    void TakePitD();

    // the steps of Calculate
    void IncomeRow(int revenue, int costs, int income, int loss);
    void Incomes();
    void IncomeAfterDeductions();
    void Tax();
    void TaxAfterDeductions();
    void Settlement();
    void LimitHint(int n, Money amount, const char *text);

    // the form's checks
    void CheckIncomeRows(std::initializer_list<std::initializer_list<int>> rows);
    void CheckHousingBoxes();
    void CheckOpp();

    int pitO_ = 0; // number of PIT/O attachments
    bool pitD_ = false;
    bool pit2K_ = false;
    int nip3_ = 0;
    // from the first PIT/O: deductions from income (28, 29) and from tax (40, 41)
    Money pitOIncome_, pitOIncomeSpouse_, pitOTax_, pitOTaxSpouse_;
    // the spouse's shares of PIT/D's housing reliefs (95, 96, 109 of her own return)
    Money pitDSpouse_[3];
};
