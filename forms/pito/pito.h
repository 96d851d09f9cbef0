#pragma once

#include "forms/common/formmodel.h"

// The table of positions of PIT/O (2007).
const FormDef &PitODef();

// PIT/O: the deductions from income and from tax of the taxpayer and, when
// the main return is filed jointly, of the spouse. A taxpayer may have several
// numbered attachments; parts B and C belong to attachment number 1 only.
// The limits are shown as red hints and findings but not applied: the returns
// limit the totals (28, 29, 40, 41) against their income and tax.
class TPitO : public TFormModel {
  public:
    explicit TPitO(TDM *dm = nullptr, std::shared_ptr<TQueryCache> queries = nullptr);

    // Loads attachment number nrZal; false when the taxpayer is missing.
    // asJoint: as if the couple filed PIT-36 or PIT-37 jointly, the spouse's
    // column kept (for comparing the ways of filing).
    bool Load(int podatId, int nrZal, bool asJoint = false);
    void Calculate() override;
    void Clear() override;

    // The number of children of the child relief (0 to 99; anything else is ignored).
    void SetLiczbaDzieci(int count);
    int LiczbaDzieci() const;
    // Filed jointly: the main return is PIT-36 or PIT-37 filed with the spouse.
    bool Wspolnie() const { return wspolnie_; }
    // The main return: 36, 37, or 28 for anything else.
    int MainReturn() const { return mainReturn_; }
    bool SpouseCounts() const override { return wspolnie_; }
    // "PIT/O [1] - Jan Kowalski"
    QString Caption() const;
    // The child relief limit: 1 145.08 per child.
    Money ChildLimit() const;

    static constexpr int kInternetLimitZl = 760;

  protected:
    void TaxpayerRead(const TaxpayerRow &row) override;
    bool HasSpousePart() const override { return wspolnie_; }
    bool SpouseChecked() const override { return wspolnie_; }
    QVariantList RowKey() const override { return {podatId_, nrZal_}; }
    void CheckForm() override;

  private:
    void InternetHint(int n);
    void ChildReliefHints();
    void CheckInternet();
    void CheckOtherRelief(int kind, int taxpayer, int spouse);
    void CheckChildRelief();
    void CheckDonee(int first, int amount, int spouseAmount);

    bool wspolnie_ = true;
    int mainReturn_ = 28;
};
