/*
 * Checks the PIT-38 model without a window: its calculation, limits, print flags, findings, and
 * what it loads and saves. Rows go into a test database first: Taxpayer stores the person, Return
 * adds a Pit38 row and loads it, and PitZG adds attachments, which must be stored before the model
 * is loaded. The tests then change the model through SetField, SetEmpty or Text and read positions
 * back, or save it and look at the columns or at a second model loaded from them. Many tests run a
 * table of cases, each with a taxpayer of its own.
 */
#include "app/taxpayergone.h"
#include "forms/compute/compute.h"
#include "forms/pit38/pit38.h"
#include "tests/forms/forms_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace {

// The models returned here work on the fixture's dm and so must not outlive the test.
class Pit38 : public FormsTest {
  protected:
    // Uses EXPECT_TRUE because ASSERT_TRUE cannot be used in a function that returns a value. The
    // model is returned even when loading failed.
    std::unique_ptr<TPit38> Loaded(int podatId) {
        auto m = std::make_unique<TPit38>(dm.get());
        EXPECT_TRUE(m->Load(podatId));
        return m;
    }
    // A taxpayer filing PIT-38 whose identity passes every check, changed by `changes`.
    int Taxpayer(const QVariantMap &changes = {}) {
        QVariantMap row = changes;
        // Set after `changes` is copied, so a case cannot replace the main form by accident.
        row["Glowny"] = "PIT-38";
        return Couple(0, row);
    }
    // Inserts a Pit38 row even when `amounts` is empty, which is not the same as Taxpayer followed
    // by Loaded, where the return has no row. `other` takes the columns that are not amounts, such
    // as the names and texts.
    std::unique_ptr<TPit38> Return(const std::map<QString, const char *> &amounts,
                                   const QVariantMap &taxpayer = {}, QVariantMap other = {}) {
        const int id = Taxpayer(taxpayer);
        InsertForm("Pit38", id, amounts, other);
        return Loaded(id);
    }
    // PIT/ZG attachment nrZal of the taxpayer: the tax paid abroad (33) and
    // the revenue and costs behind position 32.
    void PitZG(int id, int nrZal, const char *p33, const char *revenue, const char *costs) {
        InsertForm("PitZG", id, {{"P33", p33}},
                   {{"Rodz", "P"}, {"NrZal", nrZal}, {"P7", "Niemcy"}});
        // PodatId, Rodz and NrZal tie this row to its attachment, so they must match the PitZG row
        // inserted above.
        Insert("Zagranica", {{"PodatId", id},
                             {"Rodz", "P"},
                             {"NrZal", nrZal},
                             {"Pole", 32},
                             {"Przychod", RawZl(revenue)},
                             {"Koszty", RawZl(costs)}});
    }
};

// `stored` is keyed by column, `expected` by position number. Positions a case does not list are
// not checked.
struct Figures {
    const char *name;
    std::map<QString, const char *> stored;
    std::map<int, const char *> expected;
};

