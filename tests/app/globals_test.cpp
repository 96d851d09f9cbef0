#include "app/globals.h"

#include <gtest/gtest.h>

namespace {

Money M(const char *text) {
    return *Money::Parse(text);
}

TEST(Money, ParsesAndPrintsExactDecimals) {
    EXPECT_EQ(M("572.54").Raw(), 5725400);
    EXPECT_EQ(M("-0,0001").Raw(), -1);
    EXPECT_EQ(M("12").ToDecimalString(), "12.00");
    EXPECT_EQ(M("-1234.5678").ToDecimalString(), "-1234.5678");
    EXPECT_EQ(M("0.1").ToDecimalString(), "0.10");
    for (const char *bad : {"", "1.23456", "1a", "--1", "1.2.3", ".", "1 000"})
        EXPECT_FALSE(Money::Parse(bad).has_value()) << bad;
}

TEST(Money, RatesTakeTheNearestTenThousandthTiesToEven) {
    // 0.0005 × ½: 2.5 ten-thousandths → 2; 0.0007 × ½ → 3.5 → 4
    EXPECT_EQ(Money::FromRaw(5).MulDiv(1, 2).Raw(), 2);
    EXPECT_EQ(Money::FromRaw(7).MulDiv(1, 2).Raw(), 4);
    EXPECT_EQ(Money::FromRaw(-5).MulDiv(1, 2).Raw(), -2);
    EXPECT_EQ(Money::FromRaw(-7).MulDiv(1, 2).Raw(), -4);
    // 19 % of 0.0050 is 0.00095 → 0.0010 (tie, odd 9 goes up to even 10)
    EXPECT_EQ(Money::FromRaw(50).Percent(19).Raw(), 10);
    // no overflow on large amounts
    EXPECT_EQ(Money::Zloty(900'000'000'000).Percent(40), Money::Zloty(360'000'000'000));
}

TEST(Money, ArithmeticSaturatesInsteadOfWrapping) {
    const Money max = Money::Highest(), min = Money::Lowest(), one = Money::FromRaw(1);
    struct Case {
        const char *what;
        Money result, expected;
    } cases[] = {
        {"max + 1", max + one, max},
        {"min + -1", min + -one, min},
        {"min - 1", min - one, min},
        {"max - -1", max - -one, max},
        {"-min", -min, max},
        {"max * 2", max * 2, max},
        {"max * -2", max * -2, min},
        {"min * -1", min * -1, max},
        {"min * 3", min * 3, min},
        {"max += max", Money(max) += max, max},
        {"min -= max", Money(min) -= max, min},
        {"zloty beyond the range", Money::Zloty(INT64_MAX / 1000), max},
        {"negative zloty beyond the range", Money::Zloty(INT64_MIN / 1000), min},
        {"max × 3/2", max.MulDiv(3, 2), max},
        {"min × 3/2", min.MulDiv(3, 2), min},
        {"round max to zloty", RoundMoney(kWholeZloty, max),
         Money::FromRaw(INT64_MAX / 10000 * 10000)},
        // within the range the operators stay exact
        {"max - 1 + 1", max - one + one, max},
        {"min + 1 - 1", min + one - one, min},
        {"-max", -max, min + one},
        {"5 + 7", Money::FromRaw(5) + Money::FromRaw(7), Money::FromRaw(12)},
        {"3 * -4", Money::FromRaw(3) * -4, Money::FromRaw(-12)},
        {"12.34 zł", Money::Of(12, 34), Money::FromRaw(123400)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.result.Raw(), c.expected.Raw()) << c.what;
    // the tax of the largest base keeps its sign
    EXPECT_GT(TaxScale2007(max), Money());
}

TEST(RoundMoney, HalfUpAtEachDigit) {
    struct Case {
        int mode;
        const char *in, *out;
    } cases[] = {
        {0, "10.49", "10"},    {0, "10.50", "11"},      {2, "0.145", "0.15"},  {2, "1.005", "1.01"},
        {1, "7.649", "7.60"},  {1, "7.65", "7.70"},     {1, "12.35", "12.40"}, {0, "-2.40", "-1"},
        {2, "0.1449", "0.14"}, {7, "1.2345", "1.2345"}, {0, "-0.50", "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RoundMoney(c.mode, M(c.in)), M(c.out)) << c.mode << " " << c.in;
}

TEST(TaxScale2007, BracketsAndLimits) {
    struct Case {
        const char *base, *tax;
    } cases[] = {
        {"43405", "7674.41"},
        {"43406", "7674.71"},
        {"85528", "20311.31"},
        {"85529", "20311.71"},
        {"3013", "0.00"},
        {"3014", "0.12"},
        {"0", "0"},
        {"1000", "0"},
        {"100000", "26100.11"},
        {"50000", "9652.91"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TaxScale2007(M(c.base)), M(c.tax)) << c.base;
}

TEST(TaxScale2007, ResultIsInGrosze) {
    // 19 % of 3 014.03 = 572.6657; minus 572.54 = 0.1257 → 0.13
    EXPECT_EQ(TaxScale2007(M("3014.03")), M("0.13"));
}

TEST(OppLimit, OnePercentCutToTensOfGrosze) {
    EXPECT_EQ(OppLimit(M("1234.56")), M("12.30"));
    EXPECT_EQ(OppLimit(M("999")), M("9.90"));
    EXPECT_EQ(OppLimit(M("9.99")), M("0"));
    EXPECT_EQ(OppLimit(M("10")), M("0.10"));
    EXPECT_EQ(TruncTenGroszy(M("12.37")), M("12.30"));
    EXPECT_EQ(TruncTenGroszy(M("12.30")), M("12.30"));
}

TEST(LimitDeductionsToTax, JointAndIndividual) {
    struct Case {
        int kind;
        int tax, a, b, da, db;
    } cases[] = {
        {1, 100, 30, 80, 30, 70}, {2, 50, 30, 80, 0, 50},  {1, 20, 30, 80, 20, 0},
        {0, 20, 30, 80, 20, 0},   {3, 200, 30, 80, 30, 0}, {1, 200, 30, 80, 30, 80},
        {2, 80, 30, 80, 0, 80},   {0, 10, 5, 0, 5, 0},
    };
    for (const Case &c : cases) {
        const DeductionSplit s =
            LimitDeductionsToTax(c.kind, Money::Zloty(c.tax), Money::Zloty(c.a), Money::Zloty(c.b));
        EXPECT_EQ(s.taxpayer, Money::Zloty(c.da)) << c.kind << " T=" << c.tax;
        EXPECT_EQ(s.spouse, Money::Zloty(c.db)) << c.kind << " T=" << c.tax;
        EXPECT_LE(s.taxpayer + s.spouse, Money::Zloty(c.tax));
    }
}

TEST(FormatMoney, PolishGroupingAndHalfToEven) {
    EXPECT_EQ(FormatMoney0(M("12.50")), "12");
    EXPECT_EQ(FormatMoney0(M("13.50")), "14");
    EXPECT_EQ(FormatMoney0(M("12345.50")), "12 346");
    EXPECT_EQ(FormatMoney0(M("12344.50")), "12 344");
    EXPECT_EQ(FormatMoney2(M("0.125")), "0,12");
    EXPECT_EQ(FormatMoney2(M("0.135")), "0,14");
    EXPECT_EQ(FormatMoney2(M("1234567.8")), "1 234 567,80");
    EXPECT_EQ(FormatMoney2(M("-1000")), "-1 000,00");
    EXPECT_EQ(FormatMoney2(M("0")), "0,00");
}

TEST(AmountInDigitWords, SpellsEachDigit) {
    EXPECT_EQ(AmountInDigitWords(M("123.45")), "JED*DWA*TRZ*45/100");
    EXPECT_EQ(AmountInDigitWords(M("1005.07")), QString::fromUtf8("JED*ZER*ZER*PIĘ*7/100"));
    EXPECT_EQ(AmountInDigitWords(M("0.50")), "ZER*50/100");
    EXPECT_EQ(AmountInDigitWords(M("12")), "JED*DWA*0/100");
    EXPECT_EQ(AmountInDigitWords(M("1.53")), "JED*53/100");
    EXPECT_EQ(DigitWord("12"), "");
    EXPECT_EQ(DigitWord(""), "");
    EXPECT_EQ(DigitWord("9"), "DZI");
}

TEST(TextHelpers, PostalCodesAndVoivodeships) {
    EXPECT_EQ(NormalizePostalCode("00950"), "00-950");
    EXPECT_EQ(NormalizePostalCode("00-950"), "00-950");
    EXPECT_EQ(NormalizePostalCode("0-0950"), "00-950");
    EXPECT_EQ(NormalizePostalCode("00 950"), "00 950");
    EXPECT_EQ(NormalizePostalCode("0095"), "0095");
    EXPECT_EQ(NormalizePostalCode("009501"), "009501");
    EXPECT_FALSE(IsPostalCodeOrEmpty("12-3a5"));
    EXPECT_TRUE(IsPostalCodeOrEmpty(" "));
    EXPECT_FALSE(IsPostalCodeOrEmpty("12345"));
    EXPECT_TRUE(IsPostalCodeOrEmpty("12-345"));
    EXPECT_FALSE(IsPostalCodeOrEmpty(" 12-345"));
    EXPECT_TRUE(IsVoivodeship(" mazowieckie "));
    EXPECT_TRUE(IsVoivodeship(QString::fromUtf8("ŁÓDZKIE")));
    EXPECT_TRUE(IsVoivodeship(QString::fromUtf8("świętokrzyskie")));
    EXPECT_FALSE(IsVoivodeship("Mazowsze"));
    EXPECT_TRUE(IsVoivodeshipOrEmpty("  "));
    EXPECT_TRUE(IsPoland(" polska "));
}

TEST(TextHelpers, FilingKindsAndCaptions) {
    EXPECT_EQ(NormalizeFilingKind(7), 0);
    EXPECT_EQ(NormalizeFilingKind(-1), 0);
    EXPECT_EQ(NormalizeFilingKind(3), 3);
    EXPECT_EQ(EditorCaption("PIT-37", "B", " A ", 0), "PIT-37 - A B [indywidualnie]");
    EXPECT_EQ(FilingMethodText(2), QString::fromUtf8("wspólnie z małżonkiem"));
    EXPECT_EQ(FilingMethodText(4), "");
    EXPECT_EQ(UndefinedFieldMessage(" GetPole ", 7),
              QString::fromUtf8("Procedura: GetPole - pole: 7 nieokreślone."));
    EXPECT_EQ(MissingTaxpayerMessage(12), "Brak podatnika [PodatId = [12].");
    EXPECT_EQ(FieldControlName(35), "F35");
}

TEST(TextHelpers, UnderSixteenOnFirstJanuary2007) {
    EXPECT_TRUE(UnderSixteen(QDate(1991, 1, 6)));
    EXPECT_FALSE(UnderSixteen(QDate(1991, 1, 5)));
    EXPECT_FALSE(UnderSixteen(QDate(1960, 1, 5)));
}

TEST(ConstantTables, AttachmentsAndSymbols) {
    EXPECT_EQ(FormSymbols[kPit38], "PIT-38");
    EXPECT_EQ(FormSymbols[kPitZG], "PIT/ZG");
    EXPECT_EQ(FormTitles[kPrzelew], QString::fromUtf8("Przelew/Wpłata"));
    EXPECT_TRUE(AttachmentAllowed(2, kPitO));
    EXPECT_TRUE(AttachmentAllowed(2, kNip3));
    EXPECT_FALSE(AttachmentAllowed(2, kPitB));
    EXPECT_FALSE(AttachmentAllowed(2, kNip1));
    EXPECT_TRUE(AttachmentAllowed(0, kSseR));
    EXPECT_TRUE(AttachmentAllowed(3, kPitZG));
    EXPECT_FALSE(AttachmentAllowed(1, kPitD));
    EXPECT_EQ(EncodeLineBreaks("a\nb\r"), QByteArray("a\xFE"
                                                     "b\xFF"));
}

} // namespace
