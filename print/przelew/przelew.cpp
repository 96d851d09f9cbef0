#include "print/przelew/przelew.h"

#include "app/dm.h"
#include "app/formactions.h"
#include "app/globals.h"
#include "forms/compute/summary.h"
#include "forms/pit36/pit36.h"
#include "forms/pit36l/pit36l.h"
#include "forms/pit37/pit37.h"
#include "forms/pit38/pit38.h"
#include "taxpayers/numweryf.h"

#include <QSqlQuery>

namespace {

template <class Model>
MainReturnDue AmountDue(TDM &dm, int podatId, int position, const char *symbol) {
    Model model(&dm);
    if (!model.Load(podatId))
        return {Money(), symbol};
    if (!model.StoredValuesRead())
        return {Money(), symbol, false};
    return {PrzelewAmount(model.GetPole(position)), symbol};
}

// A prefill for a field of `limit` characters: upper case, cut to the limit;
// the full text is kept in *full when it had to be cut.
QString Prefill(const QString &text, int limit, QString *full) {
    const QString upper = text.trimmed().toUpper();
    if (upper.size() > limit)
        *full = upper;
    return upper.left(limit);
}

QString PayerAddress(const QSqlQuery &q) {
    QString street =
        q.value("Ulica").toString().trimmed() + " " + q.value("Posesja").toString().trimmed();
    const QString lokal = q.value("Lokal").toString().trimmed();
    if (!lokal.isEmpty())
        street += "/" + lokal;
    return q.value("Miasto").toString().trimmed() + ", " + street;
}

void TakeOffice(TDM &dm, const QVariant &urzadId, TPrzelewDane *d) {
    QSqlQuery q(dm.Db());
    if (!dm.Exec(q, "SELECT NazwaA, NazwaB, Konto FROM Urzedy WHERE UrzadId=?", {urzadId}) ||
        !q.next())
        return;
    d->nazwaA = Prefill(q.value(0).toString(), kPrzelewLine, &d->fullNazwaA);
    d->nazwaB = Prefill(q.value(1).toString(), kPrzelewLine, &d->fullNazwaB);
    d->kontoUS = AccountDigits(q.value(2).toString()).left(kPrzelewOfficeAccount);
}

bool Blank(const QString &text) {
    return text.trimmed().isEmpty();
}

} // namespace

QString AccountDigits(const QString &account) {
    QString out = StripSeparators(account.trimmed());
    if (out.startsWith("PL", Qt::CaseInsensitive))
        out.remove(0, 2);
    return out;
}

Money PrzelewAmount(Money typed) {
    const Money grosze = RoundMoney(kGrosz, typed);
    return std::clamp(grosze, Money(), kPrzelewMaxAmount);
}

bool WordsFit(Money amount) {
    return AmountInDigitWords(amount).size() <= kPrzelewLine;
}

MainReturnDue MainReturnAmountDue(TDM &dm, int podatId, const QString &glowny) {
    switch (MainReturnIndex(glowny.trimmed().toUpper())) {
    case 0:
        return AmountDue<TPit36>(dm, podatId, AmountToPayPosition(kPit36), "PIT36");
    case 1:
        return AmountDue<TPit36L>(dm, podatId, AmountToPayPosition(kPit36L), "PIT36L");
    case 2:
        return AmountDue<TPit37>(dm, podatId, AmountToPayPosition(kPit37), "PIT37");
    case 3:
        return AmountDue<TPit38>(dm, podatId, AmountToPayPosition(kPit38), "PIT38");
    default:
        return {};
    }
}

