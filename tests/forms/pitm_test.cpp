#include "forms/pitm/pitm.h"
#include "tests/forms/forms_fixture.h"

#include <memory>

namespace {

class PitM : public FormsTest {
  protected:
    // A PIT/M row of the person (role letter) with the amounts and the other columns.
    void AddRow(int id, const char *rodz, const std::map<QString, const char *> &amounts,
                QVariantMap other = {}) {
        other["Rodz"] = rodz;
        InsertForm("PitM", id, amounts, other);
    }
    std::unique_ptr<TPitM> Loaded(int id, int role = 0) {
        auto m = std::make_unique<TPitM>(dm.get());
        EXPECT_TRUE(m->Load(id, role));
        return m;
    }
    std::unique_ptr<TPitM> Form(const std::map<QString, const char *> &amounts,
                                const QVariantMap &other = {}, const QVariantMap &taxpayer = {}) {
        const int id = Couple(1, taxpayer);
        AddRow(id, "P", amounts, other);
        return Loaded(id);
    }
    QVariant PitMColumn(const QString &column, int id, const char *rodz) {
        return dm->Scalar(QString("SELECT %1 FROM PitM WHERE PodatId=? AND Rodz=?").arg(column),
                          {id, rodz});
    }
};

const QString kAdvice = U("Należy sprawdzić, czy pozycja nie powinna być wypełniona");

TEST_F(PitM, CalculatesTheSourcesTheTotalsAndTheParentsShare) {
    struct Case {
        const char *name;
        std::map<QString, const char *> amounts;
        QVariantMap boxes;
        std::map<int, const char *> expected;
    };
    const QVariantMap one = {{"P29_1", 0}, {"P29_2", 1}};
    const Case cases[] = {
        {"rental income",
         {{"P10", "1200.00"}, {"P11", "300.00"}},
         {},
         {{12, "900.00"}, {13, "0"}, {25, "1200.00"}, {26, "300.00"}, {27, "900.00"}}},
        {"a loss is not income",
         {{"P15", "100.00"}, {"P16", "250.00"}, {"P20", "50.00"}},
         {},
         {{17, "0"}, {18, "150.00"}, {22, "50.00"}, {23, "0"}, {27, "50.00"}, {30, "25.00"}}},
        {"pensions have income without costs",
         {{"P7", "1000.01"}, {"P9", "0.03"}},
         {},
         {{8, "1000.01"}, {27, "1000.01"}, {28, "0.03"}, {30, "500.01"}, {31, "0.02"}}},
        {"one parent takes the whole",
         {{"P7", "1000.01"}, {"P9", "0.03"}, {"P14", "12.00"}, {"P19", "3.00"}, {"P24", "4.00"}},
         one,
         {{28, "19.03"}, {30, "1000.01"}, {31, "19.03"}}},
        {"half of a sum rounded to grosze",
         {{"P10", "0.03"}, {"P20", "0.03"}, {"P21", "0.01"}},
         {},
         {{25, "0.06"}, {26, "0.01"}, {27, "0.05"}, {30, "0.03"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Form(c.amounts, c.boxes);
        for (const auto &[n, value] : c.expected)
            EXPECT_EQ(m->GetPole(n), Zl(value)) << "position " << n;
    }
}

TEST_F(PitM, TheBoxesOfP29AreAPairThatRecalculates) {
    auto m = Form({{"P7", "100.00"}});
    EXPECT_TRUE(m->GetBox(29, 1));
    EXPECT_FALSE(m->GetBox(29, 2));
    EXPECT_EQ(m->GetPole(30), Zl("50.00"));
    m->SetP29(2, true);
    EXPECT_FALSE(m->GetBox(29, 1));
    EXPECT_EQ(m->GetPole(30), Zl("100.00"));
    m->SetP29(2, false);
    EXPECT_TRUE(m->GetBox(29, 1));
    EXPECT_EQ(m->GetPole(30), Zl("50.00"));
    m->SetP29(1, false);
    EXPECT_TRUE(m->GetBox(29, 2));
    EXPECT_EQ(m->GetPole(30), Zl("100.00"));

    // stored boxes that break the pair still load as one box set
    struct Case {
        int box1, box2;
        bool expected1;
    };
    for (const Case &c : {Case{0, 0, true}, Case{1, 1, false}, Case{0, 1, false}}) {
        auto stored = Form({}, {{"P29_1", c.box1}, {"P29_2", c.box2}});
        EXPECT_EQ(stored->GetBox(29, 1), c.expected1) << c.box1 << c.box2;
        EXPECT_NE(stored->GetBox(29, 2), c.expected1) << c.box1 << c.box2;
    }
    EXPECT_TRUE(TPitM(dm.get()).GetBox(29, 1)); // a new model
}

TEST_F(PitM, ChecksTheParentAndEachRowInTheFormsOrder) {
    struct Case {
        const char *name;
        QVariantMap taxpayer;
        std::map<QString, const char *> amounts;
        Findings expected;
    };
    const Case cases[] = {
        {"complete", {}, {{"P7", "100.00"}, {"P9", "18.00"}}, {}},
        {"nothing of the person",
         {{"NIP", ""}, {"Nazwisko", ""}, {"Imie", ""}, {"DataUr", QVariant()}, {"Pesel", ""}},
         {},
         {{1, U("NIP nie podany")},
          {3, U("Nazwisko nie podane")},
          {4, U("Imię nie podane")},
          {5, U("Data urodzenia nie podana")},
          {6, U("PESEL nie podany")}}},
        {"invalid numbers, a young parent",
         {{"NIP", "526-025-09-96"}, {"DataUr", "1995-01-01"}, {"Pesel", "44051401358"}},
         {},
         {{1, U("Nieprawidłowy NIP")},
          {5, U("Data urodzenia [01-01-1995] poprawna?")},
          {6, U("Nieprawidłowy PESEL")}}},
        // blanks are a name; a PESEL of another birth date is not compared
        {"names of blanks, a PESEL of another date",
         {{"Nazwisko", " "}, {"Imie", " "}, {"DataUr", "1950-01-01"}},
         {},
         {}},
        {"rental without its advance",
         {},
         {{"P10", "1200.00"}, {"P11", "300.00"}},
         {{14, kAdvice}}},
        {"pension without its advance", {}, {{"P7", "100.00"}}, {{9, kAdvice}}},
        {"an advance alone, rows 3 and 4",
         {},
         {{"P19", "5.00"}, {"P21", "1.00"}, {"P20", "0"}},
         {{15, kAdvice}, {16, kAdvice}, {20, kAdvice}, {24, kAdvice}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Form(c.amounts, {}, c.taxpayer);
        m->Check();
        EXPECT_EQ(ErrorsOf(*dm), c.expected);
    }
}

TEST_F(PitM, PrintsWhatWasEnteredAndTheTotalsOfIt) {
    struct Case {
        const char *name;
        std::map<QString, const char *> amounts;
        std::map<int, bool> printed;
    };
    const Case cases[] = {
        {"nothing",
         {},
         {{7, false}, {8, false}, {25, false}, {27, false}, {28, false}, {30, true}, {31, true}}},
        {"a pension entered as 0",
         {{"P7", "0"}},
         {{7, true}, {8, true}, {25, true}, {26, false}, {27, true}, {28, false}}},
        {"costs entered as 0",
         {{"P11", "0"}},
         {{11, true}, {12, false}, {13, false}, {25, false}, {26, true}, {27, false}}},
        {"a loss",
         {{"P20", "10.00"}, {"P21", "30.00"}},
         {{22, false}, {23, true}, {25, true}, {26, true}, {27, false}}},
        {"an advance entered as 0", {{"P24", "0"}}, {{24, true}, {28, true}, {25, false}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Form(c.amounts);
        for (const auto &[n, printed] : c.printed)
            EXPECT_EQ(m->GetDruk(n), printed) << "position " << n;
    }
}

TEST_F(PitM, SetFieldTakesTheEnteredAmountsOnly) {
    auto m = Form({{"P10", "100.00"}});
    m->SetField(10, Zl("-5.00"));
    EXPECT_EQ(m->GetPole(10), Zl("100.00"));
    m->SetField(11, Zl("40.00"));
    EXPECT_EQ(m->GetPole(12), Zl("60.00"));
    EXPECT_TRUE(messages.Texts().isEmpty());
    m->SetField(12, Zl("1.00"));
    EXPECT_EQ(m->GetPole(12), Zl("60.00"));
    EXPECT_EQ(messages.Texts(), QStringList{U("Procedura: SetField - pole: 12 nieokreślone.")});
}

TEST_F(PitM, EachParentHasHisOwnFormUnderHisRole) {
    const int id = Couple(1);
    AddRow(id, "P", {{"P7", "100.00"}});
    AddRow(id, "M", {{"P10", "300.00"}}, {{"P29_1", 0}, {"P29_2", 1}});
    auto taxpayer = Loaded(id, 0);
    auto spouse = Loaded(id, 1);
    EXPECT_EQ(taxpayer->Osoba(kRolePodatnik).Nazwisko, "Kowalski");
    EXPECT_EQ(spouse->Osoba(kRolePodatnik).Nazwisko, "Kowalska");
    EXPECT_EQ(spouse->Osoba(kRolePodatnik).Pesel, "82031505824");
    EXPECT_EQ(spouse->Caption(), U("PIT/M - Anna Kowalska"));
    EXPECT_EQ(taxpayer->GetPole(25), Zl("100.00"));
    EXPECT_EQ(spouse->GetPole(25), Zl("300.00"));
    EXPECT_EQ(spouse->GetPole(30), Zl("300.00"));

    // the spouse's form writes her identity and her row
    spouse->Osoba(kRolePodatnik).Imie = "Maria";
    spouse->SetNIP(kRolePodatnik, "526-025-09-95");
    spouse->SetField(10, Zl("500.00"));
    ASSERT_TRUE(spouse->Save());
    EXPECT_EQ(Column("Podatnik", "MImie", id).toString(), "Maria");
    EXPECT_EQ(Column("Podatnik", "MNIP", id).toString(), "526-025-09-95");
    EXPECT_EQ(Column("Podatnik", "Imie", id).toString(), "Jan");
    EXPECT_EQ(PitMColumn("P10", id, "M").toLongLong(), RawZl("500.00"));
    EXPECT_TRUE(PitMColumn("P10", id, "P").isNull());
    EXPECT_EQ(PitMColumn("P7", id, "P").toLongLong(), RawZl("100.00"));
    EXPECT_EQ(Count("PitM"), 2);
}

TEST_F(PitM, SavedFormLoadsTheSame) {
    const int id = Couple(0);
    auto m = Loaded(id);
    EXPECT_FALSE(m->FormRowRead());
    m->SetField(7, Zl("1000.01"));
    m->SetEmpty(7, false);
    m->SetEmpty(9, false); // an advance entered as 0
    m->SetField(20, Zl("10.00"));
    m->SetEmpty(20, false);
    m->SetField(21, Zl("30.00"));
    m->SetEmpty(21, false);
    m->SetP29(2, true);
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(PitMColumn("P9", id, "P").toLongLong(), 0);
    EXPECT_TRUE(PitMColumn("P10", id, "P").isNull());
    EXPECT_EQ(PitMColumn("P29_1", id, "P").toInt(), 0);
    EXPECT_EQ(PitMColumn("P29_2", id, "P").toInt(), 1);
    auto again = Loaded(id);
    EXPECT_TRUE(again->FormRowRead());
    EXPECT_EQ(AmountState(*again), AmountState(*m));
    EXPECT_TRUE(again->GetBox(29, 2));
    EXPECT_EQ(again->Image(), m->Image());
}

TEST_F(PitM, TheReturnTakesTheSavedShareOfEachParent) {
    const int id = Couple(1);
    AddRow(id, "M", {{"P10", "1000.01"}, {"P14", "0.03"}});
    const PitMShare none = PitMForReturn(*dm, id, 0);
    EXPECT_EQ(none.income, Money());
    EXPECT_EQ(none.advance, Money());
    const PitMShare spouse = PitMForReturn(*dm, id, 1);
    EXPECT_EQ(spouse.income, Zl("500.01"));
    EXPECT_EQ(spouse.advance, Zl("0.02"));
    // what is edited but not saved does not count
    auto m = Loaded(id, 1);
    m->SetP29(2, true);
    EXPECT_EQ(PitMForReturn(*dm, id, 1).income, Zl("500.01"));
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(PitMForReturn(*dm, id, 1).income, Zl("1000.01"));
}

} // namespace
