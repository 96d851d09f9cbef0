#include "app/globals.h"
#include "app/taxpayergone.h"

#include <QLocale>

namespace {

// Half up at a unit of `unit` ten-thousandths: half a unit added, then the
// rest cut off toward zero (so a negative value moves up).
Money RoundHalfUpAt(Money value, std::int64_t unit) {
    return Money::FromRaw((value + Money::FromRaw(unit / 2)).Raw() / unit * unit);
}

QString GroupThousands(std::uint64_t whole) {
    QString digits = QString::number(whole);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, ' ');
    return digits;
}

} // namespace

Money RoundMoney(int mode, Money value) {
    switch (mode) {
    case kWholeZloty:
        return RoundHalfUpAt(value, 10000);
    case kTenGroszy:
        return RoundHalfUpAt(value, 1000);
    case kGrosz:
        return RoundHalfUpAt(value, 100);
    default:
        return value; // already at the ten-thousandth
    }
}

Money TaxScale2007(Money base) {
    const Money firstLimit = Money::Zloty(43405);
    const Money secondLimit = Money::Zloty(85528);
    Money tax;
    if (base <= firstLimit) {
        tax = base.Percent(19) - Money::Of(572, 54);
        if (tax < Money())
            tax = Money();
    } else if (base <= secondLimit) {
        tax = Money::Of(7674, 41) + (base - firstLimit).Percent(30);
    } else {
        tax = Money::Of(20311, 31) + (base - secondLimit).Percent(40);
    }
    return RoundMoney(kGrosz, tax);
}

Money TruncTenGroszy(Money value) {
    return Money::FromRaw(value.Raw() / 1000 * 1000);
}

Money OppLimit(Money value) {
    return TruncTenGroszy(value.Percent(1));
}

DeductionSplit LimitDeductionsToTax(int filingKind, Money tax, Money a, Money b) {
    const Money zero;
    if (filingKind != 1 && filingKind != 2)
        return {tax < a ? tax : a, zero};
    if (tax >= a + b)
        return {a, b};
    if (tax <= a)
        return {tax, zero};
    if (tax > b)
        return {a, tax - a};
    return {zero, tax};
}

QString FormatMoney2(Money value) {
    const std::int64_t grosze = DivRoundHalfEven(value.Raw(), 100);
    const std::uint64_t abs = grosze < 0 ? -static_cast<std::uint64_t>(grosze) : grosze;
    return QString(grosze < 0 ? "-" : "") + GroupThousands(abs / 100) + "," +
           QString::number(abs % 100).rightJustified(2, '0');
}

QString FormatCurrency(Money value) {
    return FormatMoney2(value) + QString::fromUtf8(" zł");
}

QString FormatMoney0(Money value) {
    const std::int64_t zl = DivRoundHalfEven(value.Raw(), 10000);
    const std::uint64_t abs = zl < 0 ? -static_cast<std::uint64_t>(zl) : zl;
    return QString(zl < 0 ? "-" : "") + GroupThousands(abs);
}

QString DigitWord(const QString &digit) {
    static const char16_t *words[] = {u"ZER", u"JED", u"DWA", u"TRZ", u"CZT",
                                      u"PIĘ", u"SZE", u"SIE", u"OSI", u"DZI"};
    if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9')
        return {};
    return QString::fromUtf16(words[digit[0].unicode() - '0']);
}

QString AmountInDigitWords(Money value) {
    const std::int64_t raw = value.Raw() < 0 ? 0 : value.Raw();
    QString out;
    for (QChar d : QString::number(raw / 10000))
        out += DigitWord(QString(d)) + "*";
    return out + QString::number(raw % 10000 / 100) + "/100";
}

bool IsPoland(const QString &country) {
    return country.trimmed().toUpper() == "POLSKA";
}

