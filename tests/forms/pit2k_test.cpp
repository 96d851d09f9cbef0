#include "forms/pit2k/pit2k.h"
#include "tests/forms/forms_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace {

constexpr int kBoxes[] = {1, 2, 3, 4};
const char *const kBoxColumns[] = {"Budowa", "Wklad", "Zakup", "Nadbud"};

class Pit2K : public FormsTest {
  protected:
    int Taxpayer(const QVariantMap &changes = {}) {
        QVariantMap row = {{"Pit2K", 1}, {"Kraj", "Polska"}, {"MKraj", "Niemcy"}};
        for (auto it = changes.begin(); it != changes.end(); ++it)
            row[it.key()] = it.value();
        return Couple(1, row);
    }
    std::unique_ptr<TPit2K> Loaded(int id) {
        auto m = std::make_unique<TPit2K>(dm.get());
        EXPECT_TRUE(m->Load(id));
        return m;
    }
    std::vector<bool> Boxes(const TPit2K &m) {
        std::vector<bool> out;
        for (int kind : kBoxes)
            out.push_back(m.InvestmentKind(kind));
        return out;
    }
    QVariant Stored(const char *column, int id) { return Column("Pit2K", column, id); }
    // The statement as it would be typed: both years of building, the
    // credit, the expenses, the third kind and a date.
    void Fill(TPit2K &m) {
        m.SetYear(TPit2K::kRokKred, 2005);
        m.SetYear(TPit2K::kRokBud, 2004);
        m.SetYear(TPit2K::kRokZak, 2006);
        m.SetAmount(TPit2K::kKwKred, Zl("150000.01"));
        m.SetAmount(TPit2K::kKwWydat, Zl("98000.5"));
        m.SetAmount(TPit2K::kKwFakt, Zl("0.0001"));
        m.SetInvestmentKind(3, true);
        m.SetDataDekl(QDate(2008, 4, 30));
    }
};

TEST_F(Pit2K, ATaxpayerWithoutARowLoadsEmptyWithoutADateAndSaveInsertsIt) {
    const int id = Taxpayer();
    auto m = Loaded(id);
    EXPECT_FALSE(m->FormRowRead());
    for (int n : {TPit2K::kRokKred, TPit2K::kRokBud, TPit2K::kRokZak})
        EXPECT_EQ(m->Year(n), 0) << n;
    for (int n : {TPit2K::kKwKred, TPit2K::kKwWydat, TPit2K::kKwFakt})
        EXPECT_EQ(m->Amount(n), Money()) << n;
    EXPECT_EQ(Boxes(*m), std::vector<bool>(4, false));
    // today's date is the dialog's, for a statement never stored
    EXPECT_FALSE(m->DataDekl().isValid());
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(Count("Pit2K", "PodatId=?", {id}), 1);
    // every value is written, the missing date as NULL
    for (const char *c : {"RokKred", "KwKred", "RokBud", "RokZak", "Budowa", "Wklad", "Zakup",
                          "Nadbud", "KwWydat", "KwFakt"}) {
        EXPECT_FALSE(Stored(c, id).isNull()) << c;
        EXPECT_EQ(Stored(c, id).toLongLong(), 0) << c;
    }
    EXPECT_TRUE(Stored("DataDekl", id).isNull());
    EXPECT_TRUE(messages.entries.empty());
}

