#pragma once

#include "forms/common/identificationform.h"

// The table of positions of NIP-3.
const FormDef &Nip3Def();

// NIP-3: the identification application or update of a person without a
// business of his or her own, one per person (the taxpayer or the spouse).
// It computes nothing; it keeps live hints on the identifiers and checks the
// form. NIP, names, birth date and residence address are the taxpayer row's
// (the person's own or its M columns), read on Load and written back on Save.
class TNip3 : public TIdentificationForm {
  public:
    explicit TNip3(TDM *dm = nullptr, std::shared_ptr<TQueryCache> queries = nullptr);

    // The NIP-3 of the taxpayer (role index 0) or the spouse (1); a person
    // without a row gets the defaults of a new form. False when the taxpayer
    // is missing.
    bool Load(int podatId, int roleIndex);

    // The personal account (56); the bank's country is not considered.
    void SetAccount(const QString &text);

  protected:
    int CountIn(const TaxpayerRow &row) const override;
    void CheckForm() override;

  private:
    void NewFormDefaults();
    void CheckName(int n, const QString &name);
    void CheckParents();
};
