#include "app/schema.h"
#include "forms/pitm/pitm.h"
#include "forms/pitz/pitz.h"
#include "tests/forms/forms_fixture.h"

#include <memory>
#include <set>

namespace {

class PitZ : public FormsTest {
  protected:
    void AddRow(int id, const char *rodz, const std::map<QString, const char *> &amounts,
                QVariantMap other = {}) {
        other["Rodz"] = rodz;
        InsertForm("PitZ", id, amounts, other);
    }
    std::unique_ptr<TPitZ> Loaded(int id, int role = 0) {
        auto m = std::make_unique<TPitZ>(dm.get());
        EXPECT_TRUE(m->Load(id, role));
        return m;
    }
    std::unique_ptr<TPitZ> Form(const std::map<QString, const char *> &amounts,
                                const QString &glowny = "PIT-36", const QVariantMap &other = {},
                                const QVariantMap &taxpayer = {}) {
        QVariantMap t = taxpayer;
        t["Glowny"] = glowny;
        const int id = Couple(1, t);
        AddRow(id, "P", amounts, other);
        return Loaded(id);
    }
    QVariant PitZColumn(const QString &column, int id, const char *rodz = "P") {
        return dm->Scalar(QString("SELECT %1 FROM PitZ WHERE PodatId=? AND Rodz=?").arg(column),
                          {id, rodz});
    }
};

// The stored part B of a PIT-36 filer: both activities, a loss in the exempt one.
const std::map<QString, const char *> kPartB = {{"P7", "100000.00"}, {"P8", "75000.00"},
                                                {"P11", "60000.00"}, {"P12", "50000.00"},
                                                {"P15", "40000.00"}, {"P16", "25000.00"}};

TEST_F(PitZ, CalculatesBothPartsWithoutRounding) {
    struct Case {
        const char *name;
        std::map<QString, const char *> amounts;
        std::map<int, const char *> expected;
    };
    const Case cases[] = {
        {"a loss lowered by the addition",
         {{"P24", "80000.00"}, {"P25", "90000.00"}, {"P29", "6000.00"}},
         {{26, "0"},
          {27, "10000.00"},
          {30, "4000.00"},
          {31, "0"},
          {32, "0"},
          {33, "80000.00"},
          {34, "90000.00"},
          {35, "0"},
          {36, "4000.00"}}},
        {"income raised by the addition",
         {{"P24", "80000.00"}, {"P25", "60000.00"}, {"P29", "6000.00"}},
         {{26, "20000.00"},
          {27, "0"},
          {30, "0"},
          {31, "6000.00"},
          {32, "26000.00"},
          {35, "26000.00"},
          {36, "0"}}},
        {"an addition above the loss",
         {{"P24", "100.00"}, {"P25", "100.01"}, {"P29", "0.05"}},
         {{27, "0.01"}, {30, "0"}, {31, "0.04"}, {32, "0.04"}}},
        {"part B split by the exemption",
         kPartB,
         {{9, "25000.00"},
          {10, "0"},
          {13, "10000.00"},
          {17, "15000.00"},
          {19, "100000.00"},
          {20, "75000.00"},
          {21, "10000.00"},
          {22, "0"},
          {23, "15000.00"}}},
        {"the losses of both activities",
         {{"P11", "10.00"}, {"P12", "30.00"}, {"P15", "5.00"}, {"P16", "8.0001"}},
         {{14, "20.00"}, {18, "3.0001"}, {21, "0"}, {22, "23.0001"}, {23, "0"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Form(c.amounts);
        for (const auto &[n, value] : c.expected)
            EXPECT_EQ(m->GetPole(n), Zl(value)) << "position " << n;
    }
}

TEST_F(PitZ, TheYearIsZeroOrAfter2001) {
    auto m = Form({});
    EXPECT_EQ(m->Rok(), 0);
    EXPECT_FALSE(m->GetDruk(28));
    const std::pair<int, int> steps[] = {{2005, 2005}, {2001, 2005}, {1999, 2005}, {-3, 2005},
                                         {2002, 2002}, {0, 0},       {2099, 2099}, {2100, 2099}};
    for (const auto &[given, held] : steps) {
        m->SetRok(given);
        EXPECT_EQ(m->Rok(), held) << given;
    }
    m->SetRok(2007);
    EXPECT_EQ(m->GetPole(28), Money::Zloty(2007));
    EXPECT_TRUE(m->GetDruk(28));
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(PitZColumn("P28", m->PodatId()).toInt(), 2007);
    EXPECT_EQ(Loaded(m->PodatId())->Rok(), 2007);
    // a stored year that the setter refuses reads as none
    for (const char *stored : {"1999", "-2005", "2100"}) {
        ASSERT_TRUE(dm->Exec(QString("UPDATE PitZ SET P28=%1").arg(stored)));
        EXPECT_EQ(Loaded(m->PodatId())->Rok(), 0) << stored;
    }
}

// A PIT-36L filer leaves part B blank: nothing stored there under PIT-36 is
// taken, shown as entered, printed or saved again.
TEST_F(PitZ, PartBOfAPit36LFilerStaysBlank) {
    std::map<QString, const char *> stored = kPartB;
    stored["P24"] = "1000.00";
    for (const char *column : {"P19", "P20", "P21", "P22", "P23"})
        stored[column] = "1.00"; // totals saved under PIT-36
    auto m = Form(stored, "PIT-36L");
    EXPECT_FALSE(m->PartBApplies());
    for (int n = 7; n <= 23; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(m->GetPole(n), Money());
        EXPECT_FALSE(m->GetDruk(n));
        if (m->Def().Find(n)->kind == PosKind::Input) {
            EXPECT_TRUE(m->IsEmpty(n));
        }
    }
    EXPECT_EQ(m->GetPole(24), Zl("1000.00"));
    EXPECT_TRUE(m->GetDruk(24));
    // typed in: refused, and never printed or saved
    m->SetField(7, Zl("500.00"));
    m->SetEmpty(7, false);
    m->SetEmpty(8, false);
    EXPECT_EQ(m->GetPole(7), Money());
    EXPECT_FALSE(m->GetDruk(7));
    EXPECT_FALSE(m->GetDruk(19));
    EXPECT_TRUE(messages.Texts().isEmpty());
    ASSERT_TRUE(m->Save());
    for (const char *column :
         {"P7", "P8", "P11", "P12", "P15", "P16", "P19", "P20", "P21", "P22", "P23"})
        EXPECT_TRUE(PitZColumn(column, m->PodatId()).isNull()) << column;
    EXPECT_EQ(PitZColumn("P24", m->PodatId()).toLongLong(), RawZl("1000.00"));

    // the same row of a PIT-36 filer fills part B in
    auto pit36 = Form(stored, "PIT-36");
    EXPECT_TRUE(pit36->PartBApplies());
    EXPECT_EQ(pit36->GetPole(19), Zl("100000.00"));
    for (int n : {7, 8, 9, 19, 20, 21, 23})
        EXPECT_TRUE(pit36->GetDruk(n)) << n;
}

TEST_F(PitZ, PrintsWhatWasEnteredAndWhatItGives) {
    struct Case {
        const char *name;
        std::map<QString, const char *> amounts;
        std::map<int, bool> printed;
    };
    const Case cases[] = {
        {"nothing",
         {},
         {{7, false},
          {19, false},
          {20, false},
          {24, false},
          {29, false},
          {30, false},
          {33, false}}},
        {"exempt costs entered as 0",
         {{"P16", "0"}},
         {{16, true}, {17, false}, {19, true}, {20, true}, {21, false}, {23, false}}},
        {"the addition entered as 0",
         {{"P29", "0"}},
         {{29, true}, {30, true}, {31, true}, {32, true}, {36, false}, {35, false}}},
        {"a loss of the year",
         {{"P24", "10.00"}, {"P25", "30.00"}},
         {{26, false}, {27, true}, {33, true}, {34, true}, {36, true}, {30, false}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Form(c.amounts);
        for (const auto &[n, printed] : c.printed)
            EXPECT_EQ(m->GetDruk(n), printed) << "position " << n;
    }
}

TEST_F(PitZ, ChecksOnlyThePersonsIdentification) {
    struct Case {
        const char *name;
        QVariantMap taxpayer;
        Findings expected;
    };
    const Case cases[] = {
        {"complete", {}, {}},
        {"nothing of the person",
         {{"NIP", ""}, {"Nazwisko", ""}, {"Imie", ""}, {"DataUr", QVariant()}, {"Pesel", ""}},
         {{1, U("NIP nie podany")},
          {3, U("Nazwisko nie podane")},
          {4, U("Imię nie podane")},
          {5, U("Data urodzenia nie podana")}}},
        {"an invalid NIP and PESEL, a young person",
         {{"NIP", "526-025-09-96"}, {"DataUr", "1995-01-01"}, {"Pesel", "123"}},
         {{1, U("Nieprawidłowy NIP")}, {5, U("Data urodzenia [01-01-1995] poprawna?")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // amounts of any kind raise nothing
        auto m = Form({{"P7", "10.00"}, {"P25", "5.00"}}, "PIT-36", {}, c.taxpayer);
        m->Check();
        EXPECT_EQ(ErrorsOf(*dm), c.expected);
    }
}

TEST_F(PitZ, SpousesFormIsHersAndStoresItsTotals) {
    const int id = Couple(1, {{"Glowny", "PIT-36"}});
    AddRow(id, "P", {{"P24", "5.00"}});
    auto m = Loaded(id, 1);
    EXPECT_FALSE(m->FormRowRead());
    EXPECT_EQ(m->Osoba(kRolePodatnik).Nazwisko, "Kowalska");
    EXPECT_EQ(m->Caption(), U("PIT/Z - Anna Kowalska"));
    EXPECT_EQ(m->GetPole(24), Money()); // the taxpayer's row is not hers
    const std::pair<int, const char *> typed[] = {
        {7, "100000.00"}, {8, "75000.00"},  {11, "60000.00"}, {12, "50000.00"}, {15, "40000.00"},
        {16, "25000.00"}, {24, "80000.00"}, {25, "90000.00"}, {29, "6000.00"}};
    for (const auto &[n, amount] : typed) {
        m->SetField(n, Zl(amount));
        m->SetEmpty(n, false);
    }
    m->SetRok(2005);
    m->Osoba(kRolePodatnik).Nazwisko = "Nowak";
    EXPECT_FALSE(ReadPitZTotals(*dm, id, 1).has_value()); // nothing saved yet
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(Column("Podatnik", "MNazwisko", id).toString(), "Nowak");
    EXPECT_EQ(Column("Podatnik", "Nazwisko", id).toString(), "Kowalski");
    EXPECT_EQ(PitZColumn("P22", id, "M").toLongLong(), 0); // a derived 0 is stored as 0
    auto again = Loaded(id, 1);
    EXPECT_EQ(AmountState(*again), AmountState(*m));
    EXPECT_EQ(again->Image(), m->Image());

    const std::optional<PitZTotals> totals = ReadPitZTotals(*dm, id, 1);
    ASSERT_TRUE(totals.has_value());
    const std::pair<Money, const char *> expected[] = {
        {totals->P19, "100000.00"}, {totals->P20, "75000.00"}, {totals->P21, "10000.00"},
        {totals->P22, "0"},         {totals->P23, "15000.00"}, {totals->P33, "80000.00"},
        {totals->P34, "90000.00"},  {totals->P35, "0"},        {totals->P36, "4000.00"}};
    for (const auto &[value, amount] : expected)
        EXPECT_EQ(value, Zl(amount)) << amount;
    // edited but not saved: the returns still read what was saved
    again->SetField(29, Zl("1.00"));
    EXPECT_EQ(ReadPitZTotals(*dm, id, 1)->P36, Zl("4000.00"));
    EXPECT_EQ(ReadPitZTotals(*dm, id, 0)->P33, Money()); // the taxpayer's, never computed
}

TEST(PerPersonPositionTables, StoreEveryColumnOfTheirTable) {
    for (const FormDef *def : {&PitMDef(), &PitZDef()}) {
        SCOPED_TRACE(def->Table().toStdString());
        const schema::Table *table = schema::Find(def->Table());
        ASSERT_NE(table, nullptr);
        std::set<QString> schemaColumns, stored;
        for (const schema::Column &c : table->columns)
            schemaColumns.insert(QString::fromLatin1(c.name));
        for (int row : def->StoredRows())
            stored.insert(def->Column(row));
        stored.insert("PodatId");
        stored.insert("Rodz");
        EXPECT_EQ(stored, schemaColumns);
    }
}

} // namespace