std::optional<TPrzelewDane> PrzelewDefaults(TDM &dm, int podatId) {
    QSqlQuery q(dm.Db());
    if (!dm.Exec(q,
                 "SELECT Nazwisko, Imie, Miasto, Ulica, Posesja, Lokal, NIP, Konto, UrzadId, "
                 "Glowny FROM Podatnik WHERE PodatId=?",
                 {podatId}) ||
        !q.next())
        return std::nullopt;
    TPrzelewDane d;
    const QString name =
        q.value("Nazwisko").toString().trimmed() + " " + q.value("Imie").toString().trimmed();
    d.nadawca1 = Prefill(name, kPrzelewLine, &d.fullNadawca1);
    d.nadawca2 = Prefill(PayerAddress(q), kPrzelewLine, &d.fullNadawca2);
    d.nip = q.value("NIP").toString().trimmed().left(kPrzelewNip);
    d.kontoPodatnika = AccountDigits(q.value("Konto").toString()).left(kPrzelewLine);
    d.okres = "07R";
    const QVariant urzadId = q.value("UrzadId");
    const QString glowny = q.value("Glowny").toString();
    q.finish();
    TakeOffice(dm, urzadId, &d);
    const MainReturnDue due = MainReturnAmountDue(dm, podatId, glowny);
    d.kwota = due.amount;
    d.symbol = due.symbol;
    if (!due.readable)
        d.amountWithheld =
            QString::fromUtf8("Nie wszystkie zapisane wartości zeznania %1 dają się odczytać, "
                              "więc kwota do zapłaty nie została wpisana. Otwórz zeznanie i "
                              "popraw pozycje wskazane na stronie weryfikacji.")
                .arg(glowny.trimmed());
    d.kontoNad = AmountInDigitWords(d.kwota).left(kPrzelewLine);
    return d;
}

std::optional<PrzelewFault> PrzelewCheck(const TPrzelewDane &d) {
    using F = PrzelewField;
    auto fault = [](F field, const char *text) {
        return std::optional<PrzelewFault>(PrzelewFault{field, QString::fromUtf8(text)});
    };
    if (Blank(d.nazwaA))
        return fault(F::NazwaAUS, "Nazwa i adres organu podatkowego muszą być podane.");
    if (Blank(d.kontoUS))
        return fault(F::KontoUS, "Numer rachunku bankowego organu podatkowego\rmusi być podany.");
    if (d.kwota <= Money())
        return fault(F::Kwota, "Kwota wpłaty/przelewu musi być podana.");
    if (Blank(d.kontoNad))
        return d.wplata
                   ? fault(F::KontoNad, "Kwota słownie musi być podana.")
                   : fault(F::KontoNad, "Numer rachunku bankowego zobowiązanego musi być podany.");
    // a cut text in words would state another amount than the digits
    if (d.wplata && !WordsFit(d.kwota))
        return fault(F::Kwota, "Kwota słownie nie mieści się w 27 kratkach formularza.\r"
                               "Kwotę od 100 000 zł należy zapłacić przelewem\r"
                               "albo podzielić na kilka wpłat.");
    if (Blank(d.nadawca1))
        return fault(F::Nadawca1, "Nazwa i adres zobowiązanego muszą być podane.");
    // dashes alone print nothing: no identifier either
    if (IsBlankId(d.nip))
        return fault(F::Nip, "NIP zobowiązanego musi być podany.");
    if (d.typ.startsWith('N') && !IsValidNipAnyGrouping(d.nip))
        return fault(F::Nip, "NIP zobowiązanego jest nieprawidłowy.");
    if (Blank(d.okres))
        return fault(F::Okres, "Okres musi być podany.");
    if (Blank(d.symbol))
        return fault(F::Symbol, "Symbol formularza lub płatności musi być podany.");
    return std::nullopt;
}

TPrzelew BuildPrzelew(const TPrzelewDane &d) {
    TPrzelew r;
    r.nazwaA = d.nazwaA;
    r.nazwaB = d.nazwaB;
    r.kontoUS = StripSeparators(d.kontoUS);
    r.kwota = std::max(d.kwota, Money());
    r.wplata = d.wplata;
    r.kontoNad = d.kontoNad;
    r.nadawca1 = d.nadawca1;
    r.nadawca2 = d.nadawca2;
    r.identyfikator = QString(d.nip).remove(' ').remove('-');
    r.typ = d.typ.left(1);
    r.okres = d.okres;
    r.symbol = d.symbol;
    r.identyf = d.identyf;
    return r;
}
