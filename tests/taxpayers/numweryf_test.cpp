#include "taxpayers/numweryf.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TextCase {
    const char *text;
    bool expected;
};

// Fixtures: check digits computed independently from the published weights.
//   NIP 123-456-32-18; 111-111-11-70 and 123-456-78-90 leave 10 (never issued)
//   REGON 123456785, 731256481, 100000050 (remainder 10, check digit 0)
//   PESEL 44051401359 (14 May 1944, man), 02221501243 (15 Feb 2002, woman)
//   NRB 60102010260000042270201111, 41124000011234567890123456

TEST(StripSeparatorsTest, RemovesBlanksDashesAndUnderscoresOnly) {
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"", ""},
        {" -_", ""},
        {"123-456-78-90", "1234567890"},
        {" 12 3_4-", "1234"},
        {"a.b/c\td", "a.b/c\td"}, // other punctuation and tabs stay
        {"A-b_C d", "AbCd"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(StripSeparators(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(IsBlankIdTest, OnlySeparatorsCountAsBlank) {
    const std::vector<TextCase> cases = {
        {"", true},   {"             ", true}, {"___-___-__-__", true}, {"   -   -  -  ", true},
        {"0", false}, {"---.---", false},      {" \t ", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsBlankId(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(IsValidNipTest, Cases) {
    const std::vector<TextCase> cases = {
        // blank in every form the editors produce
        {"", true},
        {"             ", true},
        {"   -   -  -  ", true},
        {"___-___-__-__", true},
        // the two 13-character layouts, other separators, surrounding blanks
        {"123-456-32-18", true},
        {"123-45-63-218", true},
        {"123 456 32 18", true},
        {"123_456_32_18", true},
        {"  123-456-32-18  ", true},
        {"111-111-11-70", false}, // the weighted sum leaves 10
        {"123-456-78-90", false},
        // bare digits or any length other than 13 after trimming
        {"1234563218", false},
        {"123-456-3218", false},
        {"123-456-32-18-", false},
        {"123--456-32-18", false},
        // 13 characters but not ten digits
        {"123--456-32-1", false},
        {"123-4563-2180", false},
        // other characters
        {"123-456-32-1A", false},
        {"123.456.32.18", false},
        {"123-456-32-1\t8", false},
        // wrong check digit
        {"123-456-32-19", false},
        {"111-111-11-71", false},
        // a 0 among the first three digits, with a right check digit
        {"012-345-67-89", false},
        {"102-345-67-80", false},
        {"203-456-32-14", false},
        {"130-456-32-13", false},
        {"000-000-00-00", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsValidNip(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(NipChecksumOkTest, Cases) {
    const std::vector<TextCase> cases = {
        {"1234563218", true},  {"1111111170", false}, {"0000000000", true}, {"9999999999", true},
        {"1234563217", false}, {"1111111171", false}, {"123456321", false}, {"12345632180", false},
        {"123456321A", false}, {"123-456-32", false}, {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NipChecksumOk(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(IsValidRegonTest, Cases) {
    const std::vector<TextCase> cases = {
        {"", true},
        {"         ", true},
        {"---", true},
        {"123456785", true},
        {"731256481", true},
        {"100000050", true},
        {"  123456785 ", true},
        // the last five characters of the long form are not examined
        {"12345678500000", true},
        {"123456785ABCDE", true},
        {"123456785-- _x", true},
        {"123456786ABCDE", false},
        {"123456786", false},
        {"100000051", false},
        // lengths other than 9 and 14
        {"12345678", false},
        {"1234567850", false},
        {"1234567850000", false},
        {"123456785000000", false},
        {"123-456-785", false},
        // the first nine must be digits
        {"12345678A", false},
        {"12345678XABCDE", false},
        {"1234 5678500000", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsValidRegon(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(RegonChecksumOkTest, Cases) {
    const std::vector<TextCase> cases = {
        {"123456785", true},     {"100000050", true},  {"123456784", false}, {"12345678", false},
        {"123456785000", false}, {"12345678A", false}, {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RegonChecksumOk(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(IsValidPeselTest, FormAndCheckDigit) {
    const std::vector<TextCase> cases = {
        {"", true},
        {"           ", true},
        {"___________", true},
        {"-", true},
        {"44051401359", true},
        {"02221501243", true},
        {"44051401358", false},
        {"02221501240", false},
        // not trimmed: a blank makes it 12 characters
        {" 44051401359", false},
        {"44051401359 ", false},
        {"4405140135", false},
        {"440514013590", false},
        {"4405140135A", false},
        {"44-051401359", false},
        {"4405 1401359", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsValidPesel(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

// Each PESEL below has a right check digit, so only the month code or the day
// decides.
TEST(IsValidPeselTest, MonthCodeAndDay) {
    const std::vector<TextCase> cases = {
        {"50001501239", false},
        {"50011501230", true},
        {"50121501234", true},
        {"50131501235", false},
        {"50201501235", false},
        {"50211501236", true},
        {"50321501230", true},
        {"50331501231", false},
        {"50401501231", false},
        {"50411501232", true},
        {"50521501236", true},
        {"50531501237", false},
        {"50601501237", false},
        {"50611501238", true},
        {"50721501232", true},
        {"50731501233", false},
        {"50801501233", false},
        {"50811501234", true},
        {"50921501238", true},
        {"50931501239", false},
        {"50991501235", false},
        // day 00, 01, 31, 32, 99 in March
        {"50030001238", false},
        {"50030101235", true},
        {"50033101232", true},
        {"50033201239", false},
        {"50039901232", false},
        // the month's length is not examined: 31 February, 31 April
        {"80023101238", true},
        {"07043101237", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsValidPesel(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(PeselChecksumOkTest, Cases) {
    const std::vector<TextCase> cases = {
        {"44051401359", true},   {"50131501235", true},  {"50001501239", true},
        {"44051401358", false},  {"54051401359", false}, {"4405140135", false},
        {"440514013590", false}, {"4405140135X", false}, {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PeselChecksumOk(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(PeselBirthDateTest, CenturyFromMonthCode) {
    struct Case {
        const char *pesel;
        QDate expected;
    };
    const std::vector<Case> cases = {
        {"44051401359", QDate(1944, 5, 14)}, {"50121501234", QDate(1950, 12, 15)},
        {"02221501243", QDate(2002, 2, 15)}, {"50321501230", QDate(2050, 12, 15)},
        {"99410501355", QDate(2199, 1, 5)},  {"50521501236", QDate(2150, 12, 15)},
        {"99612001248", QDate(2299, 1, 20)}, {"50721501232", QDate(2250, 12, 15)},
        {"04821001233", QDate(1804, 2, 10)}, {"50921501238", QDate(1850, 12, 15)},
        {"04222901237", QDate(2004, 2, 29)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PeselBirthDate(QString::fromUtf8(c.pesel)), c.expected) << c.pesel;
}

TEST(PeselBirthDateTest, NoDate) {
    const std::vector<const char *> cases = {
        "07043101237", // 31 April 1907
        "80023101238", // 31 February 1980
        "05222901234", // 29 February 2005, not a leap year
        "50131501235", // month code 13
        "4405140135",  "440514013590", "", "           ", "44O51401359",
    };
    for (const char *pesel : cases)
        EXPECT_TRUE(PeselBirthDate(QString::fromUtf8(pesel)).isNull()) << '"' << pesel << '"';
}

TEST(PeselMatchesBirthDateTest, Cases) {
    struct Case {
        const char *pesel;
        QDate birth;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"44051401359", QDate(1944, 5, 14), true},
        {"44051401359", QDate(1944, 5, 15), false},
        {"44051401359", QDate(1944, 6, 14), false},
        {"44051401359", QDate(2044, 5, 14), false},
        // month code 22: February 2002 only
        {"02221501243", QDate(2002, 2, 15), true},
        {"02221501243", QDate(1902, 2, 15), false},
        {"02221501243", QDate(2002, 12, 15), false},
        {"02221501243", QDate(2102, 2, 15), false},
        {"04821001233", QDate(1804, 2, 10), true},
        {"04222901237", QDate(2004, 2, 29), true},
        // an encoded day that does not exist never matches
        {"07043101237", QDate(1907, 4, 30), false},
        {"07043101237", QDate(1907, 5, 1), false},
        {"05222901234", QDate(2005, 3, 1), false},
        {"05222901234", QDate(2005, 2, 28), false},
        // invalid or blank PESEL, or no birth date
        {"44051401358", QDate(1944, 5, 14), false},
        {" 44051401359", QDate(1944, 5, 14), false},
        {"", QDate(1944, 5, 14), false},
        {"           ", QDate(1900, 1, 1), false},
        {"44051401359", QDate(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PeselMatchesBirthDate(QString::fromUtf8(c.pesel), c.birth), c.expected)
            << '"' << c.pesel << "\" " << c.birth.toString(Qt::ISODate).toStdString();
}

TEST(PeselIsMaleTest, TenthDigitDecides) {
    const std::vector<TextCase> cases = {
        {"85072012304", false},
        {"85072012311", true},
        {"85072012328", false},
        {"85072012335", true},
        {"85072012342", false},
        {"85072012359", true},
        {"85072012366", false},
        {"85072012373", true},
        {"85072012380", false},
        {"85072012397", true},
        // an even tenth digit counts even when the check digit is wrong
        {"85072012340", false},
        // any other length, or no digit in the tenth place
        {"8507201234", true},
        {"850720123420", true},
        {"", true},
        {"850720123X2", true},
        {"850720123 2", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PeselIsMale(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(IsValidAccountTest, Cases) {
    const std::vector<TextCase> cases = {
        {"", true},
        {"  - _ ", true},
        {"60102010260000042270201111", true},
        {"41124000011234567890123456", true},
        {"04000000000000000000000000", true},
        // grouping does not matter
        {"60 1020 1026 0000 0422 7020 1111", true},
        {"60-1020-1026-0000-0422-7020-1111", true},
        {"6010 2010_2600-0004 2270 2011 11", true},
        {" 60102010260000042270201111 ", true},
        // a changed or swapped digit breaks the check
        {"61102010260000042270201111", false},
        {"60102010260000042270201112", false},
        {"60012010260000042270201111", false},
        {"00000000000000000000000000", false},
        {"59102010260000042270201111", false}, // remainder 0, not 1
        // 25 or 27 digits
        {"6010201026000004227020111", false},
        {"601020102600000422702011110", false},
        // letters, including the country code
        {"60102010260000042270201A11", false},
        {"PL60102010260000042270201111", false},
        {"60.1020.1026.0000.0422.7020.1111", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsValidAccount(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

} // namespace
