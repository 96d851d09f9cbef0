#pragma once

#include "forms/common/identificationform.h"

// The table of positions of NIP-1.
const FormDef &Nip1Def();

// NIP-1: the identification application or update of a person who runs a
// business of his or her own, one per person (the taxpayer or the spouse).
// It computes nothing; it keeps live hints on the identifiers (1, 8, 14, 56,
// 59, 66, 67, 71, 76, 80, 127) and checks the form. NIP, names, birth date
// and residence address are the taxpayer row's (the person's own or its M
// columns), read on Load and written back on Save. Texts, boxes, dates and
// the lines of 60 are read and assigned through Text, GetBox, GetDate/SetDate
// and Memo, except where a setter below is named.
class TNip1 : public TIdentificationForm {
  public:
    explicit TNip1(TDM *dm = nullptr, std::shared_ptr<TQueryCache> queries = nullptr);

    // The NIP-1 of the taxpayer (role index 0) or the spouse (1); a person
    // without a row gets an empty form. False when the taxpayer is missing.
    bool Load(int podatId, int roleIndex);

    // Position 1 as typed; 80 or 127 as ten bare digits (a grouped NIP loses
    // its separators).
    void SetNip(int n, const QString &text);
    // The REGON (59).
    void SetRegon(const QString &text);
    // An account number: 56, 66, 67, 71 or 76. Its hint judges a Polish
    // number only, unless the account has no bank country (67).
    void SetAccount(int n, const QString &text);
    // Boxes 1 and 2 of 62 exclude each other; box 3 is independent.
    void SetSpecialStatus(int box, bool flag);
    // The kind of records (78, boxes 1 to 4), who keeps them (79), the
    // reason of the other place of business (110); at most one box each.
    void SetRecordsKind(int box, bool flag);
    void SetRecordsKeeper(int box, bool flag);
    void SetAddressReason(int box, bool flag);
    // The numbers of attached NIP-B (122) and NIP-C forms (123), 0 to 99.
    int AttachedForms(int n) const;
    void SetAttachedForms(int n, int count);

  protected:
    int CountIn(const TaxpayerRow &row) const override;
    void CheckForm() override;

  private:
    void RefreshHints();
    void CheckBusiness();
    void CheckAccounts();
    void CheckRecords();
    void CheckRepresentative();
};
