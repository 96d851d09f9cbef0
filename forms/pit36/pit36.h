#pragma once

#include "forms/common/formmodel.h"
#include "forms/common/months.h"

#include <utility>

// The table of positions of PIT-36 (2007).
const FormDef &Pit36Def();

// The wording of the form, as the editor and the printed pages show it.
// The four filing methods of position 6.
extern const char *const kPit36FilingMethods[4];
// The form's head notes: the legal basis, who files, when and where.
extern const std::pair<const char *, const char *> kPit36Basis[4];
// The title of a part by its letter ("A", "B.1", "D.3", "N.2", "R"); empty
// for a letter the form lacks.
const char *Pit36Section(const char *letter);
// The questions of part C, positions 35 to 38 (the spouse's 35a to 38a).
extern const char *const kPit36PartC[4];
// The income tables of part D: the headings of the columns a to f, and the
// sources that name the rows 1 to 8, the totals last; the line of the exempt
// income 54 (97) under row 3.
extern const char *const kPit36IncomeColumns[6];
extern const char *const kPit36Sources[9];
extern const char *const kPit36Exempt;
// The wording of a line of parts D.3 to K by its first position (127, 129,
// 131, … 200); empty for any other position.
const char *Pit36LineText(int first);
// The parts of lines D.3 to K as the form's pages 3 and 4 hold them, the
// editor's pages as much as the printed ones: each part's letter and the
// first positions of its lines. Part G runs on from page 3 to page 4.
struct Pit36LinePart {
    const char *letter;
    std::vector<int> lines;
    bool continued = false; // the part runs on from the page before
};
const std::vector<Pit36LinePart> &Pit36LineParts(int page);
// The part's title, with "(ciąg dalszy)" where it runs on.
QString Pit36PartTitle(const Pit36LinePart &part);
// Whether the line of `first` holds the taxpayer's amount and the spouse's
// (first + 1) rather than one amount across both columns.
bool Pit36PairLine(int first);
// The counts of part O by the attachment's symbol, 297 first.
extern const char *const kPit36Attachments[9];

// PIT-36: the return of income taxed by the scale that is not only collected
// by a payer (business, special agricultural production, rent, foreign
// income), of the taxpayer alone, jointly with the spouse or as a single
// parent. It takes the business rows from PIT/B or PIT/Z, the minors' income
// from PIT/M, the deductions of PIT/O and PIT/D, the foreign income of PIT/ZG
// and the loss of relief, each through the attachment's own model or table.
//
// The revenue and costs of rows 1 and 5 to 8 are the entered part (stored)
// plus the foreign part (from PIT/ZG); the limited inputs 135, 136, 170, 171,
// 191 and 192 keep the value as entered beside the limited one.
class TPit36 : public TFormModel {
  public:
    explicit TPit36(TDM *dm = nullptr, std::shared_ptr<TQueryCache> queries = nullptr);

    // The text naming the sources of the losses of 133 and 134 (column
    // "Straty"). It has no number on the form; it is kept at a number the
    // form leaves unused.
    static constexpr int kStraty = 3;

    bool Load(int podatId);
    void Calculate() override;
    void Clear() override;
    Money GetField(int n) const { return GetPole(n); }
    int AttachmentCount(int n) const override;

    // The purpose: box 1 filing, box 2 correction; exactly one is set.
    void SetCel(int box, bool flag) { SetBox(8, box, flag); }
    bool IsCorrection() const { return !GetBox(8, 1); }
    // Years 39 and 40: 0 or above 2000.
    void SetRok(int n, int year);
    int Rok(int n) const;
    // The counts 306 and 307.
    void SetLiczba(int n, int count);
    int Liczba(int n) const;
    // The loss of relief of the taxpayer (149) or the spouse (150): business
    // and special agricultural production amounts.
    void SetUtrataGosp(int n, Money value);
    void SetUtrataRol(int n, Money value);
    Money UtrataGosp(int n) const;
    Money UtrataRol(int n) const;
    // The entered part and the foreign part of a revenue or cost position of
    // rows 1 and 5 to 8 (the foreign part 0 for any other position).
    Money ForeignPart(int n) const;
    static bool HasForeignPart(int n);
    // Whether the person (0 taxpayer, 1 spouse) has these attachments.
    bool HasPitB(int person) const { return pitB_[person] > 0; }
    bool HasPitZ(int person) const { return pitZ_[person]; }
    bool HasPitZG(int person) const { return pitZG_[person] > 0; }
    bool HasPitM(int person) const { return pitM_[person]; }
    bool PitDAttached() const { return pitD_; }

    // The most that 135 (person 0) or 136 (person 1) may be.
    Money ContributionLimit(int person) const;
    // 141, 144 and 174 are entered by hand only when filing individually
    // without PIT/D; otherwise PIT/D gives them.
    bool HousingWithoutPitD() const { return FilingKind() == 0 && !pitD_; }
    bool HasHousingAmounts() const;
    bool OppUsed() const;
    // One per cent of the tax due, cut to tens of grosze.
    Money LimitOPP() const;
    static bool IsSpousePosition(int n);
    // "PIT-36 - Jan Kowalski"
    QString Caption() const;

  protected:
    void TaxpayerRead(const TaxpayerRow &row) override;
    void ClearDefaults() override { SetCel(1, true); }
    bool SpouseChecked() const override { return FilingKind() == 1; }
    bool SpouseNipChecked() const override { return IsJoint(); }
    void ReadAmount(int n, Money value, bool isNull) override;
    bool WritesColumn(int n) const override;
    bool AcceptsNow(int n) const override;
    Money Adjusted(int n, Money value) const override;
    bool DrukCustom(int n) const override;
    void CheckForm() override;
    int TaxpayerCounterpart(int n) const override;
    void SpouseTakesTaxpayerPlace() override;
    void TakeAttachmentsAsJoint() override { TakePitO(true); }
    void KeepPersonsPart(int person) override;

  private:
    friend struct Pit36Attachments;
    void TakeAttachments();
    void TakePitO(bool asJoint);
    void TakeBusiness(int person);
    void TakeForeign(int person);

    // the steps of Calculate
    void ForeignParts();
    void IncomeRow(int revenue, int costs, int income, int loss);
    void Incomes(int person);
    void IncomeAfterDeductions();
    void LossOfRelief(int person);
    void TaxBase();
    void Tax();
    void ForeignProgression();
    void TaxAfterDeductions();
    void Settlement();

    // the form's checks
    void CheckIncomeRows(std::initializer_list<std::initializer_list<int>> rows);
    void CheckHousing();
    void CheckOpp();
    bool RowFilled(int person, int row) const;
    bool AnyRowFilled(int person) const;

    int pitB_[2] = {};
    bool pitZ_[2] = {};
    int pitZG_[2] = {};
    bool pitM_[2] = {};
    int pitO_ = 0;
    bool pitD_ = false;
    int counts_[9] = {}; // 297 to 305
    // the foreign parts of rows 1 and 5 to 8, by position
    Money foreign_[120] = {};
    // from the attachments: PIT/O (income, tax) and loss of relief (business,
    // special production), each of the taxpayer [0] and the spouse [1]
    Money pitOIncome_[2], pitOTax_[2], utrataGosp_[2], utrataRol_[2];
    // the spouse's shares of PIT/D's housing reliefs (141, 144, 174 of her own return)
    Money pitDSpouse_[3];
};
