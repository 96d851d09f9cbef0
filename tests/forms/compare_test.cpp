#include "app/headless.h"
#include "forms/compute/compare.h"
#include "tests/forms/forms_fixture.h"

#include <QJsonObject>

namespace {

// One person's amounts at the taxpayer's positions of the return ("P35").
using Amounts = std::map<QString, const char *>;

// The spouse's column of a taxpayer's position on the joint return.
QString SpouseColumn(const QString &glowny, const QString &column) {
    const int n = column.mid(1).toInt();
    if (glowny == "PIT-37")
        return QString("P%1").arg(n <= 57 ? n + 27 : n + 1);
    return QString("P%1").arg(n <= 83 ? n + 43 : n + 1);
}

class Compare : public FormsTest {
  protected:
    // A couple filing the return jointly: his amounts and hers, and PIT/O
    // with his and her deductions (the columns of the pair, his first).
    int JointCouple(const QString &glowny, const Amounts &his, const Amounts &hers,
                    const Amounts &pitO = {}) {
        const int id = Couple(1, {{"Glowny", glowny}, {"PitO", pitO.empty() ? 0 : 1}});
        Amounts row = his;
        for (const auto &[column, amount] : hers)
            row[SpouseColumn(glowny, column)] = amount;
        InsertForm(Table(glowny), id, row, {{"P8_1", 1}});
        if (!pitO.empty())
            InsertForm("PitO", id, pitO, {{"NrZal", 1}});
        return id;
    }
    // The spouse as a taxpayer of her own filing alone: her amounts at the
    // taxpayer's positions, her PIT/O deductions in the taxpayer's column.
    int SpouseAlone(const QString &glowny, const Amounts &hers, const Amounts &herPitO) {
        const int id =
            Couple(0, {{"Glowny", glowny}, {"PitO", herPitO.empty() ? 0 : 1}, {"MNazwisko", ""}});
        InsertForm(Table(glowny), id, hers, {{"P8_1", 1}});
        if (!herPitO.empty())
            InsertForm("PitO", id, herPitO, {{"NrZal", 1}});
        return id;
    }
    static QString Table(const QString &glowny) { return glowny == "PIT-37" ? "Pit37" : "Pit36"; }

