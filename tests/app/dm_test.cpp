#include "app/datafolder.h"
#include "app/globals.h"
#include "app/schema.h"
#include "tests/support/store_fixture.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using DataStore = StoreTest;

TEST_F(DataStore, NewStoreHoldsEveryTableWithItsColumnsAndSeedData) {
    EXPECT_TRUE(dm->Created());
    EXPECT_TRUE(messages.entries.empty());
    for (const schema::Table &t : schema::Tables()) {
        const QSqlRecord record = dm->Db().record(t.name);
        ASSERT_EQ(record.count(), int(t.columns.size())) << t.name;
        for (size_t i = 0; i < t.columns.size(); ++i)
            EXPECT_EQ(record.fieldName(int(i)), t.columns[i].name) << t.name;
    }
    for (const QString &c : TDM::OpenOrder())
        EXPECT_TRUE(dm->IsOpen(c)) << c.toStdString();
    EXPECT_EQ(Count("Domysl"), 1);
    EXPECT_GT(Count("Imiona", "Plec='K'"), 100);
    EXPECT_GT(Count("Imiona", "Plec='M'"), 100);
    EXPECT_EQ(dm->Scalar("PRAGMA user_version").toInt(), schema::kVersion);
}

TEST_F(DataStore, LookupKeysAreUnique) {
    Insert("Pit37", {{"PodatId", 5}});
    EXPECT_FALSE(dm->Exec("INSERT INTO Pit37 (PodatId) VALUES (5)"));
    Insert("PitB", {{"PodatId", 5}, {"Rodz", "P"}, {"NrZal", 1}});
    Insert("PitB", {{"PodatId", 5}, {"Rodz", "M"}, {"NrZal", 1}});
    EXPECT_FALSE(dm->Exec("INSERT INTO PitB (PodatId, Rodz, NrZal) VALUES (5, 'P', 1)"));
}

TEST_F(DataStore, OpeningStopsAtTheFirstMissingTable) {
    ASSERT_TRUE(dm->Exec("DROP TABLE Pit38"));
    Reopen();
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].kind, "warning");
    EXPECT_EQ(messages.entries[0].text,
              QString::fromUtf8("Nie udało się otworzyć pliku: Pit38.db"));
    const QStringList order = TDM::OpenOrder();
    const qsizetype failed = order.indexOf("Pit38");
    for (qsizetype i = 0; i < order.size(); ++i)
        EXPECT_EQ(dm->IsOpen(order[i]), i < failed) << order[i].toStdString();
}

TEST_F(DataStore, PostsAreDurableAtOnce) {
    const int id = AddTaxpayer({{"Nazwisko", "Nowak"}});
    // a second connection (another program on the same folder) sees the row
    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
    other.setDatabaseName(dm->DatabasePath());
    ASSERT_TRUE(other.open());
    {
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec(QString("SELECT Nazwisko FROM Podatnik WHERE PodatId=%1").arg(id)));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "Nowak");
        ASSERT_TRUE(q.exec("PRAGMA journal_mode"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "delete");
    }
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase("other");
}

TEST_F(DataStore, LookupsThatFindNothingGiveTheirEmptyAnswer) {
    EXPECT_EQ(dm->TaxOfficeName(0), "");
    EXPECT_EQ(dm->MarginLeft(kPit37, 1), 0);
    EXPECT_EQ(dm->MarginTop(kPit37, 9), 0);
    EXPECT_EQ(dm->FieldShiftX(kPit37, 35), 0);
    EXPECT_EQ(dm->SumForeignIncome(1, 0, 0, 10), Money());
    EXPECT_FALSE(dm->TaxpayerExists("Nikt", "Nikt"));
    EXPECT_FALSE(dm->IsFemaleFirstName("Xyzzy"));
    EXPECT_TRUE(dm->Kwoty(1, "P", "PIT-37", 35, 1).empty());
    EXPECT_TRUE(messages.entries.empty());
}

