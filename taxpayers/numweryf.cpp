#include "taxpayers/numweryf.h"

#include <QStringView>
#include <cstddef>

namespace {

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsSeparator(QChar c) {
    return c == u' ' || c == u'-' || c == u'_';
}

int DigitAt(const QString &s, qsizetype i) {
    return s.at(i).unicode() - u'0';
}

bool AllDigits(const QString &s, qsizetype count) {
    if (s.size() < count)
        return false;
    for (qsizetype i = 0; i < count; ++i)
        if (!IsDigit(s.at(i)))
            return false;
    return true;
}

// Removes blanks (spaces only) at both ends.
QString TrimBlanks(const QString &text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

// Weighted sum of the leading digits of s, one per weight.
template <std::size_t N> int WeightedSum(const QString &s, const int (&weights)[N]) {
    int sum = 0;
    for (std::size_t i = 0; i < N; ++i)
        sum += weights[i] * DigitAt(s, static_cast<qsizetype>(i));
    return sum;
}

// Century offset and month of a PESEL month code; false for a code outside
// the five ranges.
bool DecodePeselMonth(int code, int &yearBase, int &month) {
    static constexpr struct {
        int first;
        int yearBase;
    } kRanges[] = {{1, 1900}, {21, 2000}, {41, 2100}, {61, 2200}, {81, 1800}};
    for (const auto &r : kRanges) {
        if (code >= r.first && code <= r.first + 11) {
            yearBase = r.yearBase;
            month = code - r.first + 1;
            return true;
        }
    }
    return false;
}

struct PeselDate {
    int year;
    int month;
    int day;
};

// Year, month and day fields of an eleven-digit PESEL; false when the month
// code is outside the known ranges. The day is not checked here.
bool DecodePeselDate(const QString &pesel, PeselDate &out) {
    if (pesel.size() != 11 || !AllDigits(pesel, 6))
        return false;
    int yearBase = 0;
    int month = 0;
    if (!DecodePeselMonth(DigitAt(pesel, 2) * 10 + DigitAt(pesel, 3), yearBase, month))
        return false;
    out.year = yearBase + DigitAt(pesel, 0) * 10 + DigitAt(pesel, 1);
    out.month = month;
    out.day = DigitAt(pesel, 4) * 10 + DigitAt(pesel, 5);
    return true;
}

} // namespace

QString StripSeparators(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!IsSeparator(c))
            out.append(c);
    return out;
}

bool IsBlankId(const QString &text) {
    for (QChar c : text)
        if (!IsSeparator(c))
            return false;
    return true;
}

bool IsValidNip(const QString &text) {
    const QString trimmed = TrimBlanks(text);
    if (IsBlankId(trimmed))
        return true;
    // The mask 999-999-99-99 and the free 13-character field both give 13
    // characters; bare digits are refused on purpose.
    if (trimmed.size() != 13)
        return false;
    QString digits;
    for (QChar c : trimmed) {
        if (IsDigit(c))
            digits.append(c);
        else if (!IsSeparator(c))
            return false;
    }
    if (digits.size() != 10)
        return false;
    if (digits.at(0) == u'0' || digits.at(1) == u'0' || digits.at(2) == u'0')
        return false;
    return NipChecksumOk(digits);
}

bool IsValidNipAnyGrouping(const QString &text) {
    const QString digits = StripSeparators(text);
    if (digits.isEmpty())
        return true;
    if (digits.size() != 10 || !AllDigits(digits, 10))
        return false;
    if (digits.at(0) == u'0' || digits.at(1) == u'0' || digits.at(2) == u'0')
        return false;
    return NipChecksumOk(digits);
}

bool NipChecksumOk(const QString &digits) {
    if (digits.size() != 10 || !AllDigits(digits, 10))
        return false;
    static constexpr int kWeights[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    // A remainder of 10 has no check digit: such numbers are never issued.
    const int r = WeightedSum(digits, kWeights) % 11;
    return r != 10 && r == DigitAt(digits, 9);
}

bool IsValidRegon(const QString &text) {
    const QString trimmed = TrimBlanks(text);
    if (IsBlankId(trimmed))
        return true;
    if (trimmed.size() != 9 && trimmed.size() != 14)
        return false;
    return RegonChecksumOk(trimmed.left(9));
}

bool RegonChecksumOk(const QString &digits) {
    if (digits.size() != 9 || !AllDigits(digits, 9))
        return false;
    static constexpr int kWeights[] = {8, 9, 2, 3, 4, 5, 6, 7};
    const int r = WeightedSum(digits, kWeights) % 11 % 10; // 10 counts as 0
    return r == DigitAt(digits, 8);
}

bool IsValidPesel(const QString &text) {
    if (IsBlankId(text))
        return true;
    if (text.size() != 11 || !AllDigits(text, 11))
        return false;
    PeselDate date{};
    if (!DecodePeselDate(text, date))
        return false;
    if (date.day < 1 || date.day > 31)
        return false;
    return PeselChecksumOk(text);
}

bool PeselChecksumOk(const QString &digits) {
    if (digits.size() != 11 || !AllDigits(digits, 11))
        return false;
    static constexpr int kWeights[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    const int check = (10 - WeightedSum(digits, kWeights) % 10) % 10;
    return check == DigitAt(digits, 10);
}

bool PeselMatchesBirthDate(const QString &pesel, const QDate &birthDate) {
    if (IsBlankId(pesel) || !IsValidPesel(pesel) || !birthDate.isValid())
        return false;
    PeselDate date{};
    if (!DecodePeselDate(pesel, date))
        return false;
    return date.year == birthDate.year() && date.month == birthDate.month() &&
           date.day == birthDate.day();
}

QDate PeselBirthDate(const QString &pesel) {
    PeselDate date{};
    if (!DecodePeselDate(pesel, date) || !QDate::isValid(date.year, date.month, date.day))
        return {};
    return QDate(date.year, date.month, date.day);
}

bool PeselIsMale(const QString &pesel) {
    if (pesel.size() != 11)
        return true;
    const QChar sex = pesel.at(9);
    return !(IsDigit(sex) && DigitAt(pesel, 9) % 2 == 0);
}

bool IsValidAccount(const QString &text) {
    if (IsBlankId(text))
        return true;
    const QString digits = StripSeparators(text);
    if (digits.size() != 26 || !AllDigits(digits, 26))
        return false;
    // IBAN order: the 24-digit basic number, "PL" as 25 21, the check digits.
    int rest = 0;
    const auto feed = [&rest](QStringView part) {
        for (QChar c : part)
            rest = (rest * 10 + (c.unicode() - u'0')) % 97;
    };
    feed(QStringView(digits).mid(2));
    feed(u"2521");
    feed(QStringView(digits).left(2));
    return rest == 1;
}
