#include "forms/pit36/pit36.h"
#include "tests/forms/forms_fixture.h"

#include <memory>

namespace {

class Pit36 : public FormsTest {
  protected:
    std::unique_ptr<TPit36> Loaded(int podatId) {
        auto m = std::make_unique<TPit36>(dm.get());
        EXPECT_TRUE(m->Load(podatId));
        return m;
    }
    // A couple on PIT-36 filing in the given way, with the taxpayer row's
    // changes and the return's columns.
    int Taxpayer(int sposob, const QVariantMap &changes = {}) {
        QVariantMap row = changes;
        row["Glowny"] = "PIT-36";
        return Couple(sposob, row);
    }
    std::unique_ptr<TPit36> Return(int sposob, const std::map<QString, const char *> &amounts,
                                   const QVariantMap &taxpayer = {}) {
        const int id = Taxpayer(sposob, taxpayer);
        InsertForm("Pit36", id, amounts);
        return Loaded(id);
    }
    // A PIT/ZG attachment of the person with income of column b of row 2 (12)
    // and a foreign pair at `pole`.
    void PitZG(int id, const char *rodz, const char *p12, int pole = 0, const char *revenue = "0",
               const char *costs = "0") {
        InsertForm("PitZG", id, {{"P12", p12}}, {{"Rodz", rodz}, {"NrZal", 1}, {"P7", "Niemcy"}});
        if (pole)
            Insert("Zagranica", {{"PodatId", id},
                                 {"Rodz", rodz},
                                 {"NrZal", 1},
                                 {"Pole", pole},
                                 {"Przychod", RawZl(revenue)},
                                 {"Koszty", RawZl(costs)}});
    }
};

const QString kCheckRow = U("Należy sprawdzić, czy pozycja nie powinna być wypełniona");

struct Figures {
    const char *name;
    int sposob;
    std::map<QString, const char *> stored;
    std::map<int, const char *> expected;
};

TEST_F(Pit36, ComputesTheFormsFiguresToTheGrosz) {
    const Figures cases[] = {
        {"wages alone with contributions and advances",
         0,
         {{"P41", "60000.00"},
          {"P42", "1335.00"},
          {"P45", "8000.00"},
          {"P135", "5000.00"},
          {"P170", "4000.00"},
          {"P184", "8000.00"}},
         {{43, "58665.00"},
          {137, "53665.00"},
          {161, "53665.00"},
          {164, "53665.00"},
          {165, "10752.41"},
          {169, "10752.41"},
          {170, "4000.00"},
          {177, "6752.41"},
          {180, "6752.00"},
          {181, "8000.00"},
          {183, "1248.00"},
          {199, "0"},
          {200, "1248.00"}}},
        {"housing expenses beyond the income wait for later years",
         0,
         {{"P60", "1000.00"}, {"P141", "1500.00"}, {"P144", "2000.00"}},
         {{137, "1000.00"}, {145, "0"}, {146, "2000.00"}, {161, "0"}}},
        {"health jointly, the spouse's above the tax",
         1,
         {{"P166", "500.00"}, {"P170", "100.00"}, {"P171", "1000.00"}},
         {{169, "500.00"}, {170, "0"}, {171, "500.00"}, {177, "0"}}},
        {"contributions beyond the income are cut",
         0,
         {{"P65", "3000.00"}, {"P66", "1000.00"}, {"P131", "500.00"}, {"P135", "2000.00"}},
         {{67, "2000.00"}, {135, "1500.00"}, {137, "0"}}},
        {"flat tax less the tax paid abroad, whole zloty",
         0,
         {{"P189", "1000.40"}, {"P191", "1500.00"}, {"P193", "100.00"}},
         {{191, "1000.40"}, {195, "0"}, {197, "100.00"}, {200, "100.00"}}},
    };
    for (const Figures &c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Return(c.sposob, c.stored);
        for (const auto &[n, value] : c.expected)
            EXPECT_EQ(m->GetField(n), Zl(value)) << "position " << n;
    }
}

// Foreign income exempt with progression sets the rate applied to the base.
TEST_F(Pit36, ForeignIncomeRaisesTheRate) {
    const struct Case {
        const char *name;
        int sposob;
        const char *income, *foreign, *p165, *p162;
    } cases[] = {
        {"alone", 0, "40000.00", "20000.00", "8436.00", "20000.00"},
        {"jointly", 1, "80000.00", "20000.00", "15448.00", "20000.00"},
        // a foreign loss neither divides by zero nor wipes the tax out
        {"a foreign loss", 0, "40000.00", "0", "7027.46", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Taxpayer(c.sposob, {{"PitZGPod", 1}});
        InsertForm("Pit36", id, {{"P60", c.income}});
        if (std::string(c.foreign) == "0")
            PitZG(id, "P", "0", 13, "1000.00", "50000.00");
        else
            PitZG(id, "P", c.foreign);
        auto m = Loaded(id);
        EXPECT_EQ(m->GetField(162), Zl(c.p162));
        EXPECT_EQ(m->GetField(165), Zl(c.p165));
        EXPECT_TRUE(m->GetDruk(162));
    }
}

TEST_F(Pit36, BusinessRowComesFromPitBOrPitZ) {
    const int b = Taxpayer(1, {{"PitBPod", 2}, {"PitBMal", 1}});
    InsertForm("PitB", b, {{"P11", "10000.00"}, {"P12", "4000.00"}}, {{"Rodz", "P"}, {"NrZal", 1}});
    InsertForm("PitB", b, {{"P17", "2000.00"}, {"P18", "9000.00"}}, {{"Rodz", "P"}, {"NrZal", 2}});
    InsertForm("PitB", b, {{"P11", "700.00"}}, {{"Rodz", "M"}, {"NrZal", 1}});
    auto m = Loaded(b);
    EXPECT_EQ(m->GetField(49), Zl("12000.00"));
    EXPECT_EQ(m->GetField(50), Zl("13000.00"));
    EXPECT_EQ(m->GetField(51), Money());
    EXPECT_EQ(m->GetField(52), Zl("1000.00"));
    EXPECT_EQ(m->GetField(92), Zl("700.00"));
    EXPECT_EQ(m->GetField(94), Zl("700.00"));
    EXPECT_EQ(m->AttachmentCount(297), 3);

    // PIT/Z's part C totals, or its part B's when part C has none; the
    // income and loss stay as PIT/Z gives them
    const int z = Taxpayer(0, {{"PitZPod", 1}, {"PitBPod", 1}});
    InsertForm("PitZ", z,
               {{"P19", "5000.00"}, {"P20", "3000.00"}, {"P21", "2500.00"}, {"P23", "700.00"}},
               {{"Rodz", "P"}});
    m = Loaded(z);
    EXPECT_EQ(m->GetField(49), Zl("5000.00"));
    EXPECT_EQ(m->GetField(50), Zl("3000.00"));
    EXPECT_EQ(m->GetField(51), Zl("2500.00"));
    EXPECT_EQ(m->GetField(54), Zl("700.00"));
    ASSERT_TRUE(dm->Exec("UPDATE PitZ SET P33=?, P34=?, P35=?, P36=0 WHERE PodatId=?",
                         {RawZl("8000.00"), RawZl("1000.00"), RawZl("7000.00"), z}));
    m = Loaded(z);
    EXPECT_EQ(m->GetField(49), Zl("8000.00"));
    EXPECT_EQ(m->GetField(51), Zl("7000.00"));
    EXPECT_EQ(m->GetField(54), Money());
}

TEST_F(Pit36, LossOfReliefReducesTheBusinessLossFirst) {
    for (const auto &[costs, p151, p153] :
         {std::tuple{"1600.00", "400.00", "600.00"}, std::tuple{"0", "1000.00", "0"}}) {
        SCOPED_TRACE(costs);
        const int id = Taxpayer(0, {{"PitBPod", 1}});
        InsertForm("PitB", id, {{"P11", "1000.00"}, {"P12", costs}}, {{"Rodz", "P"}, {"NrZal", 1}});
        Insert("Utrata", {{"PodatId", id}, {"Rodz", "P"}, {"Gosp", RawZl("1000.00")}});
        auto m = Loaded(id);
        EXPECT_EQ(m->GetField(151), Zl(p151));
        EXPECT_EQ(m->GetField(153), Zl(p153));
        EXPECT_EQ(m->GetField(157), Money());
        EXPECT_EQ(m->GetField(149), Zl("1000.00"));
    }
}

// A return filed alone keeps the spouse's amounts of an earlier joint filing
// in its row; none of them counts.
TEST_F(Pit36, FiledAloneTheSpousesAmountsDoNotCount) {
    const int id = Taxpayer(0, {{"PitBPod", 1}, {"PitBMal", 2}});
    InsertForm("Pit36", id, {{"P84", "10000.00"}, {"P88", "100.00"}, {"P136", "50.00"}},
               {{"P37", 1}, {"P37a", 1}, {"P40", 2004}});
    auto m = Loaded(id);
    for (int n : {84, 123, 125, 126, 136, 138})
        EXPECT_EQ(m->GetField(n), Money()) << n;
    EXPECT_EQ(m->GetField(161), Money());
    EXPECT_EQ(m->GetField(181), Money());
    EXPECT_EQ(m->AttachmentCount(297), 1);
    EXPECT_FALSE(m->GetDruk(84));
    EXPECT_FALSE(m->GetBox(37, 2));
    EXPECT_TRUE(m->GetBox(37, 1));
    EXPECT_EQ(m->Rok(40), 0);
    EXPECT_FALSE(m->GetDruk(80));
    EXPECT_TRUE(m->GetDruk(137));
    messages.Clear();
    EXPECT_FALSE(m->GetDruk(310));
    EXPECT_EQ(messages.Texts(), QStringList{U("Procedura: GetDruk - pole: 310 nieokreślone.")});
}

// Saving a return filed alone keeps the spouse's stored amounts: they only
// stop counting.
TEST_F(Pit36, FiledAloneTheSpousesStoredAmountsSurviveASave) {
    auto m = Return(0, {{"P88", "100.00"},
                        {"P91", "50.00"},
                        {"P213", "10.00"},
                        {"P136", "5.00"},
                        {"P84", "700.00"}});
    ASSERT_TRUE(m->Save());
    for (const auto &[column, amount] :
         {std::pair{"P88", "100.00"}, std::pair{"P91", "50.00"}, std::pair{"P213", "10.00"},
          std::pair{"P136", "5.00"}, std::pair{"P84", "700.00"}})
        EXPECT_EQ(Column("Pit36", column, m->PodatId()), RawZl(amount)) << column;
}

// The counts and years print, so they can be read like any position.
TEST_F(Pit36, CountsAndYearsAreReadLikeAmounts) {
    auto m = Return(1, {}, {{"PitBPod", 2}, {"PitBMal", 1}, {"PitO", 1}, {"Nip3Mal", 1}});
    m->SetRok(39, 2004);
    m->SetLiczba(306, 3);
    messages.Clear();
    EXPECT_EQ(m->GetField(297), Zl("3"));
    EXPECT_EQ(m->GetField(301), Zl("1"));
    EXPECT_EQ(m->GetField(305), Zl("1"));
    EXPECT_EQ(m->GetField(39), Zl("2004"));
    EXPECT_EQ(m->GetField(306), Zl("3"));
    EXPECT_TRUE(m->GetDruk(297));
    EXPECT_FALSE(m->GetDruk(298));
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(Pit36, SaveAndLoadKeepWhatWasEntered) {
    const int id = Taxpayer(0, {{"PitZGPod", 1}});
    PitZG(id, "P", "0", 25, "1000.00", "200.00");
    auto m = Loaded(id);
    m->SetField(75, Zl("500.00"));
    m->SetEmpty(75, false);
    m->SetField(314, Zl("12.37"));
    m->SetEmpty(314, false);
    m->SetLiczba(306, 1);
    m->SetLiczba(307, 2);
    m->SetRok(39, 1999);
    EXPECT_EQ(m->Rok(39), 0);
    m->SetRok(39, 2003);
    EXPECT_EQ(m->GetField(75), Zl("1500.00"));
    EXPECT_EQ(m->GetField(76), Zl("200.00"));
    EXPECT_EQ(m->GetField(314), Zl("12.30"));
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(Column("Pit36", "P75", id), RawZl("500.00"));
    auto again = Loaded(id);
    EXPECT_EQ(AmountState(*again), AmountState(*m));
    EXPECT_EQ(again->Liczba(306), 1);
    EXPECT_EQ(again->Liczba(307), 2);
    EXPECT_EQ(again->Rok(39), 2003);
    again->SetRok(39, 0);
    EXPECT_EQ(again->Rok(39), 0);
}

// A negative value in the row (from a script or an import) reads as nothing.
TEST_F(Pit36, NegativeStoredAmountsDoNotRaiseTheTax) {
    auto m = Return(
        0, {{"P41", "50000.00"}, {"P135", "-5000.00"}, {"P170", "-100.00"}, {"P42", "-3000.00"}});
    EXPECT_EQ(m->GetField(135), Money());
    EXPECT_EQ(m->GetField(42), Money());
    EXPECT_EQ(m->GetField(137), Zl("50000.00"));
    EXPECT_EQ(m->GetField(170), Money());
}

TEST_F(Pit36, CheckFindsIncompleteRowsHousingAndTheOpp) {
    auto m = Return(2, {{"P41", "50000.00"}, {"P88", "100.00"}, {"P141", "10.00"}},
                    {{"MNIP", "526-025-09-95"}});
    m->Text(312) = U("Fundacja");
    m->Check();
    EXPECT_EQ(ErrorsOf(*dm), (Findings{{1, U("NIP podatnika i małżonka jest taki sam")},
                                       {2, U("NIP podatnika i małżonka jest taki sam")},
                                       {42, kCheckRow},
                                       {45, kCheckRow},
                                       {84, kCheckRow},
                                       {85, kCheckRow},
                                       {184, kCheckRow}, // her advance due, none paid
                                       {313, U("Numer KRS nie podany")},
                                       {314, U("Wnioskowana kwota nie podana")}}));
    // filed alone without PIT/D, a housing amount asks where PIT/D went
    m = Return(0, {{"P141", "10.00"}});
    m->Check();
    EXPECT_EQ(ErrorsOf(*dm),
              (Findings{{308, U("Należy zaznaczyć właściwy kwadrat")},
                        {309, U("Należy zaznaczyć właściwy kwadrat")},
                        {310, U("Należy podać NIP, nazwisko i imię małżonka oraz urząd, do "
                                "którego został złożony PIT/D")}}));
}

// Advances due with none entered as paid leave the whole tax to pay: 184
// asks to be checked until an amount paid stands there.
TEST_F(Pit36, AdvancesDueWithNonePaidAreReported) {
    using Amounts = std::map<QString, const char *>;
    const Amounts row = {{"P41", "80000.00"}, {"P42", "1335.00"}, {"P45", "12000.00"}};
    for (const char *paid : {"", "0", "12000.00"}) {
        SCOPED_TRACE(paid);
        Amounts amounts = row;
        if (*paid)
            amounts["P184"] = paid;
        auto m = Return(0, amounts);
        m->Check();
        const Findings expected =
            QString(paid) == "12000.00" ? Findings{} : Findings{{184, kCheckRow}};
        EXPECT_EQ(ErrorsOf(*dm), expected);
    }
}

} // namespace
