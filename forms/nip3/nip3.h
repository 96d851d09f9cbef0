#pragma once

#include "forms/common/personform.h"

// The table of positions of NIP-3.
const FormDef &Nip3Def();

// NIP-3: the identification application or update of a person without a
// business of his or her own, one per person (the taxpayer or the spouse).
// It computes nothing; it keeps live hints on the identifiers and checks the
// form. NIP, names, birth date and residence address are the taxpayer row's
// (the person's own or its M columns), read on Load and written back on Save.
class TNip3 : public TPersonForm {
  public:
    explicit TNip3(TDM *dm = nullptr, std::shared_ptr<TQueryCache> queries = nullptr);

    // The NIP-3 of the taxpayer (role index 0) or the spouse (1); a person
    // without a row gets the defaults of a new form. False when the taxpayer
    // is missing.
    bool Load(int podatId, int roleIndex);
    void Calculate() override {}

    // Position 1 (the person's NIP as typed), 63 or 67 (ten bare digits).
    void SetNip(int n, const QString &text);
    void SetPesel(const QString &pesel);
    void SetBirthDate(const QDate &date);
    // Box 1 "kobieta" or 2 "mężczyzna" of 16; never both.
    void SetSex(int box, bool flag);
    // The personal account (56).
    void SetAccount(const QString &text);
    // Box 1 (identification) or 2 (update) of 4; box 1 "nie" or 2 "tak" of 6.
    void SetPurpose(int box, bool flag);
    void SetOfficeChange(int box, bool flag);
    // The hints of the PESEL (8) and the birth date (14).
    void UpdatePeselHints();

    const QString &Nip() const { return Osoba(kRolePodatnik).NIP; }
    const QString &Pesel() const { return Text(8); }
    QDate BirthDate() const { return Osoba(kRolePodatnik).DataUr; }
    // "NIP-3 - Jan Kowalski"
    QString Caption() const;

  protected:
    int CountIn(const TaxpayerRow &row) const override;
    void CheckForm() override;

  private:
    void SetGroupBox(int n, int box, bool flag);
    void NewFormDefaults();
    void RefreshDigitNipHint(int n);
    // Whether the PESEL's sex contradicts the boxes of 16.
    bool PeselSexDiffers() const;
    void CheckName(int n, const QString &name);
    void CheckParents();
    void CheckForeignId(int country, int number);
    void CheckAddress(int first, bool applies);
    void CheckAccount();
    void Require(int n, bool missing, const char *text);
};

// Whether ten bare digits (a text of 63 or 67) are a NIP: blank, or ten
// digits passing the NIP rule.
bool IsValidNipDigits(const QString &text);
