#include "app/settingsfile.h"
#include "exchange/import2006.h"
#include "exchange/importsettings.h"
#include "exchange/rok2006.h"
#include "tests/exchange/exchange_fixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using rok2006::TInstalacja2006;

// The store of the current year and an installation of the previous one.
class Import2006 : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        AddTaxpayer({{"Nazwisko", U("Wiśniewski")}, {"Imie", "Marek"}});
        Insert("Urzedy", {{"Nazwa", U("US Warszawa-Mokotów")}});
        mokotow = dm->Scalar("SELECT MAX(UrzadId) FROM Urzedy").toInt();
    }
    // Imports the old taxpayers by PodatId in one run.
    std::vector<TImport2006::Result> Run(std::initializer_list<int> ids) {
        std::vector<TImport2006::Result> results;
        const TInstalacja2006 &o = Old();
        TImport2006 import(*dm, o);
        EXPECT_TRUE(import.Begin());
        for (int id : ids)
            results.push_back(import.Import(id));
        EXPECT_TRUE(import.Finish()) << import.Error().toStdString();
        return results;
    }
    const TInstalacja2006 &Old() {
        if (!opened) {
            EXPECT_EQ(old.Open(installation.Path()), nullptr) << old.Error().toStdString();
            opened = true;
        }
        return old;
    }
    int NewId(const QString &surname) {
        return dm->Scalar("SELECT PodatId FROM Podatnik WHERE Nazwisko=?", {surname}).toInt();
    }
    QVariantMap Taxpayer(const QString &surname) {
        return RowOf(*dm, "Podatnik", "Nazwisko=?", {surname});
    }
    QVariantMap PitB(int podatId, const QString &rodz, int nr) {
        return RowOf(*dm, "PitB", "PodatId=? AND Rodz=? AND NrZal=?", {podatId, rodz, nr});
    }

    Installation installation;
    TInstalacja2006 old;
    bool opened = false;
    int mokotow = 0;
};

using Result = TImport2006::Result;

// REGON (9 or 14 digits) and NIP columns of PIT/B are short; a longer old text is cut.
QString Clipped(const QString &column, const QString &text) {
    static const QHash<QString, int> lengths = {{"P9", 14},  {"P15", 14}, {"P23", 14}, {"P34", 14},
                                                {"P45", 14}, {"P22", 13}, {"P33", 13}, {"P44", 13}};
    return text.left(lengths.value(column, -1));
}

TEST_F(Import2006, ListLeavesOutNamesTheRegisterHoldsInPolishOrder) {
    TImport2006 import(*dm, Old());
    QStringList lines;
    for (const TCandidate &c : import.Candidates())
        lines << c.text;
    // Wiśniewski Marek is in the register; letter case counts in this comparison
    EXPECT_EQ(lines,
              QStringList({U("Ąbacka Ewa"), U("Kamiński Jerzy"), "Kowalski Jan", "Lewandowski Adam",
                           "Mazur Tomasz", "Nowak Anna", U("Zieliński Piotr")}));
    AddTaxpayer({{"Nazwisko", "NOWAK"}, {"Imie", "Anna"}});
    EXPECT_EQ(import.Candidates().size(), 7u);
    AddTaxpayer({{"Nazwisko", "Nowak"}, {"Imie", "Anna"}});
    EXPECT_EQ(import.Candidates().size(), 6u);
}

TEST_F(Import2006, TaxpayerFieldsArriveUnchangedAndOthersEmpty) {
    EXPECT_EQ(Run({1}), std::vector<Result>{Result::Imported});
    const QVariantMap row = Taxpayer("Kowalski");
    const rok2006::TData sample = SampleInstallation();
    const QVariantMap &old = sample.podatnik[0];
    for (const char *column :
         {"NIP",       "Nazwisko", "Imie",      "Wojew",    "Powiat", "Gmina",  "Ulica",
          "Posesja",   "Lokal",    "Miasto",    "KodPoczt", "Poczta", "Konto",  "MNIP",
          "MNazwisko", "MImie",    "MWojew",    "MPowiat",  "MGmina", "MUlica", "MPosesja",
          "MLokal",    "MMiasto",  "MKodPoczt", "MPoczta",  "MKonto", "Glowny"})
        EXPECT_EQ(row[column].toString(), old[column].toString()) << column;
    EXPECT_EQ(row["Sposob"].toInt(), 1);
    EXPECT_EQ(row["DataUr"].toString(), "1961-03-05");
    EXPECT_EQ(row["MDataUr"].toString(), "1963-12-31");
    for (const char *empty : {"Pesel", "Kraj", "Notatki", "PitO", "PitDPod", "Nip1Pod"})
        EXPECT_TRUE(row[empty].isNull()) << empty;
}