TEST_F(DataStore, LookupsFindTheirRows) {
    Insert("Urzedy", {{"Nazwa", QString::fromUtf8("Urząd Skarbowy Warszawa-Mokotów")}});
    const int office = dm->Scalar("SELECT MAX(UrzadId) FROM Urzedy").toInt();
    EXPECT_EQ(dm->TaxOfficeName(office), QString::fromUtf8("Urząd Skarbowy Warszawa-Mokotów"));
    Insert("Margin", {{"SymbolPit", "PIT-37"}, {"Strona", 2}, {"Lewy", 3}, {"Gorny", -2}});
    EXPECT_EQ(dm->MarginLeft(kPit37, 2), 3);
    EXPECT_EQ(dm->MarginTop(kPit37, 2), -2);
    EXPECT_EQ(dm->MarginLeft(kPit36, 2), 0);
    ASSERT_TRUE(dm->Exec("UPDATE Korekta SET KorX=-2, KorY=1 WHERE Pit='PIT-37' AND Pole=35"));
    EXPECT_EQ(dm->FieldShiftX(kPit37, 35), -2);
    EXPECT_EQ(dm->FieldShiftY(kPit37, 35), 1);
    Insert("Imiona", {{"Imie", "ANNAMARIA"}, {"Plec", "K"}});
    EXPECT_TRUE(dm->IsFemaleFirstName(" annamaria "));
    EXPECT_FALSE(dm->IsMaleFirstName("annamaria"));
    AddTaxpayer(
        {{"Nazwisko", QString::fromUtf8("Żółkiewska")}, {"Imie", QString::fromUtf8("Łucja")}});
    EXPECT_TRUE(dm->TaxpayerExists(QString::fromUtf8("ŻÓŁKIEWSKA"), QString::fromUtf8("łucja")));
    EXPECT_FALSE(dm->TaxpayerExists(QString::fromUtf8("Żółkiewska"), "Anna"));
    EXPECT_TRUE(dm->TableHasField("PitZ", "podatid"));
    EXPECT_FALSE(dm->TableHasField("PitZ", "Nonexistent"));
}

// A store of version 3 has no print corrections of PIT-38 and PIT-36L; opened,
// it gets a zero row for each of their positions and keeps the others' shifts.
TEST_F(DataStore, OpeningAVersion3StoreAddsTheCorrectionsOfPit38AndPit36L) {
    const QString added = "Pit IN ('PIT-38', 'PIT-36L')";
    const int rows = Count("Korekta", added);
    ASSERT_GT(Count("Korekta", "Pit='PIT-38'"), 50);
    ASSERT_GT(Count("Korekta", "Pit='PIT-36L'"), 100);
    ASSERT_TRUE(dm->Exec("DELETE FROM Korekta WHERE " + added));
    ASSERT_TRUE(dm->Exec("UPDATE Korekta SET KorX=4 WHERE Pit='PIT-36' AND Pole=41"));
    ASSERT_TRUE(dm->Exec("PRAGMA user_version=3"));
    Reopen();
    EXPECT_EQ(dm->Scalar("PRAGMA user_version").toInt(), schema::kVersion);
    EXPECT_EQ(Count("Korekta", added + " AND KorX=0 AND KorY=0"), rows);
    EXPECT_EQ(dm->FieldShiftX(kPit36, 41), 4);
}

// A store of version 4 has no print corrections of PIT-2K, NIP-3 and NIP-1;
// opened, it gets a zero row for each of their positions and keeps the
// others' shifts.
TEST_F(DataStore, OpeningAVersion4StoreAddsTheCorrectionsOfPit2KNip3AndNip1) {
    const QString added = "Pit IN ('PIT-2K', 'NIP-3', 'NIP-1')";
    const int rows = Count("Korekta", added);
    ASSERT_GT(Count("Korekta", "Pit='PIT-2K'"), 30);
    ASSERT_GT(Count("Korekta", "Pit='NIP-3'"), 70);
    ASSERT_GT(Count("Korekta", "Pit='NIP-1'"), 150);
    ASSERT_TRUE(dm->Exec("DELETE FROM Korekta WHERE " + added));
    ASSERT_TRUE(dm->Exec("UPDATE Korekta SET KorY=-2 WHERE Pit='PIT-38' AND Pole=20"));
    ASSERT_TRUE(dm->Exec("PRAGMA user_version=4"));
    Reopen();
    EXPECT_EQ(dm->Scalar("PRAGMA user_version").toInt(), schema::kVersion);
    EXPECT_EQ(Count("Korekta", added + " AND KorX=0 AND KorY=0"), rows);
    EXPECT_EQ(dm->FieldShiftY(kPit38, 20), -2);
}

// A store of version 5 has no country code in PIT/ZG; opened, it gets the
// column, its rows as they were, and the code's print correction.
TEST_F(DataStore, OpeningAVersion5StoreAddsTheCountryCodeOfPitZG) {
    Insert("PitZG", {{"PodatId", 7}, {"Rodz", "P"}, {"NrZal", 1}, {"P7", "Niemcy"}});
    ASSERT_TRUE(dm->Exec("ALTER TABLE PitZG DROP COLUMN P8"));
    ASSERT_TRUE(dm->Exec("DELETE FROM Korekta WHERE Pit='PIT/ZG' AND Pole=8"));
    ASSERT_TRUE(dm->Exec("PRAGMA user_version=5"));
    Reopen();
    EXPECT_EQ(dm->Scalar("PRAGMA user_version").toInt(), schema::kVersion);
    EXPECT_EQ(dm->Scalar("SELECT P7 FROM PitZG WHERE PodatId=7").toString(), "Niemcy");
    EXPECT_TRUE(dm->Scalar("SELECT P8 FROM PitZG WHERE PodatId=7").isNull());
    EXPECT_TRUE(dm->Exec("UPDATE PitZG SET P8='DE' WHERE PodatId=7"));
    EXPECT_EQ(Count("Korekta", "Pit='PIT/ZG' AND Pole=8 AND KorX=0 AND KorY=0"), 1);
}

