#include "forms/common/identity.h"

#include "app/dm.h"
#include "taxpayers/numweryf.h"

namespace {

const char *const kColumns[kIdFieldCount] = {
    "",      "NIP",   "Nazwisko", "Imie",  "DataUr", "Pesel",    "Kraj",   "Wojew",   "Powiat",
    "Gmina", "Ulica", "Posesja",  "Lokal", "Miasto", "KodPoczt", "Poczta", "UrzadId",
};

void SetRed(FieldHint &hint, const QString &text) {
    hint = {kHintRed, text, true};
}

bool Blank(const QString &text) {
    return text.trimmed().isEmpty();
}

} // namespace

QString TOsoba::Text(IdField f) const {
    if (f == IdField::DataUr)
        return DataUr.isValid() ? DataUr.toString(Qt::ISODate) : QString();
    QString *field = const_cast<TOsoba *>(this)->TextField(f);
    return field ? *field : QString();
}

QString *TOsoba::TextField(IdField f) {
    switch (f) {
    case IdField::NIP:
        return &NIP;
    case IdField::Nazwisko:
        return &Nazwisko;
    case IdField::Imie:
        return &Imie;
    case IdField::Pesel:
        return &Pesel;
    case IdField::Kraj:
        return &Kraj;
    case IdField::Wojew:
        return &Wojew;
    case IdField::Powiat:
        return &Powiat;
    case IdField::Gmina:
        return &Gmina;
    case IdField::Ulica:
        return &Ulica;
    case IdField::Posesja:
        return &Posesja;
    case IdField::Lokal:
        return &Lokal;
    case IdField::Miasto:
        return &Miasto;
    case IdField::KodPoczt:
        return &KodPoczt;
    case IdField::Poczta:
        return &Poczta;
    default:
        return nullptr;
    }
}

QString PodatnikColumn(IdField f, int role) {
    const QString name = QString::fromLatin1(kColumns[static_cast<int>(f)]);
    return role == kRoleMalzonek && f != IdField::Urzad ? "M" + name : name;
}

TIdentity::TIdentity(TDM &dm) : dm_(dm), podzial_(dm) {}

void TIdentity::ClearIdentity() {
    osoby_[0] = TOsoba();
    osoby_[1] = TOsoba();
    urzad_.clear();
}

void TIdentity::SetNIP(int role, const QString &nip) {
    Osoba(role).NIP = nip;
    RefreshNipHints();
}

void TIdentity::RefreshNipHints() {
    for (TOsoba &o : osoby_) {
        ResetFieldHint(o.HintNIP);
        if (!IsValidNip(o.NIP))
            SetRed(o.HintNIP, QString::fromUtf8("Nieprawidłowy NIP"));
    }
    TOsoba &p = osoby_[0];
    TOsoba &m = osoby_[1];
    if (!IsBlankId(p.NIP) && p.NIP == m.NIP) {
        const QString same = QString::fromUtf8("NIP podatnika i małżonka jest taki sam");
        SetRed(p.HintNIP, same);
        SetRed(m.HintNIP, same);
    }
}

void TIdentity::SetPesel(int role, const QString &pesel) {
    Osoba(role).Pesel = pesel;
    RefreshPeselHints();
}

void TIdentity::SetDataUr(int role, const QDate &date) {
    Osoba(role).DataUr = date;
    RefreshPeselHints();
}

// The PESEL hint of one person, and the birth-date hint beside it.
void TIdentity::RefreshPeselHint(TOsoba &o) {
    ResetFieldHint(o.HintPesel);
    ResetFieldHint(o.HintDataUr);
    if (!IsValidPesel(o.Pesel)) {
        SetRed(o.HintPesel, QString::fromUtf8("Nieprawidłowy PESEL"));
    } else if (!IsBlankId(o.Pesel) && o.DataUr.isValid() && PeselBirthDate(o.Pesel) != o.DataUr) {
        SetRed(o.HintPesel, QString::fromUtf8("Niezgodność data urodzenia - PESEL"));
        o.HintDataUr = o.HintPesel;
    }
}

void TIdentity::RefreshPeselHints() {
    TOsoba &p = osoby_[0];
    TOsoba &m = osoby_[1];
    RefreshPeselHint(p);
    ResetFieldHint(m.HintPesel);
    ResetFieldHint(m.HintDataUr);
    if (SpouseCounts()) {
        RefreshPeselHint(m);
        if (!IsBlankId(p.Pesel) && p.Pesel == m.Pesel) {
            const QString same = QString::fromUtf8("PESEL podatnika i małżonka jest taki sam");
            SetRed(p.HintPesel, same);
            SetRed(m.HintPesel, same);
        }
    }
    if (rules_.birthHintCopiesPesel) {
        p.HintDataUr = p.HintPesel;
        m.HintDataUr = m.HintPesel;
    }
}