bool IsVoivodeship(const QString &text) {
    const QString t = text.trimmed();
    for (const QString &name : VoivodeshipNames)
        if (t.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool IsVoivodeshipOrEmpty(const QString &text) {
    return text.trimmed().isEmpty() || IsVoivodeship(text);
}

bool IsPostalCodeOrEmpty(const QString &text) {
    if (text.trimmed().isEmpty())
        return true;
    if (text.size() != 6 || text[2] != '-')
        return false;
    for (int i : {0, 1, 3, 4, 5})
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

QString NormalizePostalCode(const QString &text) {
    if (text.size() != 5 && text.size() != 6)
        return text;
    QString digits;
    for (QChar c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c != '-')
            return text;
    }
    return digits.size() == 5 ? digits.left(2) + "-" + digits.mid(2) : text;
}

QString RemoveSpaces(const QString &text) {
    return QString(text).remove(' ');
}
QString RemoveDashes(const QString &text) {
    return QString(text).remove('-');
}

bool UnderSixteen(const QDate &birthDate) {
    if (!birthDate.isValid())
        return false;
    // whole days, divided by 365, less than 16
    return birthDate.daysTo(QDate(2007, 1, 1)) < 16 * 365;
}

int NormalizeFilingKind(int stored) {
    return stored >= 1 && stored <= 3 ? stored : 0;
}

QString FilingMethodText(int filingKind) {
    switch (filingKind) {
    case 0:
        return "indywidualnie";
    case 1:
    case 2:
        return QString::fromUtf8("wspólnie z małżonkiem");
    case 3:
        return QString::fromUtf8("wspólnie z dzieckiem");
    default:
        return {};
    }
}

QString EditorCaption(const QString &symbol, const QString &surname, const QString &firstName,
                      int filingKind) {
    return symbol + " - " + firstName.trimmed() + " " + surname + " [" +
           FilingMethodText(filingKind) + "]";
}

QString FieldControlName(int position) {
    return "F" + QString::number(position);
}

QByteArray EncodeLineBreaks(const QByteArray &text) {
    QByteArray out = text;
    for (char &c : out) {
        if (c == '\n')
            c = static_cast<char>(254);
        else if (c == '\r')
            c = static_cast<char>(255);
    }
    return out;
}

QString UndefinedFieldMessage(const QString &routine, int position) {
    return "Procedura: " + routine.trimmed() + " - pole: " + QString::number(position) +
           QString::fromUtf8(" nieokreślone.");
}

QString MissingTaxpayerMessage(int podatId) {
    return "Brak podatnika [PodatId = [" + QString::number(podatId) + "].";
}

QString MissingFormMessage(int formCode, int podatId) {
    const QString symbol = formCode >= 0 && formCode < kFormCount ? FormSymbols[formCode] : "";
    return QString::fromUtf8("Brak formularza %1 podatnika [PodatId = %2]")
        .arg(symbol)
        .arg(podatId);
}

void ResetFieldHint(FieldHint &hint) {
    hint = FieldHint{};
}

const std::array<QString, 16> VoivodeshipNames = {
    QString::fromUtf8("Dolnośląskie"),   QString::fromUtf8("Kujawsko-Pomorskie"),
    QString::fromUtf8("Lubelskie"),      QString::fromUtf8("Lubuskie"),
    QString::fromUtf8("Łódzkie"),        QString::fromUtf8("Małopolskie"),
    QString::fromUtf8("Mazowieckie"),    QString::fromUtf8("Opolskie"),
    QString::fromUtf8("Podkarpackie"),   QString::fromUtf8("Podlaskie"),
    QString::fromUtf8("Pomorskie"),      QString::fromUtf8("Śląskie"),
    QString::fromUtf8("Świętokrzyskie"), QString::fromUtf8("Warmińsko-Mazurskie"),
    QString::fromUtf8("Wielkopolskie"),  QString::fromUtf8("Zachodniopomorskie"),
};

const std::array<QString, kFormCount> FormSymbols = {
    "PIT-36", "PIT-36L", "PIT-37", "PIT-38", "PIT/B", "PIT/D", "PIT-2K", "PIT/M",
    "PIT/O",  "PIT/X",   "PIT/Z",  "PIT/ZG", "NIP-1", "NIP-3", "SSE-R",  "Przelew",
};

const std::array<QString, kFormCount> FormTitles = {
    "PIT-36", "PIT-36L", "PIT-37", "PIT-38", "PIT/B", "PIT/D", "PIT-2K", "PIT/M",
    "PIT/O",  "PIT/X",   "PIT/Z",  "PIT/ZG", "NIP-1", "NIP-3", "SSE-R",  "Przelew/Wpłata",
};

const std::array<QString, 2> RoleLetters = {"P", "M"};

const std::array<std::uint16_t, 4> AllowedAttachments = {0x7DF0, 0x3C10, 0x2160, 0x2800};

GlobalSettings &Settings() {
    static GlobalSettings settings;
    return settings;
}

QString TaxpayerGoneOnSaveMessage(int podatId) {
    return MissingTaxpayerMessage(podatId) +
           QString::fromUtf8("\nTego podatnika nie ma już w wykazie: usunął go inny program lub "
                             "inne stanowisko (na przykład odtworzenie danych z kopii). Nic nie "
                             "zapisano.");
}