// The chain under test: 24 and 25 add up the rows, 26 or 27 takes their difference, 29 is 26 less
// 28 in whole zloty, 31 is 29 times the rate in 30. For example 1234.56 gives a base of 1235.00, a
// tax of 234.65 and 235.00 in 34. Foreign tax comes off before rounding: 1900.00 - 100.60 =
// 1799.40, so 34 is 1799.00 and, with 500.00 and 20.00 added, 43 is 2319.00.
TEST_F(Pit38, ComputesTheFormsFiguresToTheGrosz) {
    // When the tax paid abroad exceeds the tax, the excess moves to another position instead of
    // going negative: 190.00 - 100.00 - 150.40 leaves 34 at 0 and puts 60.00 into 35. The flat tax
    // works alike with 41 and 42, but keeps its grosze, and an excess in 42 first lowers 43
    // (190.00 - 50.00 = 140.00) before anything appears in 44.
    const Figures cases[] = {
        {"past losses are cut to the income",
         {{"P20", "10000.00"}, {"P21", "4000.00"}, {"P28", "8000.00"}, {"P30", "19.00"}},
         {{24, "10000.00"},
          {25, "4000.00"},
          {26, "6000.00"},
          {27, "0"},
          {28, "6000.00"},
          {29, "0"},
          {31, "0"},
          {34, "0"},
          {43, "0"}}},
        {"base in whole zloty, tax in grosze",
         {{"P20", "1234.56"}, {"P28", "0"}, {"P30", "19.00"}},
         {{26, "1234.56"}, {29, "1235.00"}, {31, "234.65"}, {34, "235.00"}, {43, "235.00"}}},
        {"a loss leaves no base",
         {{"P20", "100.00"}, {"P21", "300.00"}, {"P30", "19.00"}},
         {{26, "0"}, {27, "200.00"}, {29, "0"}, {31, "0"}}},
        {"row 2 adds to row 1",
         {{"P20", "500.00"}, {"P21", "100.00"}, {"P22", "300.00"}, {"P23", "50.00"}},
         {{24, "800.00"}, {25, "150.00"}, {26, "650.00"}}},
        {"tax less the tax paid abroad, in whole zloty, with the other taxes",
         {{"P20", "10000.00"},
          {"P30", "19.00"},
          {"P32", "100.60"},
          {"P36", "500.00"},
          {"P37", "20.00"}},
         {{31, "1900.00"}, {34, "1799.00"}, {35, "0"}, {43, "2319.00"}, {44, "0"}}},
        {"foreign tax beyond the tax is overpaid",
         {{"P20", "1000.00"}, {"P30", "19.00"}, {"P32", "100.00"}, {"P33", "150.40"}},
         {{31, "190.00"}, {34, "0"}, {35, "60.00"}, {43, "0"}, {44, "60.00"}}},
        {"tax paid abroad beyond the flat tax lowers the tax to pay",
         {{"P20", "1000.00"}, {"P30", "19.00"}, {"P38", "100.00"}, {"P39", "150.00"}, {"P40", "0"}},
         {{41, "0"}, {42, "50.00"}, {43, "140.00"}, {44, "0"}}},
        {"tax paid abroad beyond the flat tax alone is overpaid",
         {{"P38", "100.00"}, {"P39", "150.00"}},
         {{41, "0"}, {42, "50.00"}, {43, "0"}, {44, "50.00"}}},
        {"flat tax less tax paid abroad is not rounded",
         {{"P38", "100.55"}, {"P39", "20.10"}, {"P40", "30.00"}},
         {{41, "50.45"}, {42, "0"}, {43, "50.45"}}},
        {"half a zloty of base rounds up",
         {{"P20", "1000.50"}, {"P30", "19.00"}},
         {{29, "1001.00"}, {31, "190.19"}}},
        // base × rate rounded once: 0.125 is 0.13, 0.00495 is 0.00
        {"a half grosz of tax rounds up", {{"P20", "1.00"}, {"P30", "12.50"}}, {{31, "0.13"}}},
        {"a rate of four decimals is rounded once",
         {{"P20", "1.00"}, {"P30", "0.4950"}},
         {{31, "0"}}},
    };
    for (const Figures &c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Return(c.stored);
        for (const auto &[n, value] : c.expected)
            EXPECT_EQ(m->GetPole(n), Zl(value)) << "position " << n;
    }
}

