#pragma once

#include <QDate>
#include <QString>

// Checks of the Polish identifiers NIP, REGON, PESEL and bank account numbers
// (NRB). All functions are pure: no state, no messages, no exceptions; a text
// that cannot be a valid identifier simply gives false.
//
// A text holding nothing but blanks, dashes and underscores is blank, and a
// blank identifier passes every IsValid* check. Whether an identifier is
// required at all is for the caller to decide (see IsBlankId).

// The text without any blank, '-' or '_'; the other characters keep their order.
QString StripSeparators(const QString &text);

// True when StripSeparators leaves nothing.
bool IsBlankId(const QString &text);

// Blank, or a NIP as the editors enter it: 13 characters after trimming
// blanks (digits, blanks, '-' and '_'), exactly ten digits among them, none
// of the first three digits 0, and a right check digit. Ten bare digits are
// not accepted.
bool IsValidNip(const QString &text);
// Blank, or a NIP in any grouping (blanks, '-' and '_' anywhere, or none):
// exactly ten digits and nothing else, none of the first three 0, a right
// check digit.
bool IsValidNipAnyGrouping(const QString &text);
// The check digit of a ten-digit NIP is right (weights 6 5 7 2 3 4 5 6 7,
// mod 11, a remainder of 10 counting as 0). Anything but ten digits is false.
bool NipChecksumOk(const QString &digits);

// Blank, or a REGON of 9 or 14 characters after trimming blanks whose first
// nine characters are digits with a right check digit. Characters 10 to 14 of
// the long form are not examined.
bool IsValidRegon(const QString &text);
// The check digit of a nine-digit REGON is right (weights 8 9 2 3 4 5 6 7,
// mod 11, a remainder of 10 counting as 0). Anything but nine digits is false.
bool RegonChecksumOk(const QString &digits);

// Blank, or exactly eleven digits (the text is not trimmed) with a month code
// in 1-12, 21-32, 41-52, 61-72 or 81-92, a day in 1-31 (the month's length is
// not examined) and a right check digit.
bool IsValidPesel(const QString &text);
// The check digit of an eleven-digit PESEL is right (weights 1 3 7 9 1 3 7 9
// 1 3, mod 10). Anything but eleven digits is false.
bool PeselChecksumOk(const QString &digits);

// The PESEL passes IsValidPesel, is not blank, and the year, month and day it
// encodes are those of birthDate. A PESEL whose day does not exist in its
// month (31 April) never matches.
bool PeselMatchesBirthDate(const QString &pesel, const QDate &birthDate);

// The birth date encoded in an eleven-character PESEL, with the century taken
// from the month code (+0 1900s, +20 2000s, +40 2100s, +60 2200s, +80 1800s).
// A null QDate for any other length, for characters that are not digits, for
// a month code outside those ranges and for a day that does not exist in its
// month, so that comparing the result with any entered date reports a
// disagreement.
QDate PeselBirthDate(const QString &pesel);

// False when the PESEL has eleven characters and its tenth is an even digit
// (a woman); true otherwise, including any other length.
bool PeselIsMale(const QString &pesel);

// Blank, or, separators removed, exactly 26 digits that pass the IBAN check
// (ISO 13616, MOD 97-10) with the country code PL.
bool IsValidAccount(const QString &text);