TEST_F(Import2006, OfficesAreMatchedByNameAndAddedOnce) {
    const int before = Count("Urzedy");
    EXPECT_EQ(Run({1, 2, 4, 7, 8}), std::vector<Result>(5, Result::Imported));
    EXPECT_EQ(Count("Urzedy"), before + 1) << "only US Łódź-Bałuty is new";
    const QVariantMap office = RowOf(*dm, "Urzedy", "Nazwa=?", {U("US Łódź-Bałuty")});
    EXPECT_EQ(office["NazwaA"].toString(), U("Urząd Skarbowy"));
    EXPECT_EQ(office["NazwaB"].toString(), U("Łódź-Bałuty"));
    EXPECT_EQ(office["Konto"].toString(), "11 1010 1371 0000 1122 2300 0000");
    const int baluty = office["UrzadId"].toInt();
    EXPECT_EQ(Taxpayer("Kowalski")["UrzadId"].toInt(), baluty);
    EXPECT_EQ(Taxpayer("Nowak")["UrzadId"].toInt(), baluty);
    EXPECT_EQ(Taxpayer(U("Ąbacka"))["UrzadId"].toInt(), 0) << "blank office name";
    EXPECT_EQ(Taxpayer("Mazur")["UrzadId"].toInt(), 0) << "office missing in the old register";
    EXPECT_EQ(Taxpayer(U("Kamiński"))["UrzadId"].toInt(), mokotow) << "letter case ignored";
}

TEST_F(Import2006, PitBRowsMoveOnePositionUp) {
    Run({1});
    const int id = NewId("Kowalski");
    const QVariantMap row = PitB(id, "P", 1);
    // new column ← old column, as the previous year's form numbered them
    const std::pair<const char *, const char *> texts[] = {
        {"P8", "P7"},   {"P9", "P8"},   {"P10", "P9"},  {"P14", "P13"}, {"P15", "P14"},
        {"P16", "P15"}, {"P20", "P19"}, {"P22", "P21"}, {"P23", "P22"}, {"P24", "P23"},
        {"P31", "P30"}, {"P33", "P32"}, {"P34", "P33"}, {"P35", "P34"}, {"P42", "P41"},
        {"P44", "P43"}, {"P45", "P44"}, {"P46", "P45"},
    };
    const rok2006::TData sample = SampleInstallation();
    const QVariantMap &old = sample.pitB[0];
    for (auto [to, from] : texts)
        EXPECT_EQ(row[to].toString(), Clipped(to, old[from].toString())) << to;
    EXPECT_EQ(MoneyFromSql(row["P21"]), Money::Zloty(50));
    EXPECT_TRUE(row["P32"].isNull()) << "an old share of 0 arrives empty";
    EXPECT_TRUE(row["P43"].isNull()) << "an empty share stays empty";
    for (const char *notCarried : {"P11", "P12", "P17", "P25"})
        EXPECT_TRUE(row[notCarried].isNull()) << notCarried;
    EXPECT_EQ(MoneyFromSql(PitB(id, "P", 2)["P43"]), Money::Of(33, 33));
    EXPECT_EQ(PitB(id, "M", 1)["P8"].toString(), U("Krawiectwo małżonki"));
    EXPECT_TRUE(PitB(id, "P", 3).isEmpty()) << "beyond the taxpayer's count of two";
    EXPECT_EQ(Count("PitB"), 3);
    const QVariantMap t = Taxpayer("Kowalski");
    EXPECT_EQ(t["PitBPod"].toInt(), 2);
    EXPECT_EQ(t["PitBMal"].toInt(), 1);
}

