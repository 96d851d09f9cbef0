// The tax of PIT-36 worked out by hand from the 2007 act: the scale and its
// thresholds in every filing kind, foreign income under progression, the
// limit of the public-benefit transfer and the health contributions against
// the tax. Each expected figure carries its arithmetic.
#include "forms/pit36/pit36.h"
#include "tests/forms/forms_fixture.h"

#include <memory>

namespace {

class Pit36Calc : public FormsTest {
  protected:
    int Taxpayer(int sposob, const QVariantMap &changes = {}) {
        QVariantMap row = changes;
        row["Glowny"] = "PIT-36";
        return Couple(sposob, row);
    }
    std::unique_ptr<TPit36> Loaded(int podatId) {
        auto m = std::make_unique<TPit36>(dm.get());
        EXPECT_TRUE(m->Load(podatId));
        return m;
    }
    std::unique_ptr<TPit36> Return(int sposob, const std::map<QString, const char *> &amounts,
                                   const QVariantMap &taxpayer = {}) {
        const int id = Taxpayer(sposob, taxpayer);
        InsertForm("Pit36", id, amounts);
        return Loaded(id);
    }
    // A PIT/ZG of the person ("P" or "M"). A positive income goes to column
    // b of its row 2 (P12); a negative one is a loss of row 1 (position 9,
    // revenue below costs). Either way it is the attachment's position 27.
    void ForeignIncome(int id, const char *rodz, const char *income) {
        const Money amount = Zl(income);
        InsertForm("PitZG", id, {}, {{"Rodz", rodz}, {"NrZal", 1}, {"P7", "Niemcy"}});
        if (amount > Money()) {
            ASSERT_TRUE(dm->Exec("UPDATE PitZG SET P12=? WHERE PodatId=? AND Rodz=?",
                                 {qlonglong(amount.Raw()), id, rodz}));
        } else if (amount < Money()) {
            Insert("Zagranica", {{"PodatId", id},
                                 {"Rodz", rodz},
                                 {"NrZal", 1},
                                 {"Pole", 9},
                                 {"Przychod", RawZl("1000.00")},
                                 {"Koszty", qlonglong((Zl("1000.00") - amount).Raw())}});
        }
    }
};

// Income of activity performed personally (row 5, revenue 60 without costs)
// is the whole income to be taxed, 161. The base 164 is 161 in whole zloty,
// for the joint kinds and the single parent half of 161 in whole zloty
// (below 50 grosze dropped, 50 and more up); the tax 165 is the scale on
// 164, doubled for the halved kinds.
//   19 %: 0.19 b - 572.54, never below 0
//   30 %: 7 674.41 + 0.30 (b - 43 405)
//   40 %: 20 311.31 + 0.40 (b - 85 528)
TEST_F(Pit36Calc, ScaleThresholdsInEveryFilingKind) {
    const struct Case {
        int sposob;
        const char *income, *base, *tax;
    } cases[] = {
        // alone: 164 = 161 rounded to whole zloty
        {0, "3013.00", "3013", "0"},            // 572.47 - 572.54 < 0
        {0, "3013.49", "3013", "0"},            // 49 grosze are dropped
        {0, "3013.50", "3014", "0.12"},         // 50 grosze go up: 572.66 - 572.54
        {0, "3014.00", "3014", "0.12"},         // 572.66 - 572.54
        {0, "43404.00", "43404", "7674.22"},    // 8 246.76 - 572.54
        {0, "43405.00", "43405", "7674.41"},    // 8 246.95 - 572.54, still 19 %
        {0, "43405.49", "43405", "7674.41"},    // rounds down to the threshold
        {0, "43405.50", "43406", "7674.71"},    // 7 674.41 + 0.30 × 1
        {0, "85527.00", "85527", "20311.01"},   // 7 674.41 + 0.30 × 42 122
        {0, "85528.00", "85528", "20311.31"},   // 7 674.41 + 0.30 × 42 123, still 30 %
        {0, "85529.00", "85529", "20311.71"},   // 20 311.31 + 0.40 × 1
        {0, "100000.00", "100000", "26100.11"}, // 20 311.31 + 0.40 × 14 472
        // jointly (kinds 1 and 2) and as a single parent (3): half, doubled
        {1, "6026.00", "3013", "0"},            // half 3 013.00: 0 × 2
        {2, "6026.99", "3013", "0"},            // half 3 013.495 drops below 50 grosze
        {3, "6027.00", "3014", "0.24"},         // half 3 013.50 goes up: 0.12 × 2
        {1, "86810.00", "43405", "15348.82"},   // half 43 405: 7 674.41 × 2
        {2, "86810.99", "43405", "15348.82"},   // half 43 405.495: an odd grosz stays down
        {3, "86810.9999", "43405", "15348.82"}, // half 43 405.49995: still below 50 grosze
        {1, "86811.00", "43406", "15349.42"},   // half 43 405.50: 7 674.71 × 2
        {2, "86811.01", "43406", "15349.42"},   // half 43 405.505
        {3, "86812.00", "43406", "15349.42"},   // half 43 406: 7 674.71 × 2
        {1, "171056.00", "85528", "40622.62"},  // half 85 528: 20 311.31 × 2
        {2, "171057.00", "85529", "40623.42"},  // half 85 528.50: 20 311.71 × 2
        {3, "171055.98", "85528", "40622.62"},  // half 85 527.99
        {3, "200000.00", "100000", "52200.22"}, // 26 100.11 × 2
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.sposob << ", income " << c.income);
        auto m = Return(c.sposob, {{"P60", c.income}});
        EXPECT_EQ(m->GetField(161), Zl(c.income));
        EXPECT_EQ(m->GetField(164), Zl(c.base));
        EXPECT_EQ(m->GetField(165), Zl(c.tax));
        EXPECT_EQ(m->GetField(169), Zl(c.tax));
        // 180 is the tax due in whole zloty; with nothing paid it is all to pay
        EXPECT_EQ(m->GetField(199), m->GetField(180));
    }
}

