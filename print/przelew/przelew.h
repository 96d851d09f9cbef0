#pragma once

#include "app/money.h"

#include <QString>
#include <optional>

class TDM;

// The slip has 27 boxes a line; the longer fields of the dialog.
constexpr int kPrzelewLine = 27;
constexpr int kPrzelewOfficeAccount = 34;
constexpr int kPrzelewNip = 14;
constexpr int kPrzelewOkres = 7;
constexpr int kPrzelewSymbol = 6;
constexpr int kPrzelewIdentyf = 21;
// The amount the slip's twelve boxes hold: 999 999 999,99 zł.
inline constexpr Money kPrzelewMaxAmount = Money::Of(999'999'999, 99);

// What the transfer dialog holds: its fields as texts, the amount and the
// operation.
struct TPrzelewDane {
    QString nazwaA, nazwaB, kontoUS;
    Money kwota;
    bool wplata = true; // "Wpłata"; false: "Przelew"
    QString kontoNad;   // the amount in words, or the payer's account
    QString nadawca1, nadawca2, nip;
    QString typ = "N - NIP";
    QString okres, symbol, identyf;
    QString kontoPodatnika; // what "Przelew" puts into kontoNad
    // Why the amount is not filled in: the return's stored values could not
    // all be read (empty: it is the return's own).
    QString amountWithheld;
    // The prefills that were longer than their field, in full (empty: none).
    QString fullNadawca1, fullNadawca2, fullNazwaA, fullNazwaB;
};

// The dialog's defaults for the taxpayer: the tax office, the tax to pay of
// the main return, the taxpayer's name, address and NIP. Nothing when the
// taxpayer is missing.
std::optional<TPrzelewDane> PrzelewDefaults(TDM &dm, int podatId);

// The amount to pay of the main return ("PIT-37" → position 114 …), at grosze
// and not negative, and the return's slip symbol ("PIT37"); 0 and empty for a
// main return other than the four. Not readable, and no amount, when some
// stored value of the return cannot be read: what it computes is not its due.
struct MainReturnDue {
    Money amount;
    QString symbol;
    bool readable = true;
};
MainReturnDue MainReturnAmountDue(TDM &dm, int podatId, const QString &glowny);

// An account as it goes into a field of the slip: every separator dropped,
// and a leading "PL" of an IBAN with it.
QString AccountDigits(const QString &account);
// The amount as the dialog keeps it: at grosze (half up), 0 to the slip's limit.
Money PrzelewAmount(Money typed);
// Whether the words of the amount fill no more than a line of the slip.
bool WordsFit(Money amount);

// The dialog's fields in the order of the checks before printing.
enum class PrzelewField {
    NazwaAUS,
    NazwaBUS,
    KontoUS,
    Kwota,
    KontoNad,
    Nadawca1,
    Nadawca2,
    Nip,
    Typ,
    Okres,
    Symbol,
    Identyf
};
struct PrzelewFault {
    PrzelewField field;
    QString message;
};
// The first check that the fields fail, with its warning and the field to
// go to; nothing when the slip can be printed.
std::optional<PrzelewFault> PrzelewCheck(const TPrzelewDane &d);

// The print record: what the slip carries, built from the dialog's fields.
struct TPrzelew {
    QString nazwaA, nazwaB, kontoUS;
    Money kwota;
    bool wplata = true;
    QString kontoNad, nadawca1, nadawca2, identyfikator, typ, okres, symbol, identyf;
};
TPrzelew BuildPrzelew(const TPrzelewDane &d);
