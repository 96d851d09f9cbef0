/*
 * Checks the PIT-36L model against a test database: its computed positions, setters, limits,
 * findings, print rules, saving and the command-line computation. Most tests insert a taxpayer,
 * add attachment and return rows under its id, load a TPit36L and compare positions with amounts
 * given as text. Rows go in before the load so that the model can find them. The attachment counts
 * on the taxpayer decide which attachment rows take part, so a row without its count has no effect
 * on the figures. Models share the fixture's dm, and messages they raise gather in the fixture's
 * list, which some tests compare in full and in order.
 */
#include "app/taxpayergone.h"
#include "forms/compute/compute.h"
#include "forms/pit36l/pit36l.h"
#include "tests/forms/forms_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <memory>
#include <optional>
#include <utility>

namespace {

using Pair = std::optional<std::pair<const char *, const char *>>;

// Builds on FormsTest with one helper for each kind of row the return draws on. The id returned by
// Taxpayer ties them together: pass it to the attachment helpers first and to Loaded last.
class Pit36L : public FormsTest {
  protected:
    // Gives a fresh model over the shared dm. The caller owns it, so several models of one
    // taxpayer can be alive at once, as the save test needs.
    std::unique_ptr<TPit36L> Loaded(int podatId) {
        auto m = std::make_unique<TPit36L>(dm.get());
        // EXPECT is used because gtest's ASSERT macros return without a value and would not
        // compile here. A failed load is therefore recorded and the test goes on with the model.
        EXPECT_TRUE(m->Load(podatId));
        return m;
    }
    // A taxpayer filing PIT-36L whose identity passes every check, changed by `changes`.
    int Taxpayer(const QVariantMap &changes = {}) {
        // The changes are copied first and Glowny is written after them, so a test can alter any
        // column but that one.
        QVariantMap row = changes;
        row["Glowny"] = "PIT-36L";
        return Couple(0, row);
    }
    // Shortcut for returns that need no attachments: it creates the taxpayer, stores the return
    // row and loads it. `amounts` holds money columns as text, while `other` holds columns of
    // other types, such as flags, years and names.
    std::unique_ptr<TPit36L> Return(const std::map<QString, const char *> &amounts,
                                    const QVariantMap &taxpayer = {}, QVariantMap other = {}) {
        const int id = Taxpayer(taxpayer);
        InsertForm("Pit36L", id, amounts, other);
        return Loaded(id);
    }
    // PIT/B attachment nrZal of the taxpayer with its revenue and costs share.
    void PitB(int id, int nrZal, const char *revenue, const char *costs) {
        // This stores the row but does not raise the taxpayer's PitBPod count. The test must set
        // that itself, or the revenue and costs stay out of positions 23 and 24.
        InsertForm("PitB", id, {{"P11", revenue}, {"P12", costs}},
                   {{"Rodz", "P"}, {"NrZal", nrZal}});
    }
    // PIT/ZG attachment nrZal: the tax paid abroad (31) and the revenue and
    // costs behind position 30.
    void PitZG(int id, int nrZal, const char *p31, const char *revenue, const char *costs) {
        // One attachment takes two rows, the form row here and a detail row in Zagranica. They are
        // joined by PodatId, Rodz and NrZal, so all three must match.
        InsertForm("PitZG", id, {{"P31", p31}},
                   {{"Rodz", "P"}, {"NrZal", nrZal}, {"P7", "Niemcy"}});
        // Plain Insert is given the column values as they are stored, so amounts pass through
        // RawZl first. InsertForm takes them as text.
        Insert("Zagranica", {{"PodatId", id},
                             {"Rodz", "P"},
                             {"NrZal", nrZal},
                             {"Pole", 30},
                             {"Przychod", RawZl(revenue)},
                             {"Koszty", RawZl(costs)}});
    }
    // PIT/Z totals 33 to 36 of the taxpayer.
    void PitZ(int id, const char *p33, const char *p34, const char *p35, const char *p36) {
        InsertForm("PitZ", id, {{"P33", p33}, {"P34", p34}, {"P35", p35}, {"P36", p36}},
                   {{"Rodz", "P"}});
    }
    // The default rodz "P" is the row the return reads. A test passes "M" to add a row that has to
    // be ignored.
    void Utrata(int id, const char *gosp, const char *rol, const char *rodz = "P") {
        InsertForm("Utrata", id, {{"Gosp", gosp}, {"Rol", rol}}, {{"Rodz", rodz}});
    }
};

// One row of the computation table. `stored` is keyed by column name and `expected` by position
// number; positions left out of `expected` are not checked, so each case lists only the figures it
// is about.
struct Figures {
    const char *name;
    std::map<QString, const char *> stored;
    std::map<int, const char *> expected;
    // nullopt means no attachment at all, which also leaves the count at 0. That differs from a
    // pair of zeros, which would store a row and count it.
    Pair business = std::nullopt; // one PIT/B: revenue and costs share
    Pair lost = std::nullopt;     // Utrata: business and special production
};

TEST_F(Pit36L, ComputesTheFormsFiguresToTheGrosz) {
    // Rounding happens at set steps. Income 1000.50 gives a base of 1001.00 in 43, 19 % of it is
    // 190.19 in 44, and only 51 is in whole zloty, 190.00. Relief is set against the loss first:
    // with a business loss of 3000.00 and relief of 5000.00, 38 takes 3000.00, 37 takes the other
    // 2000.00 as income and 40 is 0. In the last case 2000.00 paid against a tax of 1900.00 leaves
    // 100.00, and 20.60 less 10.00 rounds to 11.00, so 64 is 111.00.
    const Figures cases[] = {
        {"contributions are cut to the income after past losses",
         {{"P33", "4000.00"}, {"P34", "8000.00"}},
         {{25, "10000.00"}, {34, "6000.00"}, {35, "0"}, {42, "0"}, {44, "0"}},
         std::pair{"10000.00", "0"}},
        {"past losses above the income leave no contributions",
         {{"P33", "12000.00"}, {"P34", "8000.00"}},
         {{34, "0"}, {35, "0"}},
         std::pair{"10000.00", "0"}},
        {"the income of both rows, less losses and contributions",
         {{"P28", "3000.00"}, {"P29", "1000.00"}, {"P33", "500.00"}, {"P34", "250.50"}},
         {{25, "1000.00"}, {30, "2000.00"}, {31, "0"}, {34, "250.50"}, {35, "2249.50"}},
         std::pair{"1500.00", "500.00"}},
        {"base in whole zloty, 19 % in grosze",
         {{"P28", "50000.49"}},
         {{30, "50000.49"}, {42, "50000.49"}, {43, "50000.00"}, {44, "9500.00"}, {51, "9500.00"}}},
        {"half a zloty of base rounds up",
         {{"P28", "1000.50"}},
         {{43, "1001.00"}, {44, "190.19"}, {49, "190.19"}, {51, "190.00"}}},
        {"losses of both rows",
         {{"P28", "100.00"}, {"P29", "300.00"}},
         {{25, "0"}, {26, "3000.00"}, {30, "0"}, {31, "200.00"}, {35, "0"}},
         std::pair{"3000.00", "6000.00"}},
        {"a loss of relief beyond the business loss adds the rest to the income",
         {},
         {{36, "5000.00"}, {37, "2000.00"}, {38, "3000.00"}, {40, "0"}, {42, "2000.00"}},
         std::pair{"3000.00", "6000.00"},
         std::pair{"5000.00", "0"}},
        {"a loss of relief without a business loss is all income",
         {},
         {{36, "5000.00"}, {37, "5000.00"}, {38, "0"}, {40, "0"}, {43, "5000.00"}},
         std::nullopt,
         std::pair{"5000.00", "0"}},
        {"a loss of relief below the business loss leaves a loss",
         {},
         {{37, "0"}, {38, "1000.00"}, {40, "2000.00"}, {42, "0"}},
         std::pair{"3000.00", "6000.00"},
         std::pair{"1000.00", "0"}},
        {"special production: beyond its loss",
         {{"P28", "100.00"}, {"P29", "300.00"}},
         {{36, "500.00"}, {37, "300.00"}, {39, "200.00"}, {41, "0"}},
         std::nullopt,
         std::pair{"0", "500.00"}},
        {"special production: below its loss",
         {{"P28", "100.00"}, {"P29", "300.00"}},
         {{37, "0"}, {39, "100.00"}, {41, "100.00"}},
         std::nullopt,
         std::pair{"0", "100.00"}},
        {"both losses of relief without losses add up",
         {},
         {{36, "150.00"}, {37, "150.00"}, {38, "0"}, {39, "0"}},
         std::nullopt,
         std::pair{"100.00", "50.00"}},
        {"the health contribution is cut to the tax after the additions",
         {{"P28", "10000.00"}, {"P45", "100.00"}, {"P48", "2500.00"}, {"P50", "10.40"}},
         {{44, "1900.00"}, {47, "2000.00"}, {48, "2000.00"}, {49, "0"}, {51, "10.00"}}},
        {"the advances due beyond the tax",
         {{"P28", "10000.00"}, {"P27", "1000.00"}, {"P32", "1500.00"}},
         {{51, "1900.00"}, {52, "2500.00"}, {53, "0"}, {54, "600.00"}}},
        {"the tax less the advances due",
         {{"P28", "10000.00"}, {"P27", "1000.55"}},
         {{52, "1000.55"}, {53, "899.45"}, {54, "0"}}},
        {"the other taxes are to pay",
         {{"P28", "10000.00"},
          {"P55", "500.00"},
          {"P56", "100.00"},
          {"P57", "50.00"},
          {"P58", "100.40"},
          {"P59", "20.00"},
          {"P60", "30.00"}},
         {{61, "50.00"}, {62, "0"}, {63, "1600.00"}, {64, "0"}}},
        {"the advances paid and the tax paid abroad are overpaid",
         {{"P28", "10000.00"}, {"P55", "2000.00"}, {"P58", "10.00"}, {"P59", "20.60"}},
         {{61, "0"}, {62, "11.00"}, {63, "0"}, {64, "111.00"}}},
    };
    // Each case gets its own taxpayer, so rows of earlier cases stay in the database without
    // reaching this one.
    for (const Figures &c : cases) {
        SCOPED_TRACE(c.name);
        // The count has to agree with the PIT/B row inserted below it: 1 with a pair, 0 without.
        const int id = Taxpayer({{"PitBPod", c.business ? 1 : 0}});
        if (c.business)
            PitB(id, 1, c.business->first, c.business->second);
        // Utrata has no count on the taxpayer; the row alone is enough for the model to use it.
        if (c.lost)
            Utrata(id, c.lost->first, c.lost->second);
        InsertForm("Pit36L", id, c.stored);
        auto m = Loaded(id);
        // EXPECT lets the loop go on after a mismatch, so one run shows each wrong position of a
        // case, named by the number printed with it.
        for (const auto &[n, value] : c.expected)
            EXPECT_EQ(m->GetPole(n), Zl(value)) << "position " << n;
    }
}

// The business row comes from the stored attachments, whether or not the
// return itself has been saved.
TEST_F(Pit36L, BusinessRowComesFromTheAttachments) {
    // `counts` goes straight into the taxpayer row, while pitZRow and returnRow decide whether
    // those rows exist. With one PIT/B and two PIT/ZG, 23 is 60000.00 + 500.00 + 300.00 =
    // 60800.00, 24 is 30000.00 + 100.00 + 50.00 = 30150.00, and 25 is the difference, 30650.00.
    // When the PIT/Z row exists its four totals replace these sums, they are not added.
    const struct Case {
        const char *name;
        QVariantMap counts;
        bool pitZRow;
        bool returnRow;
        const char *p23, *p24, *p25, *p26;
        bool printed; // 23 and 24
    } cases[] = {
        {"nothing attached", {}, false, true, "0", "0", "0", "0", false},
        {"two PIT/B",
         {{"PitBPod", 2}},
         false,
         true,
         "100000.00",
         "80000.00",
         "20000.00",
         "0",
         true},
        {"PIT/B and PIT/ZG before the return is saved",
         {{"PitBPod", 1}, {"PitZGPod", 2}},
         false,
         false,
         "60800.00",
         "30150.00",
         "30650.00",
         "0",
         true},
        {"PIT/ZG alone", {{"PitZGPod", 1}}, false, true, "500.00", "100.00", "400.00", "0", true},
        {"PIT/Z's totals are taken over PIT/B and PIT/ZG",
         {{"PitBPod", 1}, {"PitZGPod", 1}, {"PitZPod", 1}},
         true,
         true,
         "8000.00",
         "9000.00",
         "0",
         "1000.00",
         true},
        // once a fault: a PIT/Z marked but never saved dropped the foreign
        // revenue and costs out of the business row
        {"PIT/Z marked without its row",
         {{"PitBPod", 1}, {"PitZGPod", 1}, {"PitZPod", 1}},
         false,
         true,
         "60500.00",
         "30100.00",
         "30400.00",
         "0",
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Taxpayer(c.counts);
        // The same five attachments are stored for every case, even for "nothing attached". Only
        // the counts differ, which shows that rows numbered above the count are left out.
        PitB(id, 1, "60000.00", "30000.00");
        PitB(id, 2, "40000.00", "50000.00");
        PitZG(id, 1, "0", "500.00", "100.00");
        PitZG(id, 2, "0", "300.00", "50.00");
        PitZG(id, 3, "0", "9000.00", "0"); // beyond the count
        if (c.pitZRow)
            PitZ(id, "8000.00", "9000.00", "0", "1000.00");
        // A row without amounts is enough to make FormRowRead true, so the cases can tell a saved
        // return from a new one without changing any figure.
        if (c.returnRow)
            InsertForm("Pit36L", id, {});
        auto m = Loaded(id);
        EXPECT_EQ(m->FormRowRead(), c.returnRow);
        EXPECT_EQ(m->GetPole(23), Zl(c.p23));
        EXPECT_EQ(m->GetPole(24), Zl(c.p24));
        EXPECT_EQ(m->GetPole(25), Zl(c.p25));
        EXPECT_EQ(m->GetPole(26), Zl(c.p26));
        // 23 and 24 print as soon as one attachment is counted and stay blank otherwise, whatever
        // rows are stored.
        EXPECT_EQ(m->GetDruk(23), c.printed);
        EXPECT_EQ(m->GetDruk(24), c.printed);
        // A count left out of the map comes back as an invalid QVariant, whose toInt is 0. That is
        // the figure expected for a kind not attached.
        EXPECT_EQ(m->AttachmentCount(102), c.counts.value("PitZPod").toInt());
        EXPECT_EQ(m->GetPole(103), Money::Zloty(c.counts.value("PitZGPod").toInt()));
    }
}

// The tax paid abroad of PIT/ZG position 31, at most the tax.
TEST_F(Pit36L, TaxPaidAbroadIsCutToTheTax) {
    // Income 50000.00 gives a tax of 9500.00 in 44, and the 100.00 in 45 raises the total to
    // 9600.00. Two attachments of 6000.00 make 12000.00, cut to 44 and not to the total, so 46 is
    // 9500.00 and 47 keeps 100.00. One attachment fits whole: 9600.00 - 6000.00 = 3600.00.
    const struct Case {
        const char *name;
        int pitZG;
        const char *paid;
        const char *p46;
        const char *p47;
        // Printing follows the count and not the amount: with one PIT/ZG and nothing paid 46
        // prints its 0, with no PIT/ZG it stays blank.
        bool printed;
    } cases[] = {
        {"beyond the tax", 2, "6000.00", "9500.00", "100.00", true},
        {"below the tax", 1, "6000.00", "6000.00", "3600.00", true},
        {"nothing paid", 1, "0", "0", "9600.00", true},
        {"no PIT/ZG", 0, "6000.00", "0", "9600.00", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Taxpayer({{"PitZGPod", c.pitZG}});
        PitZG(id, 1, c.paid, "0", "0");
        PitZG(id, 2, c.paid, "0", "0");
        InsertForm("Pit36L", id, {{"P28", "50000.00"}, {"P45", "100.00"}});
        auto m = Loaded(id);
        EXPECT_EQ(m->GetPole(44), Zl("9500.00"));
        EXPECT_EQ(m->GetPole(46), Zl(c.p46));
        EXPECT_EQ(m->GetPole(47), Zl(c.p47));
        EXPECT_EQ(m->GetDruk(46), c.printed);
    }
}

// Once a fault: the loss of relief was read only with the return's row, so a
// new return showed it as 0 and too low a base until saved.
TEST_F(Pit36L, LossOfReliefIsReadWithoutTheReturnsRow) {
    const int id = Taxpayer();
    Utrata(id, "1000.00", "200.00");
    // This row has the other rodz and large amounts, so adding it by mistake would be plain in 36,
    // where only 1000.00 + 200.00 may appear.
    Utrata(id, "7000.00", "7000.00", "M");
    auto m = Loaded(id);
    EXPECT_FALSE(m->FormRowRead());
    EXPECT_EQ(m->Gosp(), Zl("1000.00"));
    EXPECT_EQ(m->Rol(), Zl("200.00"));
    // Without a business loss to absorb it, the whole relief becomes income and reaches the base
    // in 43 unchanged.
    EXPECT_EQ(m->GetPole(36), Zl("1200.00"));
    EXPECT_EQ(m->GetPole(43), Zl("1200.00"));
    // another taxpayer without a row in the same model
    ASSERT_TRUE(m->Load(Taxpayer()));
    // The model is reused on purpose: Load must clear the relief of the previous taxpayer when the
    // new one has no Utrata row, or 1200.00 would carry over into the wrong return.
    EXPECT_EQ(m->Gosp(), Money());
    EXPECT_EQ(m->Rol(), Money());
    EXPECT_EQ(m->GetPole(36), Money());
}

// Kind 1 replaces the business amount and kind 2 the special production amount; the other one is
// kept. A call with a negative amount or another kind changes nothing.
TEST_F(Pit36L, SetUtrataTakesTwoKindsAndRecalculates) {
    const struct Case {
        const char *name;
        int kind;
        const char *amount;
        const char *gosp, *rol;
    } cases[] = {
        {"business", 1, "300.00", "300.00", "100.00"},
        {"special production", 2, "300.00", "0", "300.00"},
        {"a negative amount is dropped", 2, "-1.00", "0", "100.00"},
        {"an unknown kind is dropped", 3, "300.00", "0", "100.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Taxpayer();
        // Starting from 100.00 instead of nothing lets a dropped call be told from one that resets
        // the amount to 0.
        Utrata(id, "0", "100.00");
        auto m = Loaded(id);
        m->SetUtrata(c.kind, Zl(c.amount));
        EXPECT_EQ(m->Gosp(), Zl(c.gosp));
        EXPECT_EQ(m->Rol(), Zl(c.rol));
        // 36 and 42 are read straight after the setter, so the setter itself must recalculate. For
        // "business" both are 300.00 + 100.00 = 400.00.
        EXPECT_EQ(m->GetPole(36), Zl(c.gosp) + Zl(c.rol));
        EXPECT_EQ(m->GetPole(42), Zl(c.gosp) + Zl(c.rol));
    }
}

// Two kinds of refusal are kept apart: a value out of range is dropped silently, while a position
// that the call does not handle leaves a message.
TEST_F(Pit36L, SettersTakeOnlyWhatTheFormAllows) {
    const struct Case {
        const char *name;
        int n;
        const char *typed;
        const char *held; // GetPole afterwards
    } cases[] = {
        {"a negative amount is dropped", 27, "-5.00", "1000.00"},
        {"the OPP amount is kept as typed", 110, "12.39", "12.39"},
        {"a month is taken", 65, "17.00", "17.00"},
        {"the last month of the advances is taken", 100, "3.00", "3.00"},
        {"the contributions are kept as entered and cut", 34, "99999.00", "10000.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new return for each case keeps one setter from influencing the next. The income of
        // 10000.00 is also the limit that the 99999.00 typed into 34 is cut to.
        auto m = Return({{"P27", "1000.00"}, {"P28", "10000.00"}});
        m->SetField(c.n, Zl(c.typed));
        EXPECT_EQ(m->GetPole(c.n), Zl(c.held));
    }
    auto m = Return({});
    m->SetField(34, Zl("99999.00"));
    // The typed amount is kept beside the cut one. With no income 34 can show nothing, yet the
    // entry is still there to be used again when the income grows.
    EXPECT_EQ(m->GetEntered(34), Zl("99999.00"));

    m->SetRok(2005);
    m->SetRok(-1);
    EXPECT_EQ(m->GetPole(22), Zl("2005.00"));
    EXPECT_EQ(m->Rok(), 2005);
    // The order matters, because a refused count is seen by the previous one staying. 105 takes 99
    // and then refuses 100, so it still holds 99; 106 refuses -1 and stays at 0 before it takes 7.
    for (const auto &[n, count, held] : {std::tuple{105, 99, 99}, std::tuple{105, 100, 99},
                                         std::tuple{106, -1, 0}, std::tuple{106, 7, 7}}) {
        m->SetLiczba(n, count);
        EXPECT_EQ(m->Liczba(n), held) << n << " " << count;
    }
    EXPECT_EQ(m->GetPole(105), Zl("99.00"));
    // Must come before the calls below: it shows that the refusals so far, negative year and
    // counts out of range, raised no message.
    EXPECT_TRUE(messages.entries.empty());
    // 23 is computed and 22 has its own setter, SetRok, so SetField refuses both and reports each.
    // The year still reads 2005 afterwards.
    m->SetField(23, Zl("1.00"));
    m->SetField(22, Zl("2006.00"));
    EXPECT_EQ(m->GetPole(21), Money());
    EXPECT_FALSE(m->GetDruk(107));
    EXPECT_FALSE(m->GetDruk(20));
    // 111 stays empty whatever is asked, and unlike the calls above this leaves no message: the
    // list below has five texts and none is for SetEmpty.
    m->SetEmpty(111, false);
    EXPECT_TRUE(m->IsEmpty(111));
    EXPECT_EQ(m->GetPole(22), Zl("2005.00"));
    EXPECT_EQ(messages.Texts(), (QStringList{U("Procedura: SetField - pole: 23 nieokreślone."),
                                             U("Procedura: SetField - pole: 22 nieokreślone."),
                                             U("Procedura: GetPole - pole: 21 nieokreślone."),
                                             U("Procedura: GetDruk - pole: 107 nieokreślone."),
                                             U("Procedura: GetDruk - pole: 20 nieokreślone.")}));
}

TEST_F(Pit36L, DeductionsBeyondTheIncomeAreMarkedAndReported) {
    const struct Case {
        const char *name;
        std::map<QString, const char *> stored;
        bool over;
    } cases[] = {
        {"within the income", {{"P28", "1000.00"}, {"P33", "400.00"}, {"P34", "600.00"}}, false},
        {"contributions cut to the income", {{"P28", "1000.00"}, {"P34", "5000.00"}}, false},
        {"past losses beyond the income", {{"P28", "1000.00"}, {"P33", "1000.01"}}, true},
    };
    // The hint and the finding are worded differently, and the hint carries a \r as its line
    // break. They have to be changed separately.
    const QString hint = U("Suma kwot z poz.33 i 34 nie może\rprzekroczyć sumy kwot z poz.25 i 30");
    const QString finding = U("Suma kwot z poz.33 i 34 przekracza sumę kwot z poz.25 i 30");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Return(c.stored);
        // Both positions of the sum are marked, even when 33 alone is too high.
        for (int n : {33, 34}) {
            EXPECT_EQ(m->Hint(n).color, c.over ? kHintRed : 0u);
            EXPECT_EQ(m->Hint(n).show, c.over);
            EXPECT_EQ(m->Hint(n).text, c.over ? hint : QString());
        }
        // Check writes its findings to the database, from where ErrorsOf reads them. The hints
        // above are there without it.
        m->Check();
        const Findings over = {{33, finding}, {34, finding}};
        EXPECT_EQ(ErrorsOf(*dm), c.over ? over : Findings());
    }
}

// The tax due 1 257 gives 12.57, cut to 12.50.
TEST_F(Pit36L, OppAmountAboveOnePercentOfTheTaxIsMarkedAndReported) {
    const struct Case {
        const char *p110;
        bool over;
    } cases[] = {{"12.51", true}, {"12.50", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.p110);
        // The base 6615.79 rounds to 6616.00, 19 % of it is 1257.04, and 51 is 1257.00. The name
        // and number are given so that no other OPP finding joins the one expected.
        auto m = Return({{"P28", "6615.79"}, {"KwotaOPP", c.p110}}, {},
                        {{"NazwaOPP", "Fundacja"}, {"NumerOPP", "0000012345"}});
        EXPECT_EQ(m->GetPole(51), Zl("1257.00"));
        EXPECT_EQ(m->LimitOPP(), Zl("12.50"));
        // The amount above the limit is kept and only marked, unlike the contributions in 34,
        // which are cut.
        EXPECT_EQ(m->GetPole(110), Zl(c.p110));
        EXPECT_EQ(m->Hint(110).color, c.over ? kHintRed : 0u);
        EXPECT_EQ(m->Hint(110).text,
                  c.over ? U("Wnioskowana kwota przekracza kwotę\rmożliwą do odliczenia = 12,50 zł")
                         : QString());
        m->Check();
        const Findings over = {{110, "Wnioskowana kwota przekracza kwotę możliwego odliczenia"}};
        // The first case reports an error and the second expects none, so a Check must not leave
        // findings of the return before it in the result.
        EXPECT_EQ(ErrorsOf(*dm), c.over ? over : Findings());
    }
}

// The expected lists run by position number and are compared in that order. OPP data is checked as
// a group: a number alone calls for the name and the amount, while a return with none of the three
// reports nothing. A name of blanks and a stored amount of 0 count as not given. In the last case
// there is no tax, so the limit is 0 and even 5.00 is too much.
TEST_F(Pit36L, ChecksTheFormInOrder) {
    const struct Case {
        const char *name;
        std::map<QString, const char *> amounts;
        QVariantMap other;
        Findings expected;
    } cases[] = {
        {"nothing to report", {{"P28", "100.00"}}, {{"P21", 1}, {"P22", 2005}}, {}},
        {"every finding of the form",
         {{"P28", "100.00"}, {"P33", "200.00"}, {"KwotaOPP", "0"}},
         {{"P22", 2005}, {"NazwaOPP", "  "}},
         {{21, "Gdy wypełniono poz.22 należy zaznaczyć kwadrat w poz.21"},
          {33, "Suma kwot z poz.33 i 34 przekracza sumę kwot z poz.25 i 30"},
          {34, "Suma kwot z poz.33 i 34 przekracza sumę kwot z poz.25 i 30"},
          {108, "Nazwa OPP nie podana"},
          {109, "Numer KRS nie podany"},
          {110, "Wnioskowana kwota nie podana"}}},
        {"the box without the year",
         {},
         {{"P21", 1}, {"NumerOPP", "0000012345"}},
         {{22, "Gdy zaznaczono kwadrat w poz.21 należy wypełnić poz.22"},
          {108, "Nazwa OPP nie podana"},
          {110, "Wnioskowana kwota nie podana"}}},
        {"advances due and none paid",
         {{"P27", "22000.00"}},
         {},
         {{55, "Należy sprawdzić, czy pozycja nie powinna być wypełniona"}}},
        {"advances due and some paid", {{"P27", "22000.00"}, {"P55", "1000.00"}}, {}, {}},
        {"more than the tax allows",
         {{"KwotaOPP", "5.00"}},
         {{"NazwaOPP", "Fundacja"}, {"NumerOPP", "0000012345"}},
         {{110, "Wnioskowana kwota przekracza kwotę możliwego odliczenia"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Return(c.amounts, {}, c.other);
        m->Check();
        EXPECT_EQ(ErrorsOf(*dm), c.expected);
    }
}

// An empty value and a wrong value give different texts for the same position, and blanks are
// removed before deciding which applies. A NIP of " - " therefore counts as not given, and a
// padded province name is still recognised.
TEST_F(Pit36L, ChecksTheIdentityTrimmed) {
    // The wrong numbers fail on their last digit. The weighted sum of the NIP is 225, which leaves
    // 5 when divided by 11, but the number ends in 6. The PESEL sums to 101, which calls for 9,
    // but it ends in 8. The PESEL of the young taxpayer is correct and agrees with the birth date,
    // so the age is the one thing reported.
    const struct Case {
        const char *name;
        QVariantMap taxpayer;
        Findings expected;
    } cases[] = {
        {"complete", {}, {}},
        {"a spouse's wrong data is not the form's",
         {{"Sposob", 1}, {"MNIP", "1"}, {"MPesel", "1"}, {"MNazwisko", ""}},
         {}},
        {"blanks count as nothing",
         {{"NIP", " - "},
          {"Nazwisko", "  "},
          {"Imie", " "},
          {"DataUr", QVariant()},
          {"Pesel", ""},
          {"Wojew", "  "},
          {"Powiat", " "},
          {"Gmina", " "},
          {"Ulica", " "},
          {"Posesja", " "},
          {"Miasto", " "},
          {"KodPoczt", ""},
          {"UrzadId", 0}},
         {{1, "NIP podatnika nie podany"},
          {5, "Nazwa urzędu skarbowego nie podana"},
          {7, "Nazwisko podatnika nie podane"},
          {8, "Imię podatnika nie podane"},
          {9, "Data urodzenia podatnika nie podana"},
          {10, "PESEL nie podany"},
          {11, "Nazwa województwa nie podana"},
          {12, "Nazwa powiatu nie podana"},
          {13, "Nazwa gminy nie podana"},
          {14, "Nazwa ulicy nie podana"},
          {15, "Numer domu nie podany"},
          {17, "Nazwa miejscowości nie podana"},
          {18, "Kod pocztowy nie podany"}}},
        {"invalid values",
         {{"NIP", "526-025-09-96"},
          {"Pesel", "44051401358"},
          {"Wojew", "Mazowsze"},
          {"KodPoczt", "123"}},
         {{1, "Nieprawidłowy NIP podatnika"},
          {10, "Nieprawidłowy PESEL"},
          {11, "Nieprawidłowa nazwa województwa"},
          {18, "Nieprawidłowy numer kod pocztowego"}}},
        {"a padded province is a province", {{"Wojew", " mazowieckie "}}, {}},
        {"a PESEL of another birth date",
         {{"DataUr", "1944-05-15"}},
         {{9, "Niezgodność PESEL - data urodzenia"}, {10, "Niezgodność PESEL - data urodzenia"}}},
        {"too young",
         {{"DataUr", "1991-01-06"}, {"Pesel", "91010600001"}},
         {{9, "Data urodzenia [06-01-1991] poprawna?"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // No return row is stored here, so Check has to work on a return that was never saved.
        auto m = Loaded(Taxpayer(c.taxpayer));
        m->Check();
        EXPECT_EQ(ErrorsOf(*dm), c.expected);
    }
}

// Whether a position prints does not follow from its amount alone. 43 and 44 print although they
// are 0 here, while the zeros in 25 and 37 do not.
TEST_F(Pit36L, PrintsByThePositionsRules) {
    const int id = Taxpayer({{"PitBPod", 1}, {"Nip3Pod", 1}});
    PitB(id, 1, "1000.00", "3000.00");
    Utrata(id, "500.00", "0");
    // A stored 0 differs from a column left out: 27 and 66 hold 0 and print, 28 and 65 are not
    // given and stay blank.
    InsertForm("Pit36L", id, {{"P27", "0"}, {"P33", "10.00"}, {"P66", "0"}},
               {{"P22", 2005}, {"P106", 2}});
    auto m = Loaded(id);
    const struct Case {
        int n;
        bool printed;
    } cases[] = {
        {22, true},   {23, true},   {24, true},   {25, false}, {26, true},   {27, true},
        {28, false},  {30, false},  {31, false},  {33, true},  {34, false},  {35, true},
        {36, true},   {37, false},  {38, true},   {39, false}, {40, true},   {41, false},
        {42, true},   {43, true},   {44, true},   {45, false}, {46, false},  {47, true},
        {49, true},   {51, true},   {52, true},   {53, true},  {54, true},   {55, false},
        {61, true},   {62, true},   {63, true},   {64, true},  {65, false},  {66, true},
        {101, true},  {102, false}, {103, false}, {104, true}, {105, false}, {106, true},
        {110, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(m->GetDruk(c.n), c.printed) << "position " << c.n;
    // The loss of 2000.00, from 1000.00 less 3000.00, is reduced by the relief of 500.00.
    EXPECT_EQ(m->GetPole(40), Zl("1500.00"));
    EXPECT_EQ(m->GetPole(104), Zl("1.00"));
    // Shows that each position asked for above is one the model knows, as an unknown one would
    // have left a message.
    EXPECT_TRUE(messages.entries.empty());
}

// Fills a return that has no row yet, saves it and compares it with a second model read back from
// the database, so that Save and Load must agree on each column set here.
TEST_F(Pit36L, SavedReturnLoadsTheSame) {
    const int id = Taxpayer({{"PitZGPod", 1}, {"PitBPod", 1}});
    PitB(id, 1, "20000.00", "5000.00");
    PitZG(id, 1, "10.00", "40.00", "5.00");
    auto m = Loaded(id);
    EXPECT_FALSE(m->FormRowRead());
    m->SetCel(2, true);
    m->SetFlag(21, true);
    m->SetRok(2004);
    m->SetLiczba(106, 3);
    int k = 1;
    for (int n : {27, 28, 29, 32, 33, 45, 50, 55, 56, 57, 58, 59, 60, 65, 76, 77, 89, 100, 110}) {
        // The amount grows with k, so no two positions hold the same one and a pair of swapped
        // columns would show in the comparison.
        m->SetField(n, Money::Of(k * 10, k));
        m->SetEmpty(n, false);
        ++k;
    }
    // Far above the income, so 34 shows less than was typed. The column must still get the full
    // 90000.00, or the entry would be lost on the next load.
    m->SetField(34, Zl("90000.00")); // entered above its limit
    m->SetField(48, Zl("1.00"));
    // Brings 48 back to zero while it stays marked as filled. The column must then hold 0 and not
    // NULL, which the isNull check below tells apart, since toLongLong gives 0 for both.
    m->SetField(48, Money());
    m->SetEmpty(34, false);
    m->SetEmpty(48, false);
    m->Text(TPit36L::kStraty) = "2005: 100 zł";
    m->Text(107) = "tel. 22 123 45 67";
    m->Text(108) = "Fundacja";
    m->Text(109) = "0000012345";
    m->Text(112) = "Jan Nowak";
    ASSERT_TRUE(m->Save());
    EXPECT_TRUE(Column("Pit36L", "P6_2", id).toBool());
    EXPECT_TRUE(Column("Pit36L", "P21", id).toBool());
    EXPECT_FALSE(Column("Pit36L", "P20", id).toBool());
    EXPECT_EQ(Column("Pit36L", "P34", id).toLongLong(), RawZl("90000.00"));
    EXPECT_EQ(Column("Pit36L", "P48", id).toLongLong(), 0);
    EXPECT_FALSE(Column("Pit36L", "P48", id).isNull());
    // Positions the test never set must be saved as NULL, so that they load as empty again.
    for (const char *untouched : {"P66", "P88", "P99"})
        EXPECT_TRUE(Column("Pit36L", untouched, id).isNull()) << untouched;
    EXPECT_EQ(Column("Pit36L", "P22", id).toInt(), 2004);
    EXPECT_EQ(Column("Pit36L", "P105", id).toInt(), 0);
    EXPECT_EQ(Column("Pit36L", "P106", id).toInt(), 3);
    EXPECT_EQ(Column("Pit36L", "Straty", id).toString(), U("2005: 100 zł"));
    auto again = Loaded(id);
    // Amounts alone would not show a lost text or flag, so the image and some single fields are
    // compared as well.
    EXPECT_EQ(AmountState(*again), AmountState(*m));
    EXPECT_EQ(again->Image(), m->Image());
    EXPECT_EQ(again->GetEntered(34), Zl("90000.00"));
    EXPECT_TRUE(again->GetCel(2));
    EXPECT_TRUE(again->Flag(21));
    EXPECT_FALSE(again->Flag(20));
    EXPECT_EQ(again->Text(112), "Jan Nowak");
}

// A computed or shown 0 must not be stored as if it had been entered, so 34 and 48 are NULL here.
// The purpose is the exception: the first one is set by default and saved.
TEST_F(Pit36L, UntouchedReturnSavesNulls) {
    auto m = Loaded(Taxpayer());
    ASSERT_TRUE(m->Save());
    for (const char *column : {"P27", "P34", "P48", "P65", "P100", "KwotaOPP"})
        EXPECT_TRUE(Column("Pit36L", column, m->PodatId()).isNull()) << column;
    EXPECT_TRUE(Column("Pit36L", "P6_1", m->PodatId()).toBool());
}

TEST_F(Pit36L, MissingTaxpayerWarnsClearsTheModelAndSavesNothing) {
    auto m = Return({{"P28", "100.00"}});
    // Taken before the failing Load, after which the model refers to 999. The old id is needed to
    // read the stored row back.
    const int id = m->PodatId();
    EXPECT_FALSE(m->Load(999));
    EXPECT_EQ(m->GetPole(28), Money());
    EXPECT_FALSE(m->Save());
    // The cleared model must not overwrite the return loaded before it: its row still holds 100.00
    // although Save was called.
    EXPECT_EQ(Column("Pit36L", "P28", id).toLongLong(), RawZl("100.00"));
    // Two messages in the order of the calls, the first from Load and the second from Save, both
    // naming the id that was asked for.
    EXPECT_EQ(messages.Texts(),
              (QStringList{"Brak podatnika [PodatId = [999].", TaxpayerGoneOnSaveMessage(999)}));
}

// The caption takes the first name trimmed, so the blanks around it do not show up between the
// form's name and the surname.
TEST_F(Pit36L, NamesTheTaxpayerAndTheForm) {
    auto m = Loaded(Taxpayer({{"Imie", " Jan "}}));
    EXPECT_EQ(m->Caption(), "PIT-36L - Jan Kowalski");
    EXPECT_EQ(m->FormCode(), 1);
    EXPECT_EQ(m->Def().Symbol(), "PIT-36L");
}

// Runs the command on the fixture's database directory instead of a loaded model, and expects the
// figures the model gives: 1000.50 becomes a base of 1001.00 and a tax of 190.19.
TEST_F(Pit36L, ComputeCommandGivesTheReturn) {
    const int id = Taxpayer();
    InsertForm("Pit36L", id, {{"P28", "1000.50"}});
    QByteArray out;
    QString error;
    // Exit code 0 means success. ASSERT stops the test here otherwise, with the command's own
    // error text, before the output is parsed.
    ASSERT_EQ(ComputeForm(dir.path(), {"--podatnik", QString::number(id), "--form", "PIT-36L"},
                          &out, &error),
              0)
        << error.toStdString();
    // Positions are keyed by their number as text. An absent key gives an empty object in Qt, so a
    // wrong output fails the comparisons below instead of crashing the test.
    const QJsonObject positions = QJsonDocument::fromJson(out).object()["positions"].toObject();
    EXPECT_EQ(positions["43"].toObject()["value"].toString(), "1001.00");
    EXPECT_EQ(positions["44"].toObject()["value"].toString(), "190.19");
}

} // namespace