TEST_F(Import2006, Pit36LTaxpayerGetsPitBNumberOneAndAReturn) {
    Run({3, 6, 2});
    const int id = NewId(U("Zieliński"));
    EXPECT_EQ(Taxpayer(U("Zieliński"))["PitBPod"].toInt(), 1);
    const QVariantMap pit36L = RowOf(*dm, "Pit36L", "PodatId=?", {id});
    EXPECT_EQ(pit36L["P6_1"].toInt(), 1);
    EXPECT_EQ(pit36L["P6_2"].toInt(), 0);
    const QVariantMap row = PitB(id, "P", 1);
    const std::pair<const char *, const char *> texts[] = {
        {"P8", "P53"},  {"P9", "P54"},  {"P10", "P55"}, {"P14", "P59"}, {"P15", "P60"},
        {"P16", "P61"}, {"P20", "P65"}, {"P22", "P67"}, {"P23", "P68"}, {"P24", "P69"},
        {"P31", "P76"}, {"P33", "P78"}, {"P34", "P79"}, {"P35", "P80"}, {"P42", "P87"},
        {"P44", "P89"}, {"P45", "P90"}, {"P46", "P91"},
    };
    const rok2006::TData sample = SampleInstallation();
    const QVariantMap &old = sample.pit36L[0];
    for (auto [to, from] : texts)
        EXPECT_EQ(row[to].toString(), Clipped(to, old[from].toString())) << to;
    EXPECT_TRUE(row["P21"].isNull()) << "0 arrives empty";
    EXPECT_EQ(MoneyFromSql(row["P32"]), Money::Of(25, 50));
    EXPECT_EQ(MoneyFromSql(row["P43"]), Money::Of(0, 1));

    const int adam = NewId("Lewandowski");
    EXPECT_EQ(Taxpayer("Lewandowski")["PitBPod"].toInt(), 1);
    EXPECT_EQ(Count("Pit36L", "PodatId=?", {adam}), 0) << "no old PIT-36L, nothing to copy";
    EXPECT_EQ(Count("PitB", "PodatId=?", {adam}), 0);
    const int anna = NewId("Nowak");
    EXPECT_EQ(Count("PitB", "PodatId=?", {anna}) + Count("Pit36L", "PodatId=?", {anna}), 0)
        << "a PIT-37 taxpayer brings no business data";
}

TEST_F(Import2006, TaxpayerAlreadyImportedIsSkipped) {
    EXPECT_EQ(Run({1, 1, 5, 404}), (std::vector<Result>{Result::Imported, Result::Skipped,
                                                        Result::Skipped, Result::Skipped}));
    EXPECT_EQ(Count("Podatnik", "Nazwisko='Kowalski'"), 1);
    EXPECT_EQ(Count("PitB"), 3);
}

TEST_F(Import2006, FailingTaxpayerLeavesNothingBehindAndTheOthersStay) {
    // the engine refuses Zieliński's PIT/B row half way through his import
    ASSERT_TRUE(dm->Exec("CREATE TRIGGER refuse BEFORE INSERT ON PitB WHEN NEW.P8 LIKE "
                         "'stary PIT-36L%' BEGIN SELECT RAISE(ABORT, 'dysk pełny'); END"));
    const int offices = Count("Urzedy");
    const TInstalacja2006 &o = Old();
    TImport2006 import(*dm, o);
    ASSERT_TRUE(import.Begin());
    EXPECT_EQ(import.Import(2), Result::Imported);
    EXPECT_EQ(import.Import(3), Result::Failed);
    EXPECT_TRUE(import.Error().contains(U("Zieliński Piotr"))) << import.Error().toStdString();
    EXPECT_TRUE(import.Error().contains(U("dysk pełny")));
    EXPECT_TRUE(import.Finish());
    EXPECT_EQ(import.Count(), 1);
    EXPECT_EQ(NewId(U("Zieliński")), 0);
    EXPECT_EQ(Count("Pit36L"), 0);
    EXPECT_EQ(Count("Urzedy", "Nazwa='US Zgierz'"), 0) << "his new office went with him";
    EXPECT_EQ(Count("Urzedy"), offices + 1);
    EXPECT_NE(NewId("Nowak"), 0);
}