void TIdentity::SetWojew(int role, const QString &wojew) {
    TOsoba &o = Osoba(role);
    o.Wojew = wojew;
    ResetFieldHint(o.HintWojew);
    if (rules_.addressHints && !Blank(wojew) && !IsVoivodeship(wojew))
        SetRed(o.HintWojew, QString::fromUtf8("Nieprawidłowa nazwa województwa"));
}

void TIdentity::SetPowiat(int role, const QString &powiat) {
    TOsoba &o = Osoba(role);
    if (powiat == o.Powiat)
        return;
    o.Powiat = powiat;
    if (!rules_.addressCompletion || Blank(powiat) || !Blank(o.Wojew))
        return;
    if (podzial_.ByPowiat(powiat))
        SetWojew(role, podzial_.Wojew);
}

void TIdentity::SetGmina(int role, const QString &gmina) {
    TOsoba &o = Osoba(role);
    if (gmina == o.Gmina)
        return;
    o.Gmina = gmina;
    if (!rules_.addressCompletion || Blank(gmina) || !Blank(o.Wojew) || !Blank(o.Powiat))
        return;
    if (!podzial_.ByGmina(gmina))
        return;
    o.Powiat = podzial_.Powiat;
    SetWojew(role, podzial_.Wojew);
}

void TIdentity::SetMiasto(int role, const QString &miasto) {
    TOsoba &o = Osoba(role);
    if (miasto == o.Miasto)
        return;
    o.Miasto = miasto;
    if (!rules_.addressCompletion || Blank(miasto) || !Blank(o.Wojew) || !Blank(o.Powiat) ||
        !Blank(o.Gmina))
        return;
    if (!podzial_.ByMiasto(miasto))
        return;
    o.Gmina = podzial_.Gmina;
    o.Powiat = podzial_.Powiat;
    SetWojew(role, podzial_.Wojew);
}

void TIdentity::SetKodPoczt(int role, const QString &kod) {
    TOsoba &o = Osoba(role);
    const QString normalized = rules_.addressHints ? NormalizePostalCode(kod) : kod;
    if (normalized == o.KodPoczt)
        return;
    o.KodPoczt = normalized;
    ResetFieldHint(o.HintKodPoczt);
    if (rules_.addressHints && !IsPostalCodeOrEmpty(normalized))
        SetRed(o.HintKodPoczt, QString::fromUtf8("Nieprawidłowy numer kodu pocztowego"));
    if (rules_.addressCompletion && !Blank(normalized))
        CompleteFromPodzial(role);
}

// A postal code fills the whole address above it when the rest is empty.
void TIdentity::CompleteFromPodzial(int role) {
    TOsoba &o = Osoba(role);
    if (!Blank(o.Wojew) || !Blank(o.Powiat) || !Blank(o.Gmina) || !Blank(o.Miasto) ||
        !Blank(o.Poczta))
        return;
    if (!podzial_.ByKodPoczt(o.KodPoczt))
        return;
    o.Powiat = podzial_.Powiat;
    o.Gmina = podzial_.Gmina;
    o.Miasto = podzial_.Miasto;
    o.Poczta = podzial_.Poczta;
    SetWojew(role, podzial_.Wojew);
}

void TIdentity::SetUrzad(const QString &name) {
    urzad_ = name.trimmed();
}

int TIdentity::UrzadIdByName() const {
    if (!dm_.OpenTable("Urzedy"))
        return 0;
    // The register keeps names as typed, the model keeps them trimmed.
    return dm_
        .Scalar("SELECT UrzadId FROM Urzedy WHERE trim(Nazwa, ' ' || char(9, 10, 13))=? "
                "ORDER BY UrzadId LIMIT 1",
                {urzad_})
        .toInt();
}

void TIdentity::SetIdentityField(int role, IdField f, const QString &text) {
    switch (f) {
    case IdField::NIP:
        return SetNIP(role, text);
    case IdField::Pesel:
        return SetPesel(role, text);
    case IdField::DataUr:
        return SetDataUr(role, QDate::fromString(text, Qt::ISODate));
    case IdField::Wojew:
        return SetWojew(role, text);
    case IdField::Powiat:
        return SetPowiat(role, text);
    case IdField::Gmina:
        return SetGmina(role, text);
    case IdField::Miasto:
        return SetMiasto(role, text);
    case IdField::KodPoczt:
        return SetKodPoczt(role, text);
    case IdField::Urzad:
        return SetUrzad(text);
    default:
        if (QString *field = Osoba(role).TextField(f))
            *field = text;
    }
}

const FieldHint &TIdentity::IdentityHint(int role, IdField f) const {
    static const FieldHint none;
    const TOsoba &o = Osoba(role);
    switch (f) {
    case IdField::NIP:
        return o.HintNIP;
    case IdField::DataUr:
        return o.HintDataUr;
    case IdField::Pesel:
        return o.HintPesel;
    case IdField::Wojew:
        return o.HintWojew;
    case IdField::KodPoczt:
        return o.HintKodPoczt;
    default:
        return none;
    }
}