TEST_F(Pit2K, SaveAndLoadGiveBackEveryValueAndTouchNoTaxpayerColumn) {
    // a postal code that the identity setters would normalise, an address
    // that the register could complete: neither may change the taxpayer row
    Insert("Podatnik", {{"Nazwisko", "Nowak"}, {"KodPoczt", "00-950"}, {"Wojew", "Mazowieckie"}});
    const int id = Taxpayer({{"KodPoczt", "00950"}, {"Wojew", ""}});
    const auto before =
        dm->Scalar("SELECT KodPoczt || '|' || Wojew FROM Podatnik WHERE PodatId=?", {id});
    auto m = Loaded(id);
    EXPECT_EQ(m->AddressPart(kRolePodatnik, 8), "00950");
    EXPECT_EQ(m->AddressPart(kRolePodatnik, 1), "");
    Fill(*m);
    m->Osoba(kRolePodatnik).Nazwisko = "Inny";
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(dm->Scalar("SELECT KodPoczt || '|' || Wojew FROM Podatnik WHERE PodatId=?", {id}),
              before);
    EXPECT_EQ(Column("Podatnik", "Nazwisko", id).toString(), "Kowalski");
    EXPECT_EQ(Stored("KwKred", id).toLongLong(), RawZl("150000.01"));
    EXPECT_EQ(Stored("KwFakt", id).toLongLong(), 1);
    EXPECT_EQ(Stored("RokZak", id).toInt(), 2006);
    EXPECT_EQ(Stored("Zakup", id).toInt(), 1);
    EXPECT_EQ(Stored("DataDekl", id).toString(), "2008-04-30");

    auto back = Loaded(id);
    EXPECT_TRUE(back->FormRowRead());
    EXPECT_EQ(back->Year(TPit2K::kRokKred), 2005);
    EXPECT_EQ(back->Year(TPit2K::kRokBud), 2004);
    EXPECT_EQ(back->Year(TPit2K::kRokZak), 2006);
    EXPECT_EQ(back->Amount(TPit2K::kKwKred), Zl("150000.01"));
    EXPECT_EQ(back->Amount(TPit2K::kKwWydat), Zl("98000.5"));
    EXPECT_EQ(back->Amount(TPit2K::kKwFakt), Zl("0.0001"));
    EXPECT_EQ(Boxes(*back), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(back->DataDekl(), QDate(2008, 4, 30));
    // an unchanged second save leaves the one row as it was
    ASSERT_TRUE(back->Save());
    EXPECT_EQ(Count("Pit2K", "PodatId=?", {id}), 1);
    EXPECT_EQ(Stored("DataDekl", id).toString(), "2008-04-30");
}

TEST_F(Pit2K, AnEmptyDateIsNullInTheStoreBothWays) {
    struct Case {
        const char *name;
        QVariant stored;
        QDate loaded;
    };
    const Case cases[] = {
        {"null", QVariant(), QDate()},
        {"a date", "2008-01-02", QDate(2008, 1, 2)},
        {"no date at all", "sometime", QDate()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Taxpayer();
        Insert("Pit2K", {{"PodatId", id}, {"RokKred", 2001}, {"DataDekl", c.stored}});
        auto m = Loaded(id);
        EXPECT_EQ(m->DataDekl(), c.loaded);
        // cleared and saved: NULL, never the day 0 of another calendar
        m->SetDataDekl(QDate());
        ASSERT_TRUE(m->Save());
        EXPECT_TRUE(Stored("DataDekl", id).isNull());
        EXPECT_EQ(Stored("RokKred", id).toInt(), 2001);
    }
}

TEST_F(Pit2K, NullAmountsAndYearsReadAsZeroAndAreWrittenAsZero) {
    const int id = Taxpayer();
    Insert("Pit2K", {{"PodatId", id}, {"KwKred", QVariant()}, {"RokBud", QVariant()}});
    auto m = Loaded(id);
    EXPECT_EQ(m->Amount(TPit2K::kKwKred), Money());
    EXPECT_EQ(m->Year(TPit2K::kRokBud), 0);
    ASSERT_TRUE(m->Save());
    EXPECT_EQ(Stored("KwKred", id), QVariant(0));
    EXPECT_EQ(Stored("RokBud", id), QVariant(0));
}

TEST_F(Pit2K, AtMostOneKindOfInvestment) {
    struct Step {
        int kind;
        bool flag;
        std::vector<bool> after;
    };
    const Step steps[] = {
        {1, true, {true, false, false, false}},
        {3, true, {false, false, true, false}},  // setting one clears the others
        {1, false, {false, false, true, false}}, // clearing another touches nothing
        {3, false, {false, false, false, false}},
        {4, true, {false, false, false, true}},
        {4, true, {false, false, false, true}},
        {0, true, {false, false, false, true}}, // no such kind
        {5, true, {false, false, false, true}},
        {2, true, {false, true, false, false}},
    };
    const int id = Taxpayer();
    auto m = Loaded(id);
    for (const Step &s : steps) {
        SCOPED_TRACE(testing::Message() << s.kind << (s.flag ? " set" : " cleared"));
        m->SetInvestmentKind(s.kind, s.flag);
        EXPECT_EQ(Boxes(*m), s.after);
    }
    ASSERT_TRUE(m->Save());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Stored(kBoxColumns[i], id).toInt(), i == 1 ? 1 : 0) << kBoxColumns[i];
}

TEST_F(Pit2K, YearsKeepWhatWasTypedAndPrintOnlyWithinTheFormsCentury) {
    struct Case {
        int year;
        bool printed;
    };
    const Case cases[] = {{0, false},   {1, false},   {1900, false}, {1901, true},
                          {2007, true}, {2099, true}, {2100, false}, {9999, false}};
    const int id = Taxpayer();
    auto m = Loaded(id);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year);
        m->SetYear(TPit2K::kRokBud, c.year);
        EXPECT_EQ(m->Year(TPit2K::kRokBud), c.year);
        EXPECT_EQ(m->GetDruk(TPit2K::kRokBud), c.printed);
        ASSERT_TRUE(m->Save());
        EXPECT_EQ(Loaded(id)->Year(TPit2K::kRokBud), c.year);
    }
    m->SetYear(TPit2K::kRokBud, -1); // no year: ignored
    EXPECT_EQ(m->Year(TPit2K::kRokBud), 9999);
}