// A table missing, or lacking a column the import reads, stops the opening
// at that table; the tables are tried in their fixed order.
TEST_F(Import2006, OpeningStopsAtTheFirstTableThatFails) {
    const auto failing = [](const Installation &i) {
        TInstalacja2006 o;
        const rok2006::TableSpec *t = o.Open(i.Path());
        return t ? QString(t->file) : QString("-");
    };
    EXPECT_EQ(failing(installation), "-");
    {
        Installation i;
        QFile::rename(i.File("PitB.DB"), i.File("pitb.db"));
        QFile::rename(i.File("Podatnik.DB"), i.File("PODATNIK.db"));
        EXPECT_EQ(failing(i), "-") << "file names in any letter case";
    }
    const struct {
        const char *removed;
        const char *failed;
    } missing[] = {{"Podatnik.DB", "Podatnik.db"},
                   {"Urzedy.DB", "Urzedy.db"},
                   {"Pit36L.DB", "Pit36L.db"},
                   {"PitB.DB", "PitB.db"},
                   {"PitB.MB", "PitB.db"}};
    for (const auto &m : missing) {
        Installation i;
        QFile::remove(i.File(m.removed));
        EXPECT_EQ(failing(i), m.failed) << m.removed;
    }
    {
        Installation i;
        QFile f(i.File("Urzedy.DB"));
        ASSERT_TRUE(f.resize(f.size() - 10));
        EXPECT_EQ(failing(i), "Urzedy.db") << "truncated";
    }
}

TEST_F(Import2006, TableWithUnexpectedColumnsIsRefused) {
    using paradox::ColumnDef;
    using paradox::Kind;
    const auto columns = [](const rok2006::TableSpec &spec, const QString &column,
                            std::optional<Kind> kind) {
        std::vector<ColumnDef> out;
        for (ColumnDef c : rok2006::GeneratedColumns(spec)) {
            if (c.name != column)
                out.push_back(c);
            else if (kind)
                out.push_back({c.name, *kind, 8});
        }
        return out;
    };
    const struct {
        const rok2006::TableSpec &spec;
        const char *column;
        std::optional<Kind> kind;
        bool opens;
    } cases[] = {
        {rok2006::PodatnikSpec(), "Nazwisko", std::nullopt, false},
        {rok2006::PodatnikSpec(), "Nazwisko", Kind::Int, false},
        {rok2006::PodatnikSpec(), "DataUr", Kind::Text, false},
        {rok2006::PodatnikSpec(), "Pesel", std::nullopt, true}, // not read
        {rok2006::UrzedySpec(), "Konto", std::nullopt, false},
        {rok2006::PitBSpec(), "P20", Kind::Text, false},
        {rok2006::PitBSpec(), "P19", Kind::Text, true}, // a memo may be plain text
        {rok2006::Pit36LSpec(), "P91", std::nullopt, false},
    };
    for (const auto &c : cases) {
        Installation i;
        QString error;
        ASSERT_TRUE(rok2006::WriteTable(i.Path(), c.spec.baseName,
                                        columns(c.spec, c.column, c.kind), {}, &error));
        TInstalacja2006 o;
        const rok2006::TableSpec *failed = o.Open(i.Path());
        EXPECT_EQ(failed == nullptr, c.opens) << c.spec.file << " " << c.column;
        if (!c.opens && failed) {
            EXPECT_EQ(QString(failed->file), QString(c.spec.file));
        }
    }
}

TEST(Folder2006, RememberedInTheProgramsSettingsFile) {
    QFile::remove(ProgramSettings::Path());
    EXPECT_EQ(LastFolder2006(), "");
    RememberFolder2006(U("/home/biuro/Ulvo 2006/Dane ąę"));
    ProgramSettings settings = ProgramSettings::Read();
    settings.fontSize = 12;
    settings.Write(); // the main window writing its own settings keeps the folder
    EXPECT_EQ(LastFolder2006(), U("/home/biuro/Ulvo 2006/Dane ąę"));
    EXPECT_EQ(ProgramSettings::Read().fontSize, 12);
    QFile::remove(ProgramSettings::Path());
}

} // namespace