    FilingComparison Compared(int id) {
        FilingComparison c;
        QString why;
        EXPECT_EQ(CompareFiling(*dm, id, &c, &why), CompareResult::Done) << why.toStdString();
        return c;
    }
    // What `compute` says the return comes to.
    FiledReturn Computed(int id, const QString &glowny) {
        const QJsonObject p =
            QJsonDocument::fromJson(FormsTest::Computed(id, glowny).c_str())["positions"]
                .toObject();
        const int due = glowny == "PIT-37" ? 112 : 180, pay = glowny == "PIT-37" ? 114 : 199;
        auto value = [&](int n) {
            return *Money::Parse(p[QString::number(n)]["value"].toString());
        };
        return {value(due), value(pay), value(pay + 1)};
    }
};

// The amounts with more of them, or other values for some.
Amounts Plus(Amounts a, const Amounts &more) {
    for (const auto &[column, amount] : more)
        a[column] = amount;
    return a;
}

void ExpectSame(const FiledReturn &a, const FiledReturn &b) {
    EXPECT_EQ(a.taxDue, b.taxDue);
    EXPECT_EQ(a.toPay, b.toPay);
    EXPECT_EQ(a.overpaid, b.overpaid);
}

// The ways of filing agree with `compute` of the joint return, of his return
// filed alone and of hers filed by her as a taxpayer of her own.
TEST_F(Compare, EachWayIsWhatComputeGivesForThatWay) {
    struct Case {
        const char *glowny;
        Amounts his, hers, pitO, herPitO;
    };
    const Case cases[] = {
        {"PIT-37",
         {{"P35", "84000.00"},
          {"P36", "1335.00"},
          {"P39", "9000.00"},
          {"P89", "8000.00"},
          {"P104", "5000.00"}},
         {{"P35", "21000.00"},
          {"P36", "1335.00"},
          {"P39", "2000.00"},
          {"P40", "6000.00"},
          {"P42", "500.00"},
          {"P89", "1900.00"},
          {"P104", "1200.00"}},
         {{"P13", "700.00"},
          {"P14", "300.00"},
          {"P34", "2"},
          {"P35", "1145.08"},
          {"P36", "1145.08"}},
         {{"P13", "300.00"}, {"P34", "2"}, {"P35", "1145.08"}}},
        {"PIT-36",
         {{"P41", "120000.00"},
          {"P42", "1335.00"},
          {"P45", "15000.00"},
          {"P135", "9000.00"},
          {"P170", "6000.00"}},
         {{"P41", "15000.00"},
          {"P42", "1335.00"},
          {"P45", "900.00"},
          {"P135", "1500.00"},
          {"P170", "900.00"}},
         {},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.glowny);
        const int id = JointCouple(c.glowny, c.his, c.hers, c.pitO);
        const FilingComparison compared = Compared(id);
        ExpectSame(compared.joint, Computed(id, c.glowny));
        ASSERT_TRUE(dm->Exec("UPDATE Podatnik SET Sposob=0 WHERE PodatId=?", {id}));
        ExpectSame(compared.taxpayer, Computed(id, c.glowny));
        ExpectSame(compared.spouse, Computed(SpouseAlone(c.glowny, c.hers, c.herPitO), c.glowny));
        // filing alone now, the comparison is the same: her PIT/O deductions too
        const FilingComparison again = Compared(id);
        EXPECT_FALSE(again.filesJointly);
        ExpectSame(again.joint, compared.joint);
        ExpectSame(again.spouse, compared.spouse);
    }
}

// PIT-36 holds the advances paid (184) as one amount for the couple: filed
// alone, each takes the part his own advances due make, and the taxes paid
// directly (185 to 188) stay with the person who owes them.
TEST_F(Compare, EachPersonAloneTakesHisOwnAdvancesOfPit36) {
    const Amounts his = {{"P41", "90000.00"}, {"P42", "1335.00"}, {"P45", "7000.00"},
                         {"P46", "12000.00"}, {"P48", "1200.00"}, {"P53", "1000.00"},
                         {"P55", "30000.00"}, {"P56", "2000.00"}, {"P59", "1000.00"},
                         {"P64", "400.00"},   {"P69", "300.00"},  {"P74", "200.00"},
                         {"P79", "100.00"}};
    const Amounts hers = {{"P41", "40000.00"}, {"P42", "1335.00"}, {"P45", "4000.00"},
                          {"P48", "1000.00"},  {"P53", "800.00"},  {"P60", "15000.00"},
                          {"P61", "3000.00"},  {"P64", "1650.00"}};
    // 184 is both persons' advances: his 11 200, hers 7 450
    const int id = JointCouple("PIT-36",
                               Plus(his, {{"P184", "18650.00"},
                                          {"P185", "300.00"},
                                          {"P186", "200.00"},
                                          {"P187", "100.00"},
                                          {"P188", "50.00"}}),
                               hers);
    const FilingComparison c = Compared(id);
    ExpectSame(c.joint, Computed(id, "PIT-36"));
    const Amounts hisAlone = {{"P184", "11200.00"}, {"P185", "300.00"}, {"P187", "100.00"}};
    const Amounts hersAlone = {{"P184", "7450.00"}, {"P185", "200.00"}, {"P187", "50.00"}};
    ExpectSame(c.taxpayer, Computed(SpouseAlone("PIT-36", Plus(his, hisAlone), {}), "PIT-36"));
    ExpectSame(c.spouse, Computed(SpouseAlone("PIT-36", Plus(hers, hersAlone), {}), "PIT-36"));
    // the advances paid and the direct taxes (650) are settled once either way
    EXPECT_EQ(c.joint.taxDue + Zl("650.00") - c.joint.Result(), Zl("18650.00"));
    EXPECT_EQ(c.SeparateTax() + Zl("650.00") - c.taxpayer.Result() - c.spouse.Result(),
              Zl("18650.00"));
}

// Paid advances that the advances due do not split evenly are shared in
// their proportion; a return filed alone keeps all of them for the taxpayer.
TEST_F(Compare, PaidAdvancesOfPit36SplitByTheAdvancesDue) {
    const Amounts his = {{"P41", "60000.00"}, {"P45", "3000.00"}, {"P184", "5000.00"}};
    const Amounts hers = {{"P41", "30000.00"}, {"P45", "1000.00"}};
    const int id = JointCouple("PIT-36", his, hers);
    const FilingComparison c = Compared(id);
    ExpectSame(c.taxpayer,
               Computed(SpouseAlone("PIT-36", Plus(his, {{"P184", "3750.00"}}), {}), "PIT-36"));
    ExpectSame(c.spouse,
               Computed(SpouseAlone("PIT-36", Plus(hers, {{"P184", "1250.00"}}), {}), "PIT-36"));
    ASSERT_TRUE(dm->Exec("UPDATE Podatnik SET Sposob=0 WHERE PodatId=?", {id}));
    const FilingComparison alone = Compared(id);
    ExpectSame(alone.taxpayer, Computed(id, "PIT-36"));
    ExpectSame(alone.spouse,
               Computed(SpouseAlone("PIT-36", Plus(hers, {{"P184", "0.00"}}), {}), "PIT-36"));
}

// 2007 scale: 19 % less 572.54 up to 43 405 zł, 7 674.41 + 30 % of the excess
// up to 85 528 zł, 20 311.31 + 40 % of the excess beyond.
TEST_F(Compare, JointFilingHalvesTheBaseOnlyWhereItCrossesABracket) {
    // he earns 100 000, she nothing: jointly 2 × tax(50 000) = 2 × 9 652.91
    const int unequal =
        JointCouple("PIT-37", {{"P35", "101335.00"}, {"P36", "1335.00"}, {"P39", "20000.00"}}, {});
    const FilingComparison a = Compared(unequal);
    EXPECT_EQ(a.joint.taxDue, Zl("19306.00"));
    EXPECT_EQ(a.taxpayer.taxDue, Zl("26100.00")); // 20 311.31 + 40 % of 14 472
    EXPECT_EQ(a.spouse.taxDue, Zl("0.00"));
    EXPECT_EQ(a.Difference(), Zl("6794.00"));
    EXPECT_EQ(a.Cheaper(), FilingComparison::Way::Joint);
    EXPECT_EQ(a.joint.toPay, Money());
    EXPECT_EQ(a.joint.overpaid, Zl("694.00"));
    EXPECT_EQ(a.taxpayer.toPay, Zl("6100.00"));

    // both earn 30 003 in the first bracket: 5 128.03 each either way
    const Amounts each = {{"P35", "31338.00"}, {"P36", "1335.00"}, {"P39", "3000.00"}};
    const FilingComparison b = Compared(JointCouple("PIT-37", each, each));
    EXPECT_EQ(b.joint.taxDue, Zl("10256.00"));
    EXPECT_EQ(b.SeparateTax(), Zl("10256.00"));
    EXPECT_EQ(b.Cheaper(), FilingComparison::Way::Same);
    EXPECT_EQ(b.joint.toPay, b.taxpayer.toPay + b.spouse.toPay);
}

TEST_F(Compare, OnlyAMarriedCoupleOnPit37OrPit36) {
    const std::pair<QVariantMap, CompareResult> cases[] = {
        {{{"Glowny", "PIT-38"}}, CompareResult::NotCouple},
        {{{"Glowny", "PIT-36L"}}, CompareResult::NotCouple},
        {{{"Sposob", 3}}, CompareResult::NotCouple},
        {{{"Sposob", 0}, {"MNazwisko", ""}, {"MImie", ""}}, CompareResult::NotCouple},
        {{{"Sposob", 0}}, CompareResult::NoReturn},
        {{{"Sposob", 1}}, CompareResult::NoReturn},
    };
    for (const auto &[changes, result] : cases) {
        const int id = Couple(1, changes);
        FilingComparison c;
        QString why;
        EXPECT_EQ(CompareFiling(*dm, id, &c, &why), result) << id;
        EXPECT_FALSE(why.isEmpty());
    }
    FilingComparison c;
    QString why;
    EXPECT_EQ(CompareFiling(*dm, 999, &c, &why), CompareResult::NoTaxpayer);
}

TEST_F(Compare, HeadlessAnswersJsonOfBothWaysAndWritesNothing) {
    const int id =
        JointCouple("PIT-37", {{"P35", "101335.00"}, {"P36", "1335.00"}, {"P39", "20000.00"}}, {});
    QByteArray out;
    QString error;
    ASSERT_EQ(CompareCommand(dir.path(), {"--podatnik", QString::number(id)}, &out, &error),
              headless::kDone)
        << error.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(out).object();
    EXPECT_EQ(json["form"].toString(), "PIT-37");
    EXPECT_EQ(json["filing"].toString(), "joint");
    EXPECT_EQ(json["joint"]["taxDue"].toString(), "19306.00");
    EXPECT_EQ(json["separate"]["taxpayer"]["taxDue"].toString(), "26100.00");
    EXPECT_EQ(json["separate"]["total"]["toPay"].toString(), "6100.00");
    EXPECT_EQ(json["difference"].toString(), "6794.00");
    EXPECT_EQ(json["cheaper"].toString(), "joint");
    EXPECT_EQ(Column("Podatnik", "Sposob", id).toInt(), 1);

    const std::pair<QStringList, int> cases[] = {
        {{}, headless::kUsage},
        {{"--podatnik", "x"}, headless::kUsage},
        {{"--podatnik", "999"}, headless::kNotFound},
    };
    for (const auto &[args, code] : cases) {
        out.clear();
        EXPECT_EQ(CompareCommand(dir.path(), args, &out, &error), code);
        EXPECT_TRUE(out.isEmpty());
    }
}

} // namespace