TEST_F(DataStore, ForeignSumsCountAttachmentsOneToN) {
    auto add = [&](const char *rodz, int nr, int pole, qlonglong przychod) {
        Insert("Zagranica", {{"PodatId", 7},
                             {"Rodz", rodz},
                             {"NrZal", nr},
                             {"Pole", pole},
                             {"Przychod", przychod},
                             {"Koszty", QVariant()}});
    };
    add("P", 1, 10, 10000);
    add("P", 2, 10, 25000);
    add("P", 3, 10, 1000000);
    add("M", 1, 10, 70000);
    add("P", 1, 11, 90000);
    EXPECT_EQ(dm->SumForeignIncome(7, 0, 2, 10), Money::FromRaw(35000));
    EXPECT_EQ(dm->SumForeignIncome(7, 1, 2, 10), Money::FromRaw(70000));
    EXPECT_EQ(dm->SumForeignCosts(7, 0, 3, 10), Money());
}

TEST_F(DataStore, DictionaryQueriesUseBoundValues) {
    AddTaxpayer({{"Wojew", "Mazowieckie"},
                 {"Powiat", "warszawski"},
                 {"Gmina", "Warszawa"},
                 {"Miasto", "Warszawa"},
                 {"KodPoczt", "00-950"},
                 {"Poczta", "Warszawa"}});
    AddTaxpayer({{"Wojew", "Mazowieckie"}, {"Powiat", "warszawski"}, {"Miasto", "O'Brien"}});
    EXPECT_EQ(dm->pKodPoczt("00-950").size(), 1u);
    EXPECT_EQ(dm->pPowiat("warszawski").size(), 1u);
    EXPECT_EQ(dm->pMiasto("O'Brien").size(), 1u);
    EXPECT_EQ(dm->pGmina("x' OR '1'='1").size(), 0u);
    EXPECT_EQ(dm->Miasta().size(), 2);
}

TEST_F(DataStore, ErrorListAndSummary) {
    EXPECT_EQ(dm->ErrorSummary(), QString::fromUtf8(" W formularzu nie znaleziono błędów"));
    dm->AddError({1, "NIP podatnika nie podany"});
    dm->AddError({12, QString(150, 'x')});
    EXPECT_EQ(dm->ErrorSummary(), QString::fromUtf8(" Liczba błędów i ostrzeżeń: 2"));
    EXPECT_EQ(dm->Errors()[1].Opis.size(), 100);
    EXPECT_EQ(dm->Errors()[0].NrPola, 1);
    dm->ClearErrors();
    EXPECT_TRUE(dm->Errors().empty());
}

// Bad data folders are refused with one message naming the file, and nothing
// in them is changed.
class BadDataFolder : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path() const { return datafolder::DatabasePath(dir.path()); }
    QString Refusal() {
        TDM dm(dir.path());
        EXPECT_FALSE(dm.Connect(true));
        return dm.FatalError();
    }
};

TEST_F(BadDataFolder, MissingFolder) {
    TDM dm(dir.path() + "/missing");
    EXPECT_FALSE(dm.Connect(true));
    EXPECT_TRUE(dm.FatalError().contains(dir.path() + "/missing"));
    EXPECT_FALSE(QFile::exists(dir.path() + "/missing"));
}

TEST_F(BadDataFolder, FileThatIsNotADatabase) {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray junk = QByteArray("This is not a database file at all. ").repeated(200);
    f.write(junk);
    f.close();
    EXPECT_TRUE(Refusal().contains(path()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), junk);
}

TEST_F(BadDataFolder, NewerSchema) {
    {
        TDM dm(dir.path());
        ASSERT_TRUE(dm.Connect(true));
        ASSERT_TRUE(dm.Exec("INSERT INTO Podatnik (Nazwisko) VALUES ('Kowalski')"));
        ASSERT_TRUE(dm.Exec(QString("PRAGMA user_version=%1").arg(schema::kVersion + 1)));
    }
    const QString refusal = Refusal();
    EXPECT_TRUE(refusal.contains(path()));
    EXPECT_TRUE(refusal.contains("nowszej wersji"));
    TDM dm(dir.path());
    ASSERT_FALSE(dm.Connect(true));
    QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
    raw.setDatabaseName(path());
    ASSERT_TRUE(raw.open());
    {
        QSqlQuery q(raw);
        ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM Podatnik") && q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
    }
    raw.close();
    raw = QSqlDatabase();
    QSqlDatabase::removeDatabase("raw");
}

TEST_F(BadDataFolder, ReadOnlyFolder) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes everywhere";
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_TRUE(Refusal().contains(dir.path()));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(QFile::exists(path()));
}

} // namespace