// The revenue and costs behind PIT/ZG position 32 join row 2 and the tax of
// position 33 joins 32, over the attachments the taxpayer row counts.
TEST_F(Pit38, PitZGAttachmentsAddToTheEnteredParts) {
    // With a row, the entered part and the attachments add up: 22 is 100.00 + 1000.00 + 2000.00 =
    // 3100.00, 23 is 20.00 + 200.00 + 300.00 = 520.00 and 26 their difference, 2580.00. Without a
    // row only the attachments count.
    const struct Case {
        const char *name;
        bool row; // the return has been saved before
        std::map<int, const char *> expected;
    } cases[] = {
        {"with the return's row",
         true,
         {{22, "3100.00"}, {23, "520.00"}, {32, "57.00"}, {26, "2580.00"}}},
        // once a fault: without its row the return showed neither the sums nor their result
        {"before the return is first saved",
         false,
         {{22, "3000.00"}, {23, "500.00"}, {32, "50.00"}, {26, "2500.00"}, {29, "2500.00"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The count in the taxpayer's row decides how many attachments are read, so the third one
        // stored below must stay out of every sum.
        const int id = Taxpayer({{"PitZGPod", 2}});
        PitZG(id, 1, "20.00", "1000.00", "200.00");
        PitZG(id, 2, "30.00", "2000.00", "300.00");
        PitZG(id, 3, "99.00", "9000.00", "0"); // beyond the count
        if (c.row)
            InsertForm("Pit38", id, {{"P22", "100.00"}, {"P23", "20.00"}, {"P32", "7.00"}});
        auto m = Loaded(id);
        // The foreign sums are the same in both cases, because they do not depend on the return's
        // own row.
        EXPECT_EQ(m->ForeignRevenue(), Zl("3000.00"));
        EXPECT_EQ(m->ForeignCosts(), Zl("500.00"));
        EXPECT_EQ(m->ForeignTax(), Zl("50.00"));
        for (const auto &[n, value] : c.expected)
            EXPECT_EQ(m->GetPole(n), Zl(value)) << "position " << n;
        // Two, the count from the taxpayer's row, although three attachments are stored.
        EXPECT_EQ(m->AttachmentCount(58), 2);
    }
}

// Position 22 shows 100.00 entered + 50.00 from the attachment = 150.00, but only the 100.00 may
// be stored. Were the sum written, the next load would add the attachment again and show 200.00.
TEST_F(Pit38, SavesTheEnteredPartsNeverTheSums) {
    const int id = Taxpayer({{"PitZGPod", 1}});
    PitZG(id, 1, "10.00", "50.00", "5.00");
    auto m = Loaded(id);
    m->SetField(22, Zl("100.00"));
    m->SetField(32, Zl("3.00"));
    EXPECT_EQ(m->GetPole(22), Zl("150.00"));
    EXPECT_EQ(m->GetPole(32), Zl("13.00"));
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(Column("Pit38", "P22", id).toLongLong(), RawZl("100.00"));
    // an entered part has no control of its own: it is stored even at 0
    EXPECT_EQ(Column("Pit38", "P23", id).toLongLong(), 0);
    // Needed beside the line above, because a NULL column would also convert to 0.
    EXPECT_FALSE(Column("Pit38", "P23", id).isNull());
    EXPECT_EQ(Column("Pit38", "P32", id).toLongLong(), RawZl("3.00"));
    auto again = Loaded(id);
    EXPECT_EQ(again->GetPole(22), Zl("150.00"));
    EXPECT_EQ(again->GetPole(23), Zl("5.00"));
    EXPECT_EQ(again->GetPole(32), Zl("13.00"));
    // The position still reads as empty although an amount was stored: having an entered part does
    // not clear its flag.
    EXPECT_TRUE(again->IsEmpty(22));
}

// Once a fault: Save wrote the capped 28, so a later drop of the income lost
// the loss the user had entered.
TEST_F(Pit38, PastLossesAreStoredAsEnteredAndCappedOnlyInTheCalculation) {
    // Income is 10000.00 - 4000.00 = 6000.00, so of the 8000.00 entered as past losses only
    // 6000.00 counts for now.
    auto m = Return({{"P20", "10000.00"}, {"P21", "4000.00"}});
    m->SetField(28, Zl("8000.00"));
    m->SetEmpty(28, false);
    EXPECT_EQ(m->GetPole(28), Zl("6000.00"));
    EXPECT_EQ(m->GetEntered(28), Zl("8000.00"));
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(Column("Pit38", "P28", m->PodatId()).toLongLong(), RawZl("8000.00"));
    auto again = Loaded(m->PodatId());
    // Income falls to 500.00 and the cap with it. When the costs then drop to 1000.00, income is
    // 9000.00, the full 8000.00 counts again and 1000.00 is left as the base.
    again->SetField(21, Zl("9500.00"));
    EXPECT_EQ(again->GetPole(28), Zl("500.00"));
    again->SetField(21, Zl("1000.00"));
    EXPECT_EQ(again->GetPole(28), Zl("8000.00"));
    EXPECT_EQ(again->GetPole(29), Zl("1000.00"));
}

TEST_F(Pit38, SetFieldTakesOnlyWhatTheFormAllows) {
    const struct Case {
        const char *name;
        int n;
        const char *typed;
        const char *held; // GetPole afterwards
    } cases[] = {
        {"a negative amount is dropped", 20, "-5.00", "1000.00"},
        {"a rate of 100 is dropped", 30, "100.00", "19.00"},
        {"a rate just below 100 is taken", 30, "99.99", "99.99"},
        {"the OPP amount is cut to tens of grosze", 62, "12.39", "12.30"},
        {"a month is taken", 45, "17.00", "17.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Return({{"P20", "1000.00"}, {"P30", "19.00"}});
        m->SetField(c.n, Zl(c.typed));
        EXPECT_EQ(m->GetPole(c.n), Zl(c.held));
    }
    // Refused amounts are dropped silently. Only the use of an undefined position, tried below,
    // produces a message.
    EXPECT_TRUE(messages.entries.empty());
    auto m = Return({});
    // 24 is derived, so it cannot be set. Reading an undefined position gives zero or false
    // besides the message, while SetEmpty and IsEmpty on 63 add no message to the list.
    m->SetField(24, Zl("1.00"));
    EXPECT_EQ(m->GetPole(19), Money());
    EXPECT_FALSE(m->GetDruk(60));
    m->SetEmpty(63, false);
    EXPECT_TRUE(m->IsEmpty(63));
    EXPECT_EQ(messages.Texts(), (QStringList{U("Procedura: SetField - pole: 24 nieokreślone."),
                                             U("Procedura: GetPole - pole: 19 nieokreślone."),
                                             U("Procedura: GetDruk - pole: 60 nieokreślone.")}));
}

// Loading applies the same limits as SetField, but there is no earlier value to keep, so a stored
// rate of 100 becomes zero. The empty flag follows the column: 20 has an amount, 21 was left
// unset.
TEST_F(Pit38, StoredValuesTheFormRefusesReadAsZero) {
    auto m = Return({{"P30", "100.00"}, {"KwotaOPP", "12.39"}, {"P20", "100.00"}});
    EXPECT_EQ(m->GetPole(30), Money());
    EXPECT_EQ(m->GetPole(62), Zl("12.30"));
    EXPECT_FALSE(m->IsEmpty(20));
    EXPECT_TRUE(m->IsEmpty(21));
}

// 1 % of the tax due 1 257 is 12.57, cut to 12.50.
TEST_F(Pit38, OppAmountAboveOnePercentOfTheTaxIsMarkedAndReported) {
    // The base of 2514.00 at 50 % gives the tax of 1257.00. 12.50 is exactly the limit and still
    // allowed; 12.60 is the next step above it.
    const struct Case {
        const char *p62;
        bool over;
    } cases[] = {{"12.60", true}, {"12.50", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.p62);
        // Name and number are filled in so that the amount is the only thing Check can report.
        auto m = Return({{"P20", "2514.00"}, {"P30", "50.00"}, {"KwotaOPP", c.p62}}, {},
                        {{"NazwaOPP", "Fundacja"}, {"NumerOPP", "0000012345"}});
        EXPECT_EQ(m->GetPole(34), Zl("1257.00"));
        EXPECT_EQ(m->LimitOPP(), Zl("12.50"));
        const FieldHint &hint = m->Hint(62);
        // Within the limit the hint is wholly unset: no colour, not shown and no text.
        EXPECT_EQ(hint.color, c.over ? kHintRed : 0u);
        EXPECT_EQ(hint.show, c.over);
        EXPECT_EQ(hint.text,
                  c.over ? U("Wnioskowana kwota przekracza kwotę\rmożliwą do odliczenia = 12,50 zł")
                         : QString());
        // ErrorsOf reads the findings from dm, where Check leaves them, so Check has to run first.
        m->Check();
        const Findings over = {{62, "Wnioskowana kwota przekracza kwotę możliwego odliczenia"}};
        EXPECT_EQ(ErrorsOf(*dm), c.over ? over : Findings());
    }
}

// Entering one of name, number or amount makes the others required. A name of blanks does not
// count as entered, but an amount of 0 does, and is then itself reported as not given. In the last
// case there is no income, so the limit is zero and 5.00 exceeds it.
TEST_F(Pit38, ChecksThePublicBenefitPart) {
    const struct Case {
        const char *name;
        QVariantMap texts;
        std::map<QString, const char *> amounts;
        Findings expected;
    } cases[] = {
        {"not requested", {{"NazwaOPP", "  "}}, {{"P20", "100.00"}}, {}},
        {"an amount entered as 0 asks for the rest",
         {},
         {{"KwotaOPP", "0"}},
         {{60, "Nazwa OPP nie podana"},
          {61, "Numer KRS nie podany"},
          {62, "Wnioskowana kwota nie podana"}}},
        {"a name alone",
         {{"NazwaOPP", "Fundacja"}},
         {{"P20", "10000.00"}, {"P30", "19.00"}},
         {{61, "Numer KRS nie podany"}, {62, "Wnioskowana kwota nie podana"}}},
        {"more than the tax allows",
         {{"NumerOPP", "0000012345"}},
         {{"KwotaOPP", "5.00"}},
         {{60, "Nazwa OPP nie podana"},
          {62, "Wnioskowana kwota przekracza kwotę możliwego odliczenia"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Return(c.amounts, {}, c.texts);
        m->Check();
        EXPECT_EQ(ErrorsOf(*dm), c.expected);
    }
}

// Each wrong field gives one finding at its position, and an empty one is reported as missing, not
// as invalid: a NIP of only blanks and a hyphen counts as missing. A mismatch between PESEL and
// birth date is reported at both positions. The last two cases lie one day apart on either side of
// the age limit, and their PESEL numbers have correct check digits, so only the age can be
// questioned.
TEST_F(Pit38, ChecksTheIdentityOfTheTaxpayerAlone) {
    const struct Case {
        const char *name;
        QVariantMap taxpayer;
        Findings expected;
    } cases[] = {
        {"complete", {}, {}},
        {"a spouse's wrong data is not the form's",
         {{"Sposob", 1}, {"MNIP", "1"}, {"MPesel", "1"}, {"MNazwisko", ""}},
         {}},
        {"nothing but a surname",
         {{"NIP", " - "},
          {"Imie", ""},
          {"DataUr", QVariant()},
          {"Pesel", ""},
          {"Wojew", ""},
          {"Powiat", ""},
          {"Gmina", ""},
          {"Ulica", ""},
          {"Posesja", ""},
          {"Miasto", ""},
          {"KodPoczt", ""},
          {"UrzadId", 0}},
         {{1, "NIP podatnika nie podany"},
          {5, "Nazwa urzędu skarbowego nie podana"},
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
          {"Nazwisko", ""},
          {"Pesel", "44051401358"},
          {"Wojew", "Mazowsze"},
          {"KodPoczt", "123"}},
         {{1, "Nieprawidłowy NIP podatnika"},
          {7, "Nazwisko podatnika nie podane"},
          {10, "Nieprawidłowy PESEL"},
          {11, "Nieprawidłowa nazwa województwa"},
          {18, "Nieprawidłowy numer kod pocztowego"}}},
        {"a PESEL of another birth date",
         {{"DataUr", "1944-05-15"}},
         {{9, "Niezgodność PESEL - data urodzenia"}, {10, "Niezgodność PESEL - data urodzenia"}}},
        {"too young",
         {{"DataUr", "1991-01-06"}, {"Pesel", "91010600001"}},
         {{9, "Data urodzenia [06-01-1991] poprawna?"}}},
        {"sixteen", {{"DataUr", "1991-01-05"}, {"Pesel", "91010500004"}}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // No Pit38 row is stored: these checks need only the taxpayer's data.
        const int id = Taxpayer(c.taxpayer);
        auto m = Loaded(id);
        m->Check();
        EXPECT_EQ(ErrorsOf(*dm), c.expected);
    }
    // This reflects the last case of the table, so the table has to end with a case that has no
    // findings.
    EXPECT_EQ(dm->ErrorSummary(), U(" W formularzu nie znaleziono błędów"));
}

// Having no row yet is not a failure: Load succeeds, FormRowRead tells the difference, and
// identity and tax office still come from the register.
TEST_F(Pit38, TaxpayerWithoutARowLoadsEmpty) {
    const int id = Taxpayer({{"Nip3Pod", 1}});
    auto m = Loaded(id);
    EXPECT_FALSE(m->FormRowRead());
    EXPECT_EQ(m->Osoba(kRolePodatnik).Nazwisko, "Kowalski");
    EXPECT_EQ(m->Urzad(), U("Urząd Skarbowy Warszawa-Śródmieście"));
    EXPECT_TRUE(m->GetCel(1));
    EXPECT_FALSE(m->GetCel(2));
    for (int n : m->Def().Amounts()) {
        EXPECT_EQ(m->GetPole(n), Money()) << "position " << n;
        EXPECT_TRUE(m->IsEmpty(n)) << "position " << n;
    }
    // An attachment count comes from the taxpayer's row, here Nip3Pod, so it is there before the
    // first save. A count of zero is not printed.
    EXPECT_EQ(m->GetPole(57), Money::Zloty(1));
    EXPECT_TRUE(m->GetDruk(57));
    EXPECT_FALSE(m->GetDruk(58));
}

// An entered position prints even at 0 once it is filled in, but 22 and 23 have a foreign part and
// print only with a value, so the stored 0 in 23 does not. Costs of 10.00 without revenue make a
// loss, hence 27 prints and 26 does not.
TEST_F(Pit38, PrintsByThePositionsRules) {
    auto m = Return({{"P20", "0"}, {"P23", "0"}, {"P36", "0"}, {"P21", "10.00"}});
    const struct Case {
        int n;
        bool printed;
    } cases[] = {
        {20, true},                            // entered as 0
        {21, true},  {22, false}, {23, false}, // an entered part counts by its value
        {24, true},  {25, true},  {26, false}, {27, true},  {28, false}, {29, true},
        {30, false}, {31, true},  {32, false}, {33, false}, {34, true},  {35, true},
        {36, true},  {37, false}, {41, true},  {42, true},  {43, true},  {44, true},
        {45, false}, {62, false}, {57, false}, {58, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(m->GetDruk(c.n), c.printed) << "position " << c.n;
    // The amount alone is enough here; no SetEmpty call is needed for 22 or for the total in 24.
    m->SetField(22, Zl("1.00"));
    EXPECT_TRUE(m->GetDruk(22));
    EXPECT_TRUE(m->GetDruk(24));
}

TEST_F(Pit38, SavedReturnLoadsTheSame) {
    const int id = Taxpayer({{"PitZGPod", 1}, {"Nip3Pod", 1}});
    PitZG(id, 1, "10.00", "40.00", "5.00");
    auto m = Loaded(id);
    m->SetCel(2, true);
    int k = 1;
    for (int n : {20, 21, 22, 23, 28, 30, 32, 33, 36, 37, 38, 39, 40, 45, 50, 56, 62}) {
        // The amount changes with k, so that columns exchanged between Save and Load would show up
        // in the comparison below.
        m->SetField(n, Money::Of(k * 10, k));
        if (!TPit38::HasForeignPart(n)) // an entered part has no control to clear its flag
            m->SetEmpty(n, false);
        ++k;
    }
    // 46 is entered as zero while 47 is left alone. Save must keep the two apart, writing 0 for
    // the first and NULL for the second.
    m->SetField(46, Money());
    m->SetEmpty(46, false);
    m->Text(59) = "tel. 22 123 45 67";
    m->Text(60) = "Fundacja";
    m->Text(61) = "0000012345";
    m->Text(64) = "Jan Nowak";
    ASSERT_TRUE(m->Save());
    EXPECT_TRUE(Column("Pit38", "P6_2", id).toBool());
    EXPECT_TRUE(Column("Pit38", "P47", id).isNull());
    EXPECT_EQ(Column("Pit38", "P46", id).toLongLong(), 0);
    auto again = Loaded(id);
    // Compares the whole state at once, so a position that is saved but not loaded, or the
    // reverse, is caught without a check of its own.
    EXPECT_EQ(AmountState(*again), AmountState(*m));
    EXPECT_EQ(again->Image(), m->Image());
    EXPECT_TRUE(again->GetCel(2));
    // Choosing purpose 2 has to take the default purpose 1 away, also after reloading.
    EXPECT_FALSE(again->GetCel(1));
    EXPECT_EQ(again->Text(64), "Jan Nowak");
}

// The model leaves the spouse empty even for a joint filing, so Save must not write those blanks
// over the spouse's data in the register.
TEST_F(Pit38, IdentityGoesBackToTheRegisterNeverTheSpouse) {
    const int id = Taxpayer({{"Sposob", 1}});
    auto m = Loaded(id);
    EXPECT_TRUE(m->Osoba(kRoleMalzonek).Nazwisko.isEmpty());
    // The postal code is brought into its form with a hyphen, 01-234. An office name that is not
    // in the register is saved as UrzadId 0.
    m->SetKodPoczt(kRolePodatnik, "01234");
    m->SetUrzad("  Nieznany  ");
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(Column("Podatnik", "KodPoczt", id).toString(), "01-234");
    EXPECT_EQ(Column("Podatnik", "UrzadId", id).toInt(), 0);
    EXPECT_EQ(Column("Podatnik", "MNazwisko", id).toString(), "Kowalska");
}

TEST_F(Pit38, MissingTaxpayerWarnsClearsTheModelAndSavesNothing) {
    auto m = Return({{"P20", "100.00"}});
    // Kept before the failing Load, so the rows of the first taxpayer can still be looked up
    // afterwards.
    const int id = m->PodatId();
    EXPECT_FALSE(m->Load(999));
    EXPECT_EQ(m->GetPole(20), Money());
    EXPECT_TRUE(m->Osoba(kRolePodatnik).Nazwisko.isEmpty());
    // The model was emptied by the failed Load, so a Save that wrote anything could blank a stored
    // return. The next lines check that the first taxpayer's rows are untouched.
    EXPECT_FALSE(m->Save());
    EXPECT_EQ(Column("Pit38", "P20", id).toLongLong(), RawZl("100.00"));
    EXPECT_EQ(Column("Podatnik", "Nazwisko", id).toString(), "Kowalski");
    // The first message comes from Load, the second from Save; both name the id that was asked
    // for.
    EXPECT_EQ(messages.Texts(),
              (QStringList{"Brak podatnika [PodatId = [999].", TaxpayerGoneOnSaveMessage(999)}));
}

TEST_F(Pit38, ComputeCommandGivesTheReturn) {
    const int id = Taxpayer();
    InsertForm("Pit38", id, {{"P20", "1234.56"}, {"P30", "19.00"}});
    QByteArray out;
    QString error;
    // The command is given the data directory and the options as text, and answers in JSON, where
    // positions are keyed by their number as a string and amounts are strings too.
    ASSERT_EQ(ComputeForm(dir.path(), {"--podatnik", QString::number(id), "--form", "PIT-38"}, &out,
                          &error),
              0)
        << error.toStdString();
    const QJsonObject positions = QJsonDocument::fromJson(out).object()["positions"].toObject();
    EXPECT_EQ(positions["31"].toObject()["value"].toString(), "234.65");
    EXPECT_EQ(positions["29"].toObject()["value"].toString(), "1235.00");
}

} // namespace

// The register keeps an office name as typed; the model trims it. The lookup
// on save must still find the office, or the taxpayer loses it.
TEST_F(Pit38, OfficeTypedWithBlanksIsFoundOnSave) {
    // One name ends with blanks and the other starts with them, so both sides of the stored name
    // are covered.
    Insert("Urzedy", {{"UrzadId", 1}, {"Nazwa", U("Urząd Skarbowy Radom  ")}});
    Insert("Urzedy", {{"UrzadId", 2}, {"Nazwa", U("  Urząd Skarbowy Kielce")}});
    const int id = Taxpayer({{"UrzadId", 2}});
    auto m = Loaded(id);
    EXPECT_EQ(m->Urzad(), U("Urząd Skarbowy Kielce"));
    // Saved without any change to the office: the trimmed name must still lead back to UrzadId 2.
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(Column("Podatnik", "UrzadId", id).toInt(), 2);
    // A leading blank typed here meets trailing blanks in the register, so the lookup has to
    // disregard blanks on both names.
    m->SetUrzad(U(" Urząd Skarbowy Radom"));
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(Column("Podatnik", "UrzadId", id).toInt(), 1);
}