TEST_F(Pit2K, TheIdentificationOfBothSpousesAsTheRegisterHasIt) {
    const int id = Taxpayer({{"Lokal", "5"}, {"MLokal", "7"}, {"Sposob", 0}});
    auto m = Loaded(id);
    const QVariantMap row = CompleteCouple(1);
    EXPECT_EQ(m->Osoba(kRolePodatnik).NIP, row["NIP"].toString());
    EXPECT_EQ(m->Osoba(kRoleMalzonek).NIP, row["MNIP"].toString());
    EXPECT_EQ(m->NamePart(kRolePodatnik, 0), "Kowalski");
    EXPECT_EQ(m->NamePart(kRoleMalzonek, 1), "Anna");
    EXPECT_EQ(m->NamePart(kRolePodatnik, 2), "");
    EXPECT_EQ(m->BirthDate(kRoleMalzonek), QDate(1982, 3, 15));
    const QStringList taxpayer = {"Polska",           "Mazowieckie", "Warszawa", "Warszawa",
                                  U("Marszałkowska"), "10",          "5",        "Warszawa",
                                  "00-950",           "Warszawa"};
    for (int part = 0; part < 10; ++part) {
        EXPECT_EQ(m->AddressPart(kRolePodatnik, part), taxpayer[part]) << part;
        // the spouse has no country, whatever the row holds
        EXPECT_EQ(m->AddressPart(kRoleMalzonek, part), part == 0   ? QString()
                                                       : part == 6 ? QString("7")
                                                                   : taxpayer[part])
            << part;
    }
    for (int part : {-1, 10})
        EXPECT_EQ(m->AddressPart(kRolePodatnik, part), "") << part;
}

TEST_F(Pit2K, AMissingTaxpayerLeavesNothingOfThePreviousOneToSaveOrPrint) {
    const int id = Taxpayer();
    auto m = Loaded(id);
    Fill(*m);
    ASSERT_TRUE(m->Save());
    const int rows = Count("Pit2K");
    m->SetAmount(TPit2K::kKwKred, Zl("1.00"));
    EXPECT_FALSE(m->Load(id + 100));
    EXPECT_TRUE(messages.entries.empty()); // Load reports nothing
    EXPECT_EQ(m->PodatId(), 0);
    for (int role : {kRolePodatnik, kRoleMalzonek}) {
        EXPECT_EQ(m->NamePart(role, 0), "");
        EXPECT_EQ(m->Osoba(role).NIP, "");
        EXPECT_EQ(m->AddressPart(role, 0), "");
        EXPECT_EQ(m->AddressPart(role, 1), "");
    }
    EXPECT_EQ(m->Amount(TPit2K::kKwKred), Money());
    Fill(*m);
    EXPECT_FALSE(m->Save());
    EXPECT_EQ(Count("Pit2K"), rows);
    EXPECT_EQ(Stored("KwKred", id).toLongLong(), RawZl("150000.01"));
    EXPECT_EQ(Count("Pit2K", "PodatId=0"), 0);
}

TEST_F(Pit2K, NoFindingsAndTheYearsAmountsAndDateInCompute) {
    const int id = Taxpayer({{"NIP", ""}, {"Nazwisko", ""}});
    Insert("Pit2K", {{"PodatId", id},
                     {"RokKred", 2005},
                     {"KwKred", RawZl("1234.56")},
                     {"RokZak", 1800},
                     {"KwFakt", RawZl("7.5")},
                     {"DataDekl", "2008-03-01"}});
    auto m = Loaded(id);
    m->Check();
    EXPECT_TRUE(dm->Errors().empty());
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(Computed(id, "PIT-2K"))).object();
    EXPECT_EQ(json["form"].toString(), "PIT-2K");
    EXPECT_EQ(json["summary"].toString(), U(" W formularzu nie znaleziono błędów"));
    const QJsonObject positions = json["positions"].toObject();
    const std::pair<int, QString> values[] = {{27, "2005.00"}, {28, "1234.56"}, {29, "0.00"},
                                              {30, "1800.00"}, {32, "0.00"},    {33, "7.50"}};
    for (const auto &[n, value] : values)
        EXPECT_EQ(positions[QString::number(n)].toObject()["value"].toString(), value) << n;
    EXPECT_TRUE(positions["27"].toObject()["print"].toBool());
    EXPECT_FALSE(positions["30"].toObject()["print"].toBool());
    EXPECT_EQ(json["dates"].toObject()["34"].toString(), "2008-03-01");
}

} // namespace