// Foreign income exempt with progression (162, the spouse's 163) sets the
// rate, not the base: B = 161 + 162 alone, (161 + 162 + 163) / 2 otherwise;
// T = the scale on B in tens of grosze; r = T / B × 100 in hundredths of a
// per cent, half up; 165 = 164 × r / 100, doubled for the halved kinds. A
// foreign loss gives 0, and the tax stays that of the scale.
TEST_F(Pit36Calc, ForeignIncomeUnderProgression) {
    const struct Case {
        const char *name;
        int sposob;
        const char *p60, *p103;            // the taxpayer's and the spouse's income
        const char *zgTaxpayer, *zgSpouse; // PIT/ZG position 27, nullptr for none
        const char *p162, *p163, *p164, *p165;
    } cases[] = {
        // B = 40 000, scale 7 027.46, T = 7 027.50, r = 17.56875 → 17.57;
        // 30 000 × 17.57 % (alone the scale would give 5 127.46)
        {"alone", 0, "30000.00", "0", "10000.00", nullptr, "10000.00", "0", "30000", "5271.00"},
        // B = 20 338, scale 3 291.68, T = 3 291.70, r = 16.18497… → 16.18;
        // 10 338 × 16.18 % = 1 672.6884
        {"alone, a rate just below half a hundredth", 0, "10338.00", "0", "10000.00", nullptr,
         "10000.00", "0", "10338", "1672.69"},
        // B = 20 000, T = 3 227.50, r = 16.14; 0 × 16.14 %
        {"alone, no income at home", 0, "0", "0", "20000.00", nullptr, "20000.00", "0", "0", "0"},
        // 162 is 0: the scale on 40 000 = 7 600 - 572.54
        {"alone, a foreign loss", 0, "40000.00", "0", "-4000.00", nullptr, "0", "0", "40000",
         "7027.46"},
        // 161 = 80 000, 164 = 40 000; B = (80 000 + 10 000 + 30 000) / 2 =
        // 60 000, scale 7 674.41 + 0.30 × 16 595 = 12 652.91, T = 12 652.90,
        // r = 21.0881… → 21.09; 40 000 × 2 × 21.09 %
        {"jointly, both abroad", 1, "60000.00", "20000.00", "10000.00", "30000.00", "10000.00",
         "30000.00", "40000", "16872.00"},
        // B = (50 000 + 30 000) / 2 = 40 000, T = 7 027.50, r = 17.57;
        // 164 = 25 000: 25 000 × 2 × 17.57 %
        {"jointly, the spouse alone abroad", 2, "50000.00", "0", nullptr, "30000.00", "0",
         "30000.00", "25000", "8785.00"},
        // the spouse's loss is 0: B = (80 000 + 10 000) / 2 = 45 000, scale
        // 7 674.41 + 0.30 × 1 595 = 8 152.91, T = 8 152.90, r = 18.1175… →
        // 18.12; 40 000 × 2 × 18.12 %
        {"jointly, the spouse's foreign loss", 1, "80000.00", "0", "10000.00", "-5000.00",
         "10000.00", "0", "40000", "14496.00"},
        // both 0: the scale on 40 000 doubled, 7 027.46 × 2
        {"jointly, both foreign losses", 2, "80000.00", "0", "-1.00", "-5000.00", "0", "0", "40000",
         "14054.92"},
        // the spouse's PIT/ZG does not count: B = (50 000 + 30 000) / 2, r =
        // 17.57; 25 000 × 2 × 17.57 %
        {"single parent", 3, "50000.00", "0", "30000.00", "90000.00", "30000.00", "0", "25000",
         "8785.00"},
        // 162 is 0: the scale on 25 000 = 4 750 - 572.54, doubled
        {"single parent, a foreign loss", 3, "50000.00", "0", "-100.00", nullptr, "0", "0", "25000",
         "8354.92"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Taxpayer(
            c.sposob, {{"PitZGPod", c.zgTaxpayer ? 1 : 0}, {"PitZGMal", c.zgSpouse ? 1 : 0}});
        InsertForm("Pit36", id, {{"P60", c.p60}, {"P103", c.p103}});
        if (c.zgTaxpayer)
            ForeignIncome(id, "P", c.zgTaxpayer);
        if (c.zgSpouse)
            ForeignIncome(id, "M", c.zgSpouse);
        auto m = Loaded(id);
        EXPECT_EQ(m->GetField(162), Zl(c.p162));
        EXPECT_EQ(m->GetField(163), Zl(c.p163));
        EXPECT_EQ(m->GetField(164), Zl(c.p164));
        EXPECT_EQ(m->GetField(165), Zl(c.p165));
        EXPECT_EQ(m->GetField(169), Zl(c.p165));
    }
}

// The transfer to a public-benefit organisation may be 1 % of the tax due
// 180, cut down to tens of grosze. Income 40 000: 165 = 7 027.46, 180 =
// 7 027, 1 % = 70.27, limit 70.20. What is typed is cut to tens of grosze
// first.
TEST_F(Pit36Calc, OppLimitIsOnePerCentOfTheTaxDue) {
    const struct Case {
        const char *typed, *kept;
        bool over;
    } cases[] = {
        {"70.20", "70.20", false}, // at the limit
        {"70.27", "70.20", false}, // 1 % itself, cut to 70.20
        {"70.29", "70.20", false}, // grosze cut away
        {"70.30", "70.30", true},  // one ten of grosze above
        {"70.39", "70.30", true},  // cut, still above
        {"0.10", "0.10", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        auto m = Return(0, {{"P60", "40000.00"}});
        m->Text(312) = U("Fundacja");
        m->Text(313) = "0000012345";
        ASSERT_EQ(m->GetField(180), Zl("7027.00"));
        EXPECT_EQ(m->LimitOPP(), Zl("70.20"));
        m->SetField(314, Zl(c.typed));
        m->SetEmpty(314, false);
        EXPECT_EQ(m->GetField(314), Zl(c.kept));
        const FieldHint &hint = m->Hint(314);
        EXPECT_EQ(hint.show, c.over);
        EXPECT_EQ(hint.color, c.over ? kHintRed : 0u);
        EXPECT_EQ(hint.text,
                  c.over ? U("Wnioskowana kwota przekracza kwotę\rmożliwą do odliczenia = 70,20 zł")
                         : QString());
        m->Check();
        Findings opp;
        for (const auto &f : ErrorsOf(*dm))
            if (f.first >= 312 && f.first <= 314)
                opp.push_back(f);
        const Findings over = {{314, U("Wnioskowana kwota przekracza kwotę możliwego odliczenia")}};
        EXPECT_EQ(opp, c.over ? over : Findings());
    }
}

// The health contributions 170 (taxpayer) and 171 (spouse) against the tax
// 169, here the additions 166 alone. Alone and as a single parent only the
// taxpayer's counts, up to the tax; jointly both count when the tax covers
// them, else the taxpayer's first, and when the tax is no more than the
// spouse's amount (but above the taxpayer's) all of it goes to the spouse.
TEST_F(Pit36Calc, HealthContributionsLimitedToTheTax) {
    const struct Case {
        int sposob;
        const char *tax, *taxpayer, *spouse, *p170, *p171, *p177;
    } cases[] = {
        {0, "100.00", "30.00", "80.00", "30.00", "0", "70.00"}, // 30 ≤ 100; the spouse's ignored
        {0, "20.00", "30.00", "80.00", "20.00", "0", "0"},      // cut to the tax
        {0, "30.00", "30.00", "0", "30.00", "0", "0"},          // exactly the tax
        {3, "100.00", "30.00", "80.00", "30.00", "0", "70.00"},
        {3, "20.00", "30.00", "80.00", "20.00", "0", "0"},
        {1, "110.00", "30.00", "80.00", "30.00", "80.00", "0"}, // 110 ≥ 30 + 80: both whole
        {2, "200.00", "30.00", "80.00", "30.00", "80.00", "90.00"},
        {1, "100.00", "30.00", "80.00", "30.00", "70.00", "0"}, // 30 < 100 < 110, 100 > 80
        {2, "100.01", "30.00", "80.00", "30.00", "70.01", "0"},
        {1, "50.00", "30.00", "80.00", "0", "50.00", "0"}, // 30 < 50 ≤ 80: all the spouse's
        {2, "80.00", "30.00", "80.00", "0", "80.00", "0"}, // 30 < 80 ≤ 80
        {1, "20.00", "30.00", "80.00", "20.00", "0", "0"}, // 20 ≤ 30: the taxpayer's
        {2, "30.00", "30.00", "80.00", "30.00", "0", "0"}, // 30 ≤ 30
        {1, "50.00", "0", "80.00", "0", "50.00", "0"},
        {2, "0", "30.00", "80.00", "0", "0", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.sposob << ", tax " << c.tax << ", "
                                        << c.taxpayer << " and " << c.spouse);
        auto m = Return(c.sposob, {{"P166", c.tax}, {"P170", c.taxpayer}, {"P171", c.spouse}});
        ASSERT_EQ(m->GetField(169), Zl(c.tax));
        EXPECT_EQ(m->GetField(170), Zl(c.p170));
        EXPECT_EQ(m->GetField(171), Zl(c.p171));
        EXPECT_EQ(m->GetField(177), Zl(c.p177));
        // the entered amounts are kept for a later, higher tax
        EXPECT_EQ(m->GetEntered(170), Zl(c.taxpayer));
    }
}

} // namespace
