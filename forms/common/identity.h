#pragma once

#include "app/globals.h"
#include "forms/common/positions.h"
#include "taxpayers/podzial.h"

#include <QDate>
#include <QString>

class TDM;

// Roles of the identity setters.
enum Role : int { kRolePodatnik = 1, kRoleMalzonek = 2 };

// The identity of one person as the taxpayer row holds it, with the live
// hints of the fields that the setters check.
struct TOsoba {
    QString NIP, Nazwisko, Imie;
    QDate DataUr; // null when not given
    QString Pesel, Kraj, Wojew, Powiat, Gmina, Ulica, Posesja, Lokal, Miasto, KodPoczt, Poczta;
    FieldHint HintNIP, HintDataUr, HintPesel, HintWojew, HintKodPoczt;

    // The text of a field (a birth date as yyyy-MM-dd, empty when not given).
    QString Text(IdField f) const;
    // The plain text field, nullptr for DataUr, Urzad and None.
    QString *TextField(IdField f);
};

// The taxpayer table's column of a field: "NIP", or "MNIP" for the spouse.
QString PodatnikColumn(IdField f, int role);

// What the setters do beyond storing the value.
struct IdentityRules {
    bool addressHints = true;         // voivodeship and postal-code hints; postal code normalised
    bool addressCompletion = true;    // empty higher address levels filled from the register
    bool birthHintCopiesPesel = true; // else the birth date shows only the PESEL mismatch
};

// The identity part of every form model: both persons, the tax office, the
// setters with their hints and the address completion.
class TIdentity {
  public:
    explicit TIdentity(TDM &dm);
    virtual ~TIdentity() = default;
    TIdentity(const TIdentity &) = delete;
    TIdentity &operator=(const TIdentity &) = delete;

    // role 1 the taxpayer, 2 the spouse (anything else counts as the taxpayer)
    TOsoba &Osoba(int role) { return osoby_[role == kRoleMalzonek ? 1 : 0]; }
    const TOsoba &Osoba(int role) const { return osoby_[role == kRoleMalzonek ? 1 : 0]; }
    const QString &Urzad() const { return urzad_; }

    void SetNIP(int role, const QString &nip);
    void SetPesel(int role, const QString &pesel);
    void SetDataUr(int role, const QDate &date);
    void SetWojew(int role, const QString &wojew);
    void SetPowiat(int role, const QString &powiat);
    void SetGmina(int role, const QString &gmina);
    void SetMiasto(int role, const QString &miasto);
    void SetKodPoczt(int role, const QString &kod);
    void SetUrzad(const QString &name);
    // The UrzadId of the office named as stored, 0 when the register has none.
    int UrzadIdByName() const;

    // Any field through its setter where it has one; a date as yyyy-MM-dd.
    void SetIdentityField(int role, IdField f, const QString &text);
    const FieldHint &IdentityHint(int role, IdField f) const;

    // Whether the spouse's fields count (hints, checks, amounts, printing).
    virtual bool SpouseCounts() const = 0;

  protected:
    void ClearIdentity();
    TDM &dm_;
    IdentityRules rules_;

  private:
    void RefreshNipHints();
    void RefreshPeselHints();
    void RefreshPeselHint(TOsoba &o);
    void CompleteFromPodzial(int role);

    TOsoba osoby_[2];
    QString urzad_;
    TPodzial podzial_;
};
