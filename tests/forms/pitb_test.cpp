/*
 * Checks the PIT/B model: how it derives income and partnership shares, totals a person's
 * attachments, decides what prints and reports gaps. Rows go into the store under a taxpayer id, a
 * person letter and an attachment number; a model is then loaded for one attachment and changed,
 * saved or compared with the store. An amount has a value and a separate mark for being empty, so
 * an entered zero differs from nothing entered. The taxpayer's record holds the attachment counts,
 * and these decide which attachment carries the totals of part D.
 */
#include "app/headless.h"
#include "forms/compute/compute.h"
#include "forms/pitb/pitb.h"
#include "tests/forms/forms_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace {

const QString kShareHint = U("Kwota różna od wartości wynikającej z udziału");

// Role 0 is the taxpayer, stored under the letter P, and role 1 the spouse, stored under M.
// Attachments are numbered from 1.
class PitB : public FormsTest {
  protected:
    // A couple filing PIT-36 jointly; the taxpayer has `pod` PIT/B attachments, the spouse `mal`.
    int Person(int pod = 1, int mal = 1, QVariantMap changes = {}) {
        // These three keys overwrite what the caller passed under them; other changes, such as
        // MNIP, go on to the record as given.
        changes["Glowny"] = "PIT-36";
        changes["PitBPod"] = pod;
        changes["PitBMal"] = mal;
        return Couple(1, changes);
    }
    void Attachment(int id, const char *rodz, int nr,
                    const std::map<QString, const char *> &amounts, QVariantMap other = {}) {
        // The map is a copy, so adding the key columns leaves the caller's table of cases as it
        // was.
        other["Rodz"] = rodz;
        other["NrZal"] = nr;
        InsertForm("PitB", id, amounts, other);
    }
    std::unique_ptr<TPitB> Loaded(int id, int role = 0, int nr = 1) {
        // The model works on the fixture's dm through a plain pointer, so it must not be used once
        // dm has been reset.
        auto m = std::make_unique<TPitB>(dm.get());
        // An ASSERT cannot stand here, because it returns without a value and this function has a
        // result.
        EXPECT_TRUE(m->Load(id, role, nr));
        return m;
    }
    // A stored column of an attachment.
    QVariant Stored(int id, const char *rodz, int nr, const QString &column) {
        // The column name is put in as text because a placeholder can stand for a value but not
        // for a name.
        return dm->Scalar(
            QString("SELECT %1 FROM PitB WHERE PodatId=? AND Rodz=? AND NrZal=?").arg(column),
            {id, rodz, nr});
    }
};

