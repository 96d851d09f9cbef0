#pragma once

#include "app/money.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

// Shared helpers: rounding, the 2007 tax scale, text helpers, constant tables
// and the four global print/OPP settings.

// Rounding modes of RoundMoney.
enum RoundMode : int { kWholeZloty = 0, kTenGroszy = 1, kGrosz = 2 };

// Half up at the chosen digit (half a unit added, then cut toward zero):
// mode 0 whole zlotys, 1 tens of grosze, 2 grosze, any other the value itself.
Money RoundMoney(int mode, Money value);
// Income tax of the 2007 scale, in grosze, never negative.
Money TaxScale2007(Money base);
Money TruncTenGroszy(Money value);
// One per cent of the amount, cut down to whole tens of grosze.
Money OppLimit(Money value);
inline Money MaxMoney(Money a, Money b) {
    return b > a ? b : a;
}
// A rate applied to an amount, rounded to grosze: 19 % of a base, half of a sum.
inline Money PercentGrosz(Money value, std::int64_t percent) {
    return RoundMoney(kGrosz, value.Percent(percent));
}
inline Money HalfGrosz(Money value) {
    return RoundMoney(kGrosz, value.MulDiv(1, 2));
}

struct DeductionSplit {
    Money taxpayer;
    Money spouse;
};
// Caps the taxpayer's and the spouse's deduction by the tax (joint filing
// gives the taxpayer's amount first).
DeductionSplit LimitDeductionsToTax(int filingKind, Money tax, Money taxpayerAmount,
                                    Money spouseAmount);

// Polish conventions: thousands grouped by a space, decimal comma; the shown
// digit rounded half to even.
QString FormatMoney2(Money value);
QString FormatMoney0(Money value);
// An amount as money ("%m" of the messages): two decimals and the currency,
// "1 302,00 zł".
QString FormatCurrency(Money value);

QString DigitWord(const QString &digit);
QString AmountInDigitWords(Money value);

bool IsPoland(const QString &country);
bool IsVoivodeship(const QString &text);
bool IsVoivodeshipOrEmpty(const QString &text);
bool IsPostalCodeOrEmpty(const QString &text);
QString NormalizePostalCode(const QString &text);
QString RemoveSpaces(const QString &text);
QString RemoveDashes(const QString &text);
bool UnderSixteen(const QDate &birthDate);
int NormalizeFilingKind(int stored);
QString FilingMethodText(int filingKind);
QString EditorCaption(const QString &symbol, const QString &surname, const QString &firstName,
                      int filingKind);
QString FieldControlName(int position);
QByteArray EncodeLineBreaks(const QByteArray &text);
QString UndefinedFieldMessage(const QString &routine, int position);
QString MissingTaxpayerMessage(int podatId);
// The form of a taxpayer has no row: it was never saved, or it is gone.
QString MissingFormMessage(int formCode, int podatId);

// The live hint of one model field: font colour (0 default, 255 red for an
// invalid value, 65280 green for an amount a limit cut), text, show flag.
struct FieldHint {
    std::uint32_t color = 0;
    QString text;
    bool show = false;
};
constexpr std::uint32_t kHintRed = 255;
constexpr std::uint32_t kHintGreen = 65280;
void ResetFieldHint(FieldHint &hint);

// Form codes: the index of a form in FormSymbols.
enum FormCode : int {
    kPit36 = 0,
    kPit36L = 1,
    kPit37 = 2,
    kPit38 = 3,
    kPitB = 4,
    kPitD = 5,
    kPit2K = 6,
    kPitM = 7,
    kPitO = 8,
    kPitX = 9,
    kPitZ = 10,
    kPitZG = 11,
    kNip1 = 12,
    kNip3 = 13,
    kSseR = 14,
    kPrzelew = 15,
};
constexpr int kFormCount = 16;

extern const std::array<QString, 16> VoivodeshipNames;
extern const std::array<QString, kFormCount> FormSymbols;
extern const std::array<QString, kFormCount> FormTitles;
extern const std::array<QString, 2> RoleLetters;
// Indexed by the main return: 0 PIT-36, 1 PIT-36L, 2 PIT-37, 3 PIT-38; bit k
// stands for form code k.
extern const std::array<std::uint16_t, 4> AllowedAttachments;
inline bool AttachmentAllowed(int mainReturn, int formCode) {
    return mainReturn >= 0 && mainReturn < 4 && (AllowedAttachments[mainReturn] >> formCode) & 1;
}
// Whether the main return is filed jointly: PIT-36 or PIT-37 with filing kind 1 or 2.
inline bool JointReturn(int mainReturn, int sposob) {
    return (mainReturn == 0 || mainReturn == 2) && (sposob == 1 || sposob == 2);
}
// Whether the person (0 taxpayer, 1 spouse) files the form with that main
// return and filing kind: the spouse only with a joint return.
inline bool AttachmentAllowedFor(int mainReturn, int sposob, int formCode, int role) {
    return AttachmentAllowed(mainReturn, formCode) &&
           (role == 0 || JointReturn(mainReturn, sposob));
}

// Global settings (their stored values live in the settings file).
struct GlobalSettings {
    QString PrintFontName = "Arial";
    int PrintFontSize = 10;
    bool PrintShading = false;
    QString OppCityFilter;
};
GlobalSettings &Settings();
