#include "forms/common/identitycheck.h"

#include "app/dm.h"
#include "app/globals.h"
#include "forms/common/identity.h"
#include "forms/common/positions.h"
#include "forms/common/querycache.h"
#include "taxpayers/numweryf.h"

namespace {

// The texts that name the person.
struct PersonTexts {
    const char *nipMissing;
    const char *nipInvalid;
    const char *surnameMissing;
    const char *firstNameMissing;
    const char *birthMissing;
};

constexpr PersonTexts kTaxpayerTexts = {
    "NIP podatnika nie podany", "Nieprawidłowy NIP podatnika", "Nazwisko podatnika nie podane",
    "Imię podatnika nie podane", "Data urodzenia podatnika nie podana"};
constexpr PersonTexts kSpouseTexts = {"NIP małżonka nie podany", "Nieprawidłowy NIP małżonka",
                                      "Nazwisko małżonka nie podane", "Imię małżonka nie podane",
                                      "Data urodzenia małżonka nie podana"};
constexpr PersonTexts kShortTexts = {"NIP nie podany", "Nieprawidłowy NIP", "Nazwisko nie podane",
                                     "Imię nie podane", "Data urodzenia nie podana"};

// The address fields with the text for an empty one.
struct AddressRow {
    IdField field;
    const char *missing;
};
constexpr AddressRow kAddressRows[] = {
    {IdField::Powiat, "Nazwa powiatu nie podana"},      {IdField::Gmina, "Nazwa gminy nie podana"},
    {IdField::Ulica, "Nazwa ulicy nie podana"},         {IdField::Posesja, "Numer domu nie podany"},
    {IdField::Miasto, "Nazwa miejscowości nie podana"},
};

class Catalogue {
  public:
    Catalogue(TDM &dm, TQueryCache &names, const TIdentity &id, const FormDef &def)
        : dm_(dm), names_(names), id_(id), def_(def), options_(def.Options().identity) {}

    void Run(bool spouse, bool spouseNip) {
        NipRows(spouse || spouseNip);
        Add(Pos(kRolePodatnik, IdField::Urzad), id_.Urzad().isEmpty(),
            "Nazwa urzędu skarbowego nie podana");
        PersonRows(kRolePodatnik);
        AddressRows(kRolePodatnik);
        if (!spouse)
            return;
        PersonRows(kRoleMalzonek);
        AddressRows(kRoleMalzonek);
    }

  private:
    int Pos(int role, IdField f) const { return def_.IdentityPosition(role, f); }
    const PersonTexts &Texts(int role) const {
        if (options_.shortTexts)
            return kShortTexts;
        return role == kRoleMalzonek ? kSpouseTexts : kTaxpayerTexts;
    }
    bool Empty(const QString &text) const {
        return options_.trimmed ? text.trimmed().isEmpty() : text.isEmpty();
    }
    QString Value(const QString &text) const { return options_.trimmed ? text.trimmed() : text; }
    void Add(int position, bool condition, const char *text) {
        if (position > 0 && condition)
            dm_.AddError({position, QString::fromUtf8(text)});
    }

    void NipRows(bool spouse) {
        const QString &nip = id_.Osoba(kRolePodatnik).NIP;
        Nip(kRolePodatnik);
        if (!spouse)
            return;
        const bool same = !IsBlankId(nip) && nip == id_.Osoba(kRoleMalzonek).NIP;
        Add(Pos(kRolePodatnik, IdField::NIP), same, "NIP podatnika i małżonka jest taki sam");
        if (options_.sameNipAtBoth)
            Add(Pos(kRoleMalzonek, IdField::NIP), same, "NIP podatnika i małżonka jest taki sam");
        Nip(kRoleMalzonek);
    }

    void Nip(int role) {
        const QString &nip = id_.Osoba(role).NIP;
        const int pos = Pos(role, IdField::NIP);
        Add(pos, IsBlankId(nip), Texts(role).nipMissing);
        Add(pos, !IsBlankId(nip) && !IsValidNip(nip), Texts(role).nipInvalid);
    }