TEST_F(PitB, IncomeIsTheSignedDifferenceAndTheSharesAddUp) {
    auto m = Loaded(Person());
    // revenue, costs, income of every row of the form
    const int rows[][3] = {{11, 12, 13}, {17, 18, 19}, {25, 27, 29}, {26, 28, 30},
                           {36, 38, 40}, {37, 39, 41}, {47, 49, 51}, {48, 50, 52}};
    int k = 0;
    for (const auto &r : rows) {
        ++k;
        // Each row gets a revenue of its own, 10 001 to 10 008, so a total taken from a wrong row
        // shows: 25 in place of 26 would give 50 020 and not 50 021.
        m->SetField(r[0], Money::Zloty(10000 + k));
        m->SetField(r[1], Money::Zloty(12000));
    }
    // Costs exceed revenue in each row, so the incomes run from -1 999 to -1 992. A row keeps the
    // minus sign, while part D has separate positions for income and loss.
    k = 0;
    for (const auto &r : rows)
        EXPECT_EQ(m->GetPole(r[2]), Money::Zloty(-2000 + ++k)) << r[2];
    // the person's own rows: 11, 17, 26, 37, 48 (rows 1, 2, 4, 6, 8)
    EXPECT_EQ(m->RevenueShare(), Money::Zloty(5 * 10000 + 1 + 2 + 4 + 6 + 8));
    EXPECT_EQ(m->CostShare(), Money::Zloty(5 * 12000));
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(PitB, SharesFollowThePartnershipWhileTheyAgreeWithThePercentage) {
    // The three partnership blocks share one layout, counted from their first position: for 20 the
    // percentage is 21, revenue 25 with its share at 26, and costs 27 with theirs at 28.
    for (int first : {20, 31, 42}) {
        SCOPED_TRACE(first);
        const int percent = first + 1, revenue = first + 5, myRevenue = first + 6,
                  costs = first + 7, myCosts = first + 8;
        auto m = Loaded(Person());
        m->SetField(percent, Zl("50.00"));
        m->SetField(revenue, Zl("10000.00"));
        m->SetField(costs, Zl("3000.00"));
        EXPECT_EQ(m->GetPole(myRevenue), Zl("5000.00"));
        EXPECT_EQ(m->GetPole(myCosts), Zl("1500.00"));
        EXPECT_FALSE(m->Hint(myRevenue).show);

        m->SetField(myRevenue, Zl("4000.00")); // typed: it no longer follows
        EXPECT_EQ(m->Hint(myRevenue).color, TPitB::kShareHintColour);
        EXPECT_EQ(m->Hint(myRevenue).text, kShareHint);
        EXPECT_TRUE(m->Hint(myRevenue).show);
        // Half of 12 000.00 would be 6 000.00, but the typed share stays put.
        m->SetField(revenue, Zl("12000.00"));
        EXPECT_EQ(m->GetPole(myRevenue), Zl("4000.00"));

        // 33.33 % of 3 000.00 is 999.90. The revenue share would become 3 999.60 if it still
        // followed.
        m->SetField(percent, Zl("33.33")); // the costs' share still follows, rounded to grosze
        EXPECT_EQ(m->GetPole(myCosts), Zl("999.90"));
        EXPECT_EQ(m->GetPole(myRevenue), Zl("4000.00"));
        EXPECT_FALSE(m->Hint(myCosts).show);

        // A refused percentage leaves the old one in force; 100.00 itself is the highest one
        // taken.
        m->SetField(percent, Zl("150.00")); // above 100 % is ignored
        m->SetField(percent, Zl("100.01"));
        EXPECT_EQ(m->GetPole(percent), Zl("33.33"));
        m->SetField(percent, Zl("100.00"));
        EXPECT_EQ(m->GetPole(myCosts), Zl("3000.00"));
        EXPECT_FALSE(m->Hint(myCosts).show);
    }
}

TEST_F(PitB, AFollowedShareHoldsAValueAndIsStoredAsOne) {
    const int id = Person();
    auto m = Loaded(id);
    // The amount and the mark that it was entered are set by separate calls.
    m->SetField(21, Zl("50.00"));
    m->SetEmpty(21, false);
    // nothing to follow yet: the shares stay empty
    EXPECT_TRUE(m->IsEmpty(26));
    EXPECT_TRUE(m->IsEmpty(28));
    m->SetField(25, Zl("10000.00"));
    m->SetEmpty(25, false);
    // 26 now has both its sources, the percentage and the revenue, and so counts as entered; 28
    // waits for costs at 27.
    EXPECT_FALSE(m->IsEmpty(26));
    EXPECT_TRUE(m->IsEmpty(28));
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(Stored(id, "P", 1, "P26").toLongLong(), RawZl("5000.00"));
    // An empty share is stored as NULL and not as 0.00, so that it is still empty when read back.
    EXPECT_TRUE(Stored(id, "P", 1, "P28").isNull());
    auto again = Loaded(id);
    EXPECT_EQ(AmountState(*again), AmountState(*m));
}

TEST_F(PitB, StoredSharesComeBackExactly) {
    const int id = Person();
    // Worked out from 50 %, 26 would be 5 000.00 and 28 would be 1 500.00. Loading must keep the
    // stored 4 000.00 and 0.00 and mark both with the hint.
    const std::map<QString, const char *> stored = {
        {"P21", "50.00"},   {"P25", "10000.00"}, {"P26", "4000.00"},
        {"P27", "3000.00"}, {"P28", "0.00"},     {"P36", "2000.00"},
        {"P37", "2000.00"}, {"P43", "100.00"},   {"P47", "700.00"}};
    // P48 is empty although its partnership's revenue would give it 700.00
    Attachment(id, "P", 1, stored, {{"P32", RawZl("150.00")}});
    auto m = Loaded(id);
    const struct {
        int n;
        const char *value;
        bool empty;
    } expected[] = {{26, "4000.00", false}, {28, "0.00", false}, {37, "2000.00", false},
                    {48, "0.00", true},     {32, "0.00", true},  {21, "50.00", false}};
    for (const auto &e : expected) {
        EXPECT_EQ(m->GetPole(e.n), Zl(e.value)) << e.n;
        EXPECT_EQ(m->IsEmpty(e.n), e.empty) << e.n;
    }
    EXPECT_EQ(m->Hint(26).text, kShareHint);
    EXPECT_EQ(m->Hint(28).text, kShareHint);
    EXPECT_EQ(m->Hint(37).text, kShareHint); // no percentage: its share of 2 000.00 is 0
    ASSERT_TRUE(m->Save());
    // Checks that a load and a save change none of the entered amounts. P32 was passed apart from
    // this map because its 150 % is not expected back.
    for (const auto &[column, value] : stored)
        EXPECT_EQ(Stored(id, "P", 1, column).toLongLong(), RawZl(value)) << column.toStdString();
    // Loading and saving must not turn the empty share into 100 % of 700.00.
    EXPECT_TRUE(Stored(id, "P", 1, "P48").isNull());
    EXPECT_TRUE(Stored(id, "P", 1, "P32").isNull()); // the stored 150 % was not taken
    EXPECT_EQ(AmountState(*Loaded(id)), AmountState(*m));
}

TEST_F(PitB, PartDTotalsThePersonsAttachmentsOnTheLastOnly) {
    // The counts make number 3 the taxpayer's last attachment and number 2 the spouse's last.
    const int id = Person(3, 2);
    Attachment(id, "P", 1, {{"P11", "1000.00"}, {"P12", "400.00"}});
    Attachment(id, "P", 2,
               {{"P21", "50.00"}, {"P25", "600.00"}, {"P26", "300.00"}, {"P39", "2000.00"}});
    Attachment(id, "P", 3, {{"P48", "100.00"}, {"P50", "50.00"}, {"P17", "10.00"}});
    Attachment(id, "M", 1, {{"P11", "90000.00"}});
    Attachment(id, "M", 2, {{"P18", "70000.00"}});

    auto last = Loaded(id, 0, 3);
    EXPECT_TRUE(last->CarriesTotals());
    // Revenue is 1 000.00 + 300.00 + 100.00 + 10.00 and costs are 400.00 + 2 000.00 + 50.00. The
    // second attachment adds the person's share of 300.00, not the partnership's 600.00.
    EXPECT_EQ(last->GetPole(53), Zl("1410.00"));
    EXPECT_EQ(last->GetPole(54), Zl("2450.00"));
    // The result goes to 55 as income or to 56 as loss, without a sign; the other one is zero and
    // does not print. Here 1 410.00 - 2 450.00 is a loss of 1 040.00.
    EXPECT_EQ(last->GetPole(55), Money());
    EXPECT_EQ(last->GetPole(56), Zl("1040.00"));
    EXPECT_EQ(std::vector<bool>(
                  {last->GetDruk(53), last->GetDruk(54), last->GetDruk(55), last->GetDruk(56)}),
              std::vector<bool>({true, true, false, true}));
    // this attachment's own amounts count as they stand, before they are saved
    last->SetField(11, Zl("2000.00"));
    // Revenue has grown to 3 410.00, so the loss turns into an income of 3 410.00 - 2 450.00 and
    // 56 has to fall back to zero.
    EXPECT_EQ(last->GetPole(55), Zl("960.00"));
    EXPECT_EQ(last->GetPole(56), Money());

    // The earlier attachments give zeros and print nothing in part D, not a partial sum, so the
    // totals appear once for each person.
    for (int nr : {1, 2}) {
        auto other = Loaded(id, 0, nr);
        for (int n = 53; n <= 56; ++n) {
            EXPECT_EQ(other->GetPole(n), Money()) << nr << " " << n;
            EXPECT_FALSE(other->GetDruk(n)) << nr << " " << n;
        }
    }
    // the spouse's totals are hers alone
    auto spouse = Loaded(id, 1, 2);
    EXPECT_EQ(spouse->GetPole(53), Zl("90000.00"));
    EXPECT_EQ(spouse->GetPole(54), Zl("70000.00"));
    EXPECT_EQ(spouse->GetPole(55), Zl("20000.00"));
    EXPECT_EQ(spouse->GetPole(56), Money());
}

TEST_F(PitB, PartDOfASingleAttachmentIsItsOwnShares) {
    const int id = Person(1, 0);
    // A single attachment is also the last one, so it carries part D: 500.00 - 800.00 is a loss of
    // 300.00.
    Attachment(id, "P", 1, {{"P11", "500.00"}, {"P12", "800.00"}});
    auto m = Loaded(id);
    EXPECT_EQ(m->GetPole(53), Zl("500.00"));
    EXPECT_EQ(m->GetPole(54), Zl("800.00"));
    EXPECT_EQ(m->GetPole(56), Zl("300.00"));
    EXPECT_FALSE(m->GetDruk(55));
}

TEST_F(PitB, SumsCountEachPersonsNumberedAttachments) {
    const int id = Person(3, 1);
    Attachment(id, "P", 1, {{"P11", "100.00"}, {"P12", "10.00"}});
    // attachment 2 has no row
    Attachment(id, "P", 3, {{"P17", "300.00"}, {"P18", "30.00"}});
    Attachment(id, "P", 4, {{"P11", "5000.00"}}); // beyond the count of 3
    Attachment(id, "M", 1, {{"P11", "7000.00"}, {"P12", "700.00"}});
    // The second number is the attachment to leave out, and 0 leaves out none because numbering
    // starts at 1. Without number 3 the taxpayer has the 100.00 and 10.00 of number 1; leaving out
    // 2 changes nothing, as it has no row.
    const struct {
        int role, without;
        const char *revenue, *costs;
    } cases[] = {{0, 0, "400.00", "40.00"},
                 {0, 3, "100.00", "10.00"},
                 {0, 2, "400.00", "40.00"},
                 {1, 0, "7000.00", "700.00"},
                 {1, 1, "0.00", "0.00"}};
    for (const auto &c : cases) {
        const PitBShares s = SumPitBShares(*dm, id, c.role, c.without);
        EXPECT_EQ(s.revenue, Zl(c.revenue)) << c.role << " " << c.without;
        EXPECT_EQ(s.costs, Zl(c.costs)) << c.role << " " << c.without;
    }
    // An unknown taxpayer gives zero sums without a message, whereas Load warns about one.
    EXPECT_EQ(SumPitBShares(*dm, id + 1, 0).revenue, Money()); // no such taxpayer
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(PitB, APartPrintsOnlyWhenUsed) {
    // The flags are what is expected of 11 to 13, of 25 to 30 and of 21. One entry, even 0.00,
    // turns on its whole group, but spaces or a lone dash do not. Position 21 goes by its own
    // content: a partnership's name prints 25 to 30 without it.
    const struct {
        const char *name;
        std::map<QString, const char *> amounts;
        QVariantMap texts;
        bool b1, c1, percent;
    } cases[] = {
        {"nothing", {}, {}, false, false, false},
        {"a kind only", {}, {{"P8", "Handel"}}, true, false, false},
        {"a blank REGON", {}, {{"P9", "   "}, {"P23", "-"}}, false, false, false},
        {"an entered zero", {{"P12", "0.00"}}, {}, true, false, false},
        {"a partnership's name", {}, {{"P20", "Spółka jawna"}}, false, true, false},
        {"a percentage", {{"P21", "25.00"}}, {}, false, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Person();
        Attachment(id, "P", 1, c.amounts, c.texts);
        auto m = Loaded(id);
        for (int n : {11, 12, 13})
            EXPECT_EQ(m->GetDruk(n), c.b1) << n;
        for (int n = 25; n <= 30; ++n)
            EXPECT_EQ(m->GetDruk(n), c.c1) << n;
        EXPECT_EQ(m->GetDruk(21), c.percent);
        // Use is judged part by part, so the second activity and the second partnership stay off.
        EXPECT_FALSE(m->GetDruk(17));
        EXPECT_FALSE(m->GetDruk(36));
    }
}

TEST_F(PitB, ChecksThePersonAndEveryUsedPart) {
    // Holds each text of the first activity and the first partnership; together with amounts at 11
    // and 21 it must leave no finding.
    const QVariantMap complete = {
        {"P8", "Handel"},         {"P9", "123456785"},       {"P10", "Warszawa"}, {"P20", "Spółka"},
        {"P22", "123-456-32-18"}, {"P23", "12345678512347"}, {"P24", "Radom"}};
    // Each finding pairs a position with a message. A part without entries gives none, so the last
    // case has nothing from 31 to 41, while 0.00 at 11 is enough to require 8, 9 and 10. A birth
    // date at odds with the PESEL is reported at both 6 and 7.
    const struct {
        const char *name;
        int role;
        QVariantMap taxpayer;
        std::map<QString, const char *> amounts;
        QVariantMap texts;
        Findings expected;
    } cases[] = {
        {"complete", 0, {}, {{"P11", "1.00"}, {"P21", "10.00"}}, complete, {}},
        {"the spouse's person",
         1,
         {{"MNIP", ""}, {"MNazwisko", ""}, {"MImie", " "}, {"MDataUr", "2000-01-01"}},
         {},
         {},
         {{1, U("NIP nie podany")},
          {4, U("Nazwisko nie podane")},
          {6, U("Data urodzenia [01-01-2000] poprawna?")},
          {6, U("Niezgodność PESEL - data urodzenia")},
          {7, U("Niezgodność PESEL - data urodzenia")}}},
        {"the taxpayer's person",
         0,
         {{"NIP", "526-025-09-96"}, {"Imie", ""}, {"DataUr", QVariant()}, {"Pesel", "1"}},
         {},
         {},
         {{1, U("Nieprawidłowy NIP")},
          {5, U("Imię nie podane")},
          {6, U("Data urodzenia nie podana")},
          {7, U("Nieprawidłowy PESEL")}}},
        {"parts with gaps",
         0,
         {},
         {{"P11", "0.00"}, {"P47", "5.00"}},
         {{"P15", "123456789"},
          {"P14", " "},
          {"P22", "526-025-09-96"},
          {"P24", "Radom"},
          {"P46", " "}},
         {{8, U("Rodzaj działalności nie podany")},
          {9, U("REGON nie podany")},
          {10, U("Miejsce prowadzenia działalności nie podane")},
          {14, U("Rodzaj działalności nie podany")},
          {15, U("Nieprawidłowy REGON")},
          {16, U("Miejsce prowadzenia działalności nie podane")},
          {20, U("Nazwa spółki nie podana")},
          {21, U("Udział podatnika w przychodach spółki nie podany")},
          {22, U("Nieprawidłowy NIP spółki")},
          {23, U("REGON spółki nie podany")},
          {42, U("Nazwa spółki nie podana")},
          {43, U("Udział podatnika w przychodach spółki nie podany")},
          {44, U("NIP spółki nie podany")},
          {45, U("REGON spółki nie podany")},
          {46, U("Miejsce prowadzenia działalności spółki nie podane")}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Person(1, 1, c.taxpayer);
        Attachment(id, c.role ? "M" : "P", 1, c.amounts, c.texts);
        auto m = Loaded(id, c.role);
        m->Check();
        // The list is read for the whole store and not for one id, so findings left from the case
        // before would make this fail.
        EXPECT_EQ(ErrorsOf(*dm), c.expected);
    }
}

TEST_F(PitB, IdentifierSettersMarkInvalidValues) {
    const int id = Person();
    Attachment(id, "P", 1, {}, {{"P34", "123456789"}, {"P44", "123-456-32-19"}});
    auto m = Loaded(id);
    // stored values are checked as they are read
    EXPECT_EQ(m->Hint(34).text, U("Nieprawidłowy REGON"));
    EXPECT_EQ(m->Hint(44).text, U("Nieprawidłowy NIP"));
    // The check digit decides: the weighted sum of 526-025-09 is 225, and 225 mod 11 is 5, so the
    // NIP ending in 95 is valid and the one ending in 96 is not. An empty value gets no hint here.
    const struct {
        int n;
        const char *value;
        const char *hint;
    } cases[] = {{9, "123456785", ""},
                 {15, "12345678512347", ""},
                 {23, "123456789", "Nieprawidłowy REGON"},
                 {45, "", ""},
                 {22, "526-025-09-95", ""},
                 {33, "526-025-09-96", "Nieprawidłowy NIP"}};
    for (const auto &c : cases) {
        // Positions 22, 33 and 44 take a NIP, the others in the table a REGON. Either setter keeps
        // an invalid value as typed and marks it.
        if (c.n == 22 || c.n == 33 || c.n == 44)
            m->SetSpolkaNip(c.n, c.value);
        else
            m->SetRegon(c.n, c.value);
        EXPECT_EQ(m->Text(c.n), c.value) << c.n;
        EXPECT_EQ(m->Hint(c.n).text, U(c.hint)) << c.n;
        // The first character of an empty hint is zero, which selects colour 0; otherwise red is
        // expected.
        EXPECT_EQ(m->Hint(c.n).color, *c.hint ? kHintRed : 0u) << c.n;
    }
}

TEST_F(PitB, TheSpousesAttachmentIsHersAlone) {
    const int id = Person(1, 2);
    auto m = Loaded(id, 1, 2);
    EXPECT_EQ(m->Caption(), U("PIT/B [2] - Anna Kowalska"));
    EXPECT_EQ(m->Count(), 2);
    EXPECT_EQ(m->AttachmentCount(3), 2);
    // In this model kRolePodatnik gives the person the attachment belongs to, here the spouse. A
    // new surname therefore has to reach MNazwisko on saving and leave Nazwisko alone.
    EXPECT_EQ(m->Osoba(kRolePodatnik).NIP, "123-456-32-18");
    m->Osoba(kRolePodatnik).Nazwisko = U("Nowak");
    m->SetRegon(9, "12345678512347"); // a REGON of 14 digits is kept whole
    m->SetField(11, Zl("10.00"));
    m->SetEmpty(11, false);
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(Column("Podatnik", "MNazwisko", id).toString(), U("Nowak"));
    EXPECT_EQ(Column("Podatnik", "Nazwisko", id).toString(), U("Kowalski"));
    EXPECT_EQ(Stored(id, "M", 2, "P9").toString(), "12345678512347");
    // Saving the spouse's attachment must not create a row for the taxpayer.
    EXPECT_EQ(Count("PitB", "PodatId=? AND Rodz='P'", {id}), 0);
    EXPECT_EQ(Loaded(id, 1, 2)->GetPole(11), Zl("10.00"));
}

TEST_F(PitB, UnknownPositionsAndAMissingTaxpayerWarn) {
    auto m = Loaded(Person());
    // Position 13 is derived and 8 and 9 hold texts, so each call ends in a message. The messages
    // are compared as a list, so their order has to be that of the calls.
    m->SetField(13, Zl("1.00"));
    m->GetPole(8);
    m->GetDruk(9);
    EXPECT_FALSE(m->Load(9999, 0, 1));
    EXPECT_EQ(messages.Texts(),
              (QStringList{U("Procedura: PIT/B SetField - pole: 13 nieokreślone."),
                           U("Procedura: GetPole - pole: 8 nieokreślone."),
                           U("Procedura: GetDruk - pole: 9 nieokreślone."),
                           MissingTaxpayerMessage(9999)}));
}

TEST_F(PitB, ComputeGivesThePersonsNumberedAttachment) {
    const int id = Person(1, 2);
    Attachment(id, "M", 1, {{"P11", "7.00"}});
    Attachment(id, "M", 2, {{"P11", "90.00"}, {"P12", "95.00"}});
    dm.reset(); // the command opens the store itself
    const QString p = QString::number(id);
    QByteArray out;
    QString error;
    // Number 3 is above the spouse's count of 2, and the taxpayer has a count of 1 but no stored
    // row; both give kNotFound. The successful case has to stay last because its output is read
    // after the loop.
    const struct {
        QStringList args;
        int code;
    } cases[] = {{{"--rodz", "M", "--zal", "3"}, headless::kNotFound},
                 {{"--rodz", "P"}, headless::kNotFound},
                 {{"--rodz", "M", "--zal", "2"}, headless::kDone}};
    for (const auto &c : cases)
        EXPECT_EQ(ComputeForm(dir.path(), QStringList{"--podatnik", p, "--form", "PIT/B"} + c.args,
                              &out, &error),
                  c.code)
            << c.args.join(' ').toStdString();
    const QJsonObject json = QJsonDocument::fromJson(out).object();
    EXPECT_EQ(json["rodz"].toString(), "M");
    EXPECT_EQ(json["zal"].toInt(), 2);
    const QJsonObject positions = json["positions"].toObject();
    // 90.00 - 95.00 keeps its sign at 13. Number 2 is the spouse's last attachment, so 53 adds
    // both of hers: 7.00 + 90.00.
    EXPECT_EQ(positions["13"].toObject()["value"].toString(), "-5.00");
    EXPECT_EQ(positions["53"].toObject()["value"].toString(), "97.00");
    EXPECT_TRUE(positions["53"].toObject()["print"].toBool());
    // the number of the person's attachments, as it prints at 3
    EXPECT_EQ(positions["3"].toObject()["value"].toString(), "2.00");
}

} // namespace
