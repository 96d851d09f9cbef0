#pragma once

#include "forms/common/personform.h"

#include <vector>

// An identification application or update (NIP-1, NIP-3) of one person: the
// purpose and tax offices (1 to 7), the PESEL with its live hints against the
// birth date and the sex (8, 14, 16), the foreign ids, the addresses and the
// personal account (53 to 57). It computes nothing. NIP, names, birth date
// and residence address are the taxpayer row's, read on Load and written
// back on Save.
class TIdentificationForm : public TPersonForm {
  public:
    // `digitNips`: the positions that hold a NIP as ten bare digits;
    // `postalCodes`: the postal codes of the addresses, the residence's (35)
    // among them.
    TIdentificationForm(const FormDef &def, TDM *dm, std::shared_ptr<TQueryCache> queries,
                        std::vector<int> digitNips, std::vector<int> postalCodes);

    void Calculate() override {}

    // Position 1 (the person's NIP as typed) or a ten-digit NIP position.
    void SetNip(int n, const QString &text);
    // Whether n holds a NIP as ten bare digits (an office's, a representative's).
    bool IsDigitNip(int n) const;
    void SetPesel(const QString &pesel);
    void SetBirthDate(const QDate &date);
    // Box 1 "kobieta" or 2 "mężczyzna" of 16; never both.
    void SetSex(int box, bool flag);
    // Box 1 (identification) or 2 (update) of 4; box 1 "nie" or 2 "tak" of 6.
    void SetPurpose(int box, bool flag);
    void SetOfficeChange(int box, bool flag);
    // The hints of the PESEL (8) and the birth date (14).
    void UpdatePeselHints();
    // Whether n is the postal code of an address (99-999).
    bool IsPostalCode(int n) const;

    const QString &Nip() const { return Osoba(kRolePodatnik).NIP; }
    const QString &Pesel() const { return Text(8); }
    QDate BirthDate() const { return Osoba(kRolePodatnik).DataUr; }
    // "NIP-1 - Jan Kowalski"
    QString Caption() const;

  protected:
    // Load steps after the form's row: the person's PESEL is the register's
    // (the form's own while the register has none), as the NIP and the names
    // are; a postal code kept as five digits takes its dash (00950 is 00-950),
    // as its comb on the form has it.
    void TakeRegisterPesel();
    void NormalizePostalCodes();
    // A box of an exclusive group: a true flag clears the others, a false
    // one only its own box.
    void SetGroupBox(int n, int box, bool flag);
    void RefreshDigitNipHints();
    // Stores an account number; its hint is red while `tested` and invalid.
    void SetAccountText(int n, const QString &text, bool tested);
    // Whether the PESEL's sex contradicts the boxes of 16.
    bool PeselSexDiffers() const;

    // Pieces of Check, each in the order of the form.
    void Require(int n, bool missing, const char *text);
    // 1 (with the form's own texts), 4, 5, 6 and 7.
    void CheckPurpose(const char *nipMissing, const char *nipInvalid);
    void CheckPesel();
    // 14 to 20.
    void CheckBirthAndDocuments();
    // 22 to 25, 26 and the residence 27 to 35.
    void CheckForeignIdsAndResidence();
    // An address of the residence's pattern from `first` (country to postal
    // code, or to the town without `postalCode`), when it applies.
    void CheckAddress(int first, bool applies, bool postalCode = true);
    // Whether an account from its bank's country (and its resignation box,
    // 0 none) is started.
    bool AccountStarted(int country, int resignation) const;
    // The bank, holder and number after `country`, when `applies`.
    void CheckAccount(int country, bool applies);

  private:
    void CheckForeignId(int country, int number);

    std::vector<int> digitNips_;
    std::vector<int> postalCodes_;
};