    void PersonRows(int role) {
        const TOsoba &o = id_.Osoba(role);
        Add(Pos(role, IdField::Nazwisko), Empty(o.Nazwisko), Texts(role).surnameMissing);
        Add(Pos(role, IdField::Imie), Empty(o.Imie), Texts(role).firstNameMissing);
        if (role == kRolePodatnik)
            FirstNameRows();
        BirthDateRows(role);
        PeselRows(role);
    }

    void FirstNameRows() {
        const int pos = Pos(kRolePodatnik, IdField::Imie);
        const QString name = Value(id_.Osoba(kRolePodatnik).Imie);
        const QString spouseName = Value(id_.Osoba(kRoleMalzonek).Imie);
        Add(pos, !name.isEmpty() && name == spouseName,
            "Imię podatnika i małżonka jest takie samo");
        if (pos == 0 || name.trimmed().isEmpty() || spouseName.trimmed().isEmpty())
            return;
        const char *sameSex = "Imię podatnika i małżonka określają tę samą płeć";
        Add(pos, names_.IsFirstName(name, "K") && names_.IsFirstName(spouseName, "K"), sameSex);
        Add(pos, names_.IsFirstName(name, "M") && names_.IsFirstName(spouseName, "M"), sameSex);
    }

    void BirthDateRows(int role) {
        const QDate &date = id_.Osoba(role).DataUr;
        const int pos = Pos(role, IdField::DataUr);
        Add(pos, !date.isValid(), Texts(role).birthMissing);
        const bool asked = role == kRolePodatnik || options_.spouseBirthQuestion;
        if (pos > 0 && asked && UnderSixteen(date))
            dm_.AddError({pos, "Data urodzenia [" + date.toString("dd-MM-yyyy") + "] poprawna?"});
    }

    void PeselRows(int role) {
        const TOsoba &o = id_.Osoba(role);
        const int pos = Pos(role, IdField::Pesel);
        if (options_.pesel == PeselCheck::None)
            return;
        Add(pos, IsBlankId(o.Pesel), "PESEL nie podany");
        Add(pos, !IsBlankId(o.Pesel) && !IsValidPesel(o.Pesel), "Nieprawidłowy PESEL");
        if (options_.pesel == PeselCheck::Number)
            return;
        const bool mismatch = !IsBlankId(o.Pesel) && IsValidPesel(o.Pesel) && o.DataUr.isValid() &&
                              PeselBirthDate(o.Pesel) != o.DataUr;
        Add(Pos(role, IdField::DataUr), mismatch, "Niezgodność PESEL - data urodzenia");
        Add(pos, mismatch, "Niezgodność PESEL - data urodzenia");
    }

    void AddressRows(int role) {
        const TOsoba &o = id_.Osoba(role);
        const int wojew = Pos(role, IdField::Wojew);
        Add(wojew, Empty(o.Wojew), "Nazwa województwa nie podana");
        Add(wojew, !Empty(o.Wojew) && !IsVoivodeship(o.Wojew), "Nieprawidłowa nazwa województwa");
        for (const AddressRow &row : kAddressRows)
            Add(Pos(role, row.field), Empty(o.Text(row.field)), row.missing);
        const int kod = Pos(role, IdField::KodPoczt);
        Add(kod, Empty(o.KodPoczt), "Kod pocztowy nie podany");
        Add(kod, !Empty(o.KodPoczt) && !IsPostalCodeOrEmpty(o.KodPoczt),
            "Nieprawidłowy numer kod pocztowego");
    }

    TDM &dm_;
    TQueryCache &names_;
    const TIdentity &id_;
    const FormDef &def_;
    const IdentityOptions &options_;
};

} // namespace

void CheckIdentity(TDM &dm, TQueryCache &names, const TIdentity &id, const FormDef &def,
                   bool spouse, bool spouseNip) {
    Catalogue(dm, names, id, def).Run(spouse, spouseNip);
}
