#include "forms/pitd/pitd.h"

#include "forms/common/calc.h"
#include "taxpayers/numweryf.h"

const Money TPitD::kSavingsLimit = Money::Zloty(11340);

namespace {

// A split may differ from its total by this much before the hint shows.
const Money kSplitTolerance = Money::FromRaw(10); // 0.001

QString Utf8(const char *text) {
    return QString::fromUtf8(text);
}

} // namespace

TPitD::TPitD(TDM *dm, std::shared_ptr<TQueryCache> queries)
    : TFormModel(PitDDef(), dm, std::move(queries)) {
    rules_.addressCompletion = false;
    rules_.birthHintCopiesPesel = false;
}

bool TPitD::Load(int podatId, int mainReturn) {
    loadingMainReturn_ = mainReturn == 37 || mainReturn == 36 ? mainReturn : 28;
    TReadTransaction reading(*queries_);
    if (!BeginLoad(podatId))
        return false;
    ReadFormRow();
    Calculate();
    return true;
}

void TPitD::TaxpayerRead(const TaxpayerRow &) {
    mainReturn_ = loadingMainReturn_;
    // The address is checked live only on the returns this program produces.
    rules_.addressHints = mainReturn_ != 28;
}

bool TPitD::SpousePresent() const {
    const TOsoba &m = Osoba(kRoleMalzonek);
    if (!IsBlankId(m.NIP) || !IsBlankId(m.Pesel) || m.DataUr.isValid())
        return true;
    for (IdField f : {IdField::Nazwisko, IdField::Imie, IdField::Wojew, IdField::Powiat,
                      IdField::Gmina, IdField::Ulica, IdField::Posesja, IdField::Lokal,
                      IdField::Miasto, IdField::KodPoczt, IdField::Poczta})
        if (!m.Text(f).isEmpty())
            return true;
    return false;
}

QString TPitD::Caption() const {
    const TOsoba &o = Osoba(kRolePodatnik);
    return "PIT/D - " + o.Imie.trimmed() + " " + o.Nazwisko.trimmed();
}

const TPitD::Split *TPitD::FindSplit(int share) {
    static const Split splits[] = {
        {33, 34, 31}, {34, 33, 31}, {35, 36, 32}, {36, 35, 32}, {43, 44, 41}, {44, 43, 41},
        {45, 46, 42}, {46, 45, 42}, {52, 53, 50}, {53, 52, 50}, {54, 55, 51}, {55, 54, 51},
    };
    for (const Split &s : splits)
        if (s.share == share)
            return &s;
    return nullptr;
}

bool TPitD::IsSplit(const Split &s) const {
    return !P(s.share).IsZero() || !P(s.partner).IsZero() || !IsEmpty(s.share) ||
           !IsEmpty(s.partner);
}

Money TPitD::TaxpayerPart(int share) const {
    const Split *s = FindSplit(share);
    if (!s)
        return Money();
    return IsSplit(*s) ? P(s->share) : P(s->total);
}

Money TPitD::SpousePart(int share) const {
    const Split *s = FindSplit(share);
    return s && IsSplit(*s) ? P(s->partner) : Money();
}

Money TPitD::Adjusted(int n, Money value) const {
    return n == 47 ? AtMost(value, kSavingsLimit) : value;
}

// A share entered above 0 gives its partner the rest of the pair's total; the
// partner so filled holds a value (it is no longer empty).
void TPitD::FieldSet(int n) {
    const Split *s = FindSplit(n);
    if (!s || P(n) <= Money())
        return;
    const Money rest = P(s->total) - P(n);
    if (rest <= Money())
        return;
    Set(s->partner, rest);
    SetEmpty(s->partner, false);
}

void TPitD::Calculate() {
    // B.1
    ResetHint(31);
    if (P(31) > P(30))
        SetHint(31, kHintRed, Utf8("Wartość nie może być większa\rniż wartość z poz. 30"));
    Set(32, Floored(P(30) - P(31)));
    SplitHints(33, 34, P(31), "jest różna od kwoty z poz. 31");
    SplitHints(35, 36, P(32), "jest różna od kwoty z poz. 32");
    // B.2 and B.3
    Set(40, P(38) + P(39));
    ResetHint(41);
    if (P(41) > P(40))
        SetHint(41, kHintRed, Utf8("Kwota odliczenia nie może być większa\rod kwoty z poz.40"));
    Set(42, Floored(P(40) - P(41)));
    SplitHints(43, 44, P(41), "jest różna od kwoty z poz.41.");
    SplitHints(45, 46, P(42), "jest różna od kwoty z poz.42.");
    // C
    Set(47, AtMost(P(47), kSavingsLimit));
    Set(49, P(47) + P(48));
    ResetHint(50);
    if (P(50) > P(49))
        SetHint(50, kHintRed, Utf8("Kwota odliczenia nie może być większa\rod kwoty z poz.49"));
    Set(51, Floored(P(49) - P(50)));
    SplitHints(52, 53, P(50), "jest różna od kwoty z poz.50.");
    SplitHints(54, 55, P(51), "jest różna od kwoty z poz.51.");
}

void TPitD::SplitHints(int a, int b, Money total, const char *text) {
    ResetHint(a);
    ResetHint(b);
    if (P(a).IsZero() && P(b).IsZero())
        return;
    const Money difference = P(a) + P(b) - total;
    if (difference > kSplitTolerance || -difference > kSplitTolerance) {
        const QString hint = Utf8("Suma kwot odliczeń dla podatnika i małżonka\r") + Utf8(text);
        SetHint(a, kHintRed, hint);
        SetHint(b, kHintRed, hint);
    }
}

bool TPitD::PartB2Used() const {
    return !Memo(37).join('\n').trimmed().isEmpty() || !IsEmpty(38) || !IsEmpty(39);
}

bool TPitD::DrukCustom(int n) const {
    switch (n) {
    case 32:
        return GetDruk(30) || GetDruk(31);
    case 40:
    case 42:
        return PartB2Used() || !P(40).IsZero() || !IsEmpty(41);
    default: // 49 and 51
        return !P(n).IsZero() || !IsEmpty(47) || !IsEmpty(48) || !IsEmpty(50);
    }
}

void TPitD::CheckForm() {
    CheckExceeds(31, 30);
    CheckSplit(33, 34, 31);
    CheckSplit(35, 36, 32);
    const bool kindGiven = !Memo(37).join('\n').trimmed().isEmpty();
    const bool amountGiven = !P(38).IsZero() || !IsEmpty(38);
    if (kindGiven || amountGiven) {
        if (!kindGiven)
            AddError(37, Utf8("Rodzaj odliczenia nie podany"));
        if (P(38).IsZero())
            AddError(38, Utf8("Kwota odliczenia nie podana"));
    }
    CheckExceeds(41, 40);
    CheckSplit(43, 44, 41);
    CheckSplit(45, 46, 42);
    CheckExceeds(50, 49);
    CheckSplit(52, 53, 50);
    CheckSplit(54, 55, 51);
}

void TPitD::CheckExceeds(int part, int whole) {
    if (P(part) > P(whole))
        AddError(
            part,
            Utf8("Kwota z poz.%1 nie może być większa od kwoty z poz.%2").arg(part).arg(whole));
}

void TPitD::CheckSplit(int a, int b, int total) {
    if ((P(a).IsZero() && P(b).IsZero()) || P(a) + P(b) == P(total))
        return;
    AddError(a,
             Utf8("Suma kwot z poz.%1 i %2 jest różna od kwoty z poz.%3").arg(a).arg(b).arg(total));
}
