#pragma once

#include "forms/common/formmodel.h"

#include <array>
#include <optional>

// The table of positions of PIT-36L (2007).
const FormDef &Pit36LDef();

// The title of a part of the form by its letter ("A" to "R"): C the additional
// information (20 to 22), D the income (23 to 32), E the deductions (33 to
// 35), F the loss of relief (36 to 41), G the tax (42 to 44), H the tax due
// and the advances (45 to 54), I the advances paid and the other taxes (55 to
// 62), J the amount to pay and the overpayment (63, 64), K to M the months
// (65 to 100), N the attachments (101 to 106), O the other information (107),
// P the public-benefit organisation (108 to 110), Q the signatures (111, 112),
// R the office's notes; empty for a letter the form lacks.
const char *Pit36LSection(const char *letter);
// The wording of a line of parts E to J (33 to 64); empty for any other.
const char *Pit36LLine(int n);
// The heads of the columns of part D, 0 the sources to 5 the advances due, and
// its rows, 0 the business and 1 special agricultural production.
const char *Pit36LIncomeHead(int column);
const char *Pit36LIncomeRow(int row);

// PIT-36L: the return of business income (and of special agricultural
// production) taxed at the flat 19 % of art.30c. Always one person: the
// spouse's data is neither read nor written.
//
// The business row (23 to 26) is not entered: it comes from the taxpayer's
// PIT/Z totals when PIT/Z is attached and its row exists, otherwise from the
// revenue and cost shares of PIT/B plus the foreign revenue and costs of
// PIT/ZG. The contributions 34 and 48 keep the value as entered, which is
// stored; the form uses it cut to its limit. The loss of relief comes from
// the taxpayer's Utrata row and is not saved with the return.
class TPit36L : public TFormModel {
  public:
    explicit TPit36L(TDM *dm = nullptr, std::shared_ptr<TQueryCache> queries = nullptr);

    // The text naming the sources of the losses of 33 (column "Straty"). It
    // has no number on the form; it is kept at a number the form leaves unused.
    static constexpr int kStraty = 3;

    bool Load(int podatId);
    void Calculate() override;
    void Clear() override;
    int AttachmentCount(int n) const override;
    bool SpouseCounts() const override { return false; }

    // The purpose: box 1 filing, box 2 correction; exactly one is set.
    void SetCel(int box, bool flag) { SetBox(6, box, flag); }
    bool GetCel(int box) const { return GetBox(6, box); }
    // The boxes 20 (transfer-pricing documentation) and 21 (the art.44
    // ust.7a exemption used in an earlier year).
    void SetFlag(int n, bool flag) { SetBox(n, 1, flag); }
    bool Flag(int n) const { return GetBox(n, 1); }
    // The year of that exemption (22); a negative year is ignored.
    void SetRok(int year);
    int Rok() const;
    // The counts 105 and 106, 0 to 99; anything else is ignored.
    void SetLiczba(int n, int count);
    int Liczba(int n) const;
    // The loss of relief: kind 1 business, kind 2 special agricultural production.
    void SetUtrata(int kind, Money amount);
    Money Gosp() const { return gosp_; }
    Money Rol() const { return rol_; }

    bool PitZAttached() const { return pitZ_; }
    bool PitZGAttached() const { return pitZG_ > 0; }
    // The PIT/B shares and the PIT/ZG sums behind 23, 24 and 46.
    Money PitBRevenue() const { return pitBRevenue_; }
    Money PitBCosts() const { return pitBCosts_; }
    Money ForeignRevenue() const { return foreignRevenue_; }
    Money ForeignCosts() const { return foreignCosts_; }
    Money ForeignTax() const { return foreignTax_; }
    // The most that 34 may be: the income after the past losses.
    Money Limit34() const;
    // Whether the public-benefit organisation part is filled in.
    bool OppRequested() const;
    // One per cent of the tax due (51), cut to tens of grosze.
    Money LimitOPP() const;
    // "PIT-36L - Jan Kowalski"
    QString Caption() const;

  protected:
    void TaxpayerRead(const TaxpayerRow &row) override;
    void ClearDefaults() override { SetCel(1, true); }
    bool HasSpousePart() const override { return false; }
    bool SpouseChecked() const override { return false; }
    void ReadAmount(int n, Money value, bool isNull) override;
    void FieldSet(int n) override;
    bool DrukCustom(int n) const override;
    void CheckForm() override;

  private:
    void TakeAttachments();
    void TakeForeign();

    // the steps of Calculate
    void Business();
    void SpecialProduction();
    void Contributions();
    void LossOfRelief();
    void Tax();
    void TaxAfterDeductions();
    void Settlement();
    void OppHint();
    bool LossesExceedIncome() const;

    int pitB_ = 0;
    bool pitZ_ = false;
    int pitZG_ = 0;
    int nip_ = 0; // NIP-1 and NIP-3
    Money pitBRevenue_, pitBCosts_;
    Money foreignRevenue_, foreignCosts_, foreignTax_;
    // PIT/Z positions 33 to 36, when its row exists
    std::optional<std::array<Money, 4>> pitZTotals_;
    Money gosp_, rol_;
    // A month of parts K to M was just set: nothing depends on it, so the
    // Calculate that SetField runs next is skipped.
    bool monthSet_ = false;
};
