#pragma once

#include "forms/common/formmodel.h"

// An attachment of one person of the taxpayer row: the taxpayer's (role
// index 0, letter "P") or the spouse's (1, "M"), numbered where the person
// may file several. The form's identification is that person's own fields,
// shown, checked and written back as the form's only person.
class TPersonForm : public TFormModel {
  public:
    using TFormModel::TFormModel;

    int RoleIndex() const { return PersonIndex(); }
    const QString &RoleLetter() const;
    // The person's number of these attachments (N) as the taxpayer row has it.
    int Count() const { return count_; }
    bool SpouseCounts() const override { return false; }

  protected:
    // Locates the taxpayer and takes the person's identification; false (with
    // the warning) when the taxpayer is missing. A role index other than 1
    // is the taxpayer.
    bool BeginPersonLoad(int podatId, int roleIndex, int nrZal = 1);
    // The person's count of the form's attachments from the taxpayer row.
    virtual int CountIn(const TaxpayerRow &row) const = 0;
    bool HasSpousePart() const override { return false; }
    bool SpouseChecked() const override { return false; }
    // PodatId and Rodz, and NrZal where the form's table is numbered.
    QVariantList RowKey() const override;

  private:
    int count_ = 0;
};
