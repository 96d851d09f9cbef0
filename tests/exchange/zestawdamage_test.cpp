/*
 * Checks which data sets an import accepts when the file is cut, contradicts itself, comes from
 * another installation or is no data-set file at all. Most tests build bytes, often from the
 * two-set export of TwoSets, damage them and pass them to ImportBytes, which empties a second
 * store, imports there and returns an Outcome to compare. Exports read from dm and imports write
 * to other, so the source data stays unchanged between runs. The last test goes through the
 * command-line import instead and checks its exit code and error text.
 */
#include "app/headless.h"
#include "app/schema.h"
#include "exchange/zestawcommands.h"
#include "tests/exchange/zestaw_fixture.h"

#include <QSqlQuery>

namespace {

// What an import into a store of its own made of a file.
struct Outcome {
    TZestawImport::Status status = TZestawImport::Status::Done;
    int imported = 0;
    QString warnings;
    QStringList surnames; // of the register afterwards
    int childRows = 0;    // rows of the per-taxpayer tables besides Podatnik
};

// Every table keyed by the taxpayer, besides the register.
QStringList TaxpayerTables() {
    // Built from the schema, so a new table with a PodatId column is cleared and counted without a
    // change here. aPodatnik is neither cleared nor counted.
    QStringList tables;
    for (const schema::Table &t : schema::Tables())
        for (const schema::Column &c : t.columns)
            if (QString(c.name) == "PodatId" && QString(t.name) != "Podatnik" &&
                QString(t.name) != "aPodatnik")
                tables << t.name;
    return tables;
}

class ZestawDamage : public Zestaw {
  protected:
    // Imports the bytes into `target` (cleared first) and says what came in.
    Outcome ImportBytes(TDM &target, const QByteArray &bytes) {
        // Podatnik is appended last, so the rows that refer to a taxpayer go before the taxpayer.
        // Without the clearing, surnames and childRows would include earlier imports.
        for (const QString &t : TaxpayerTables() + QStringList{"Podatnik"})
            target.Exec("DELETE FROM " + t);
        WriteAll(File("cut.ini"), bytes);
        TZestawImport import(target);
        Outcome o;
        o.status = import.Run(File("cut.ini"));
        o.imported = import.Imported();
        o.warnings = import.Warnings().join("\n");
        QSqlQuery q(target.Db());
        // The fixed order lets callers compare surnames with a literal list.
        target.Exec(q, "SELECT Nazwisko FROM Podatnik ORDER BY PodatId");
        while (q.next())
            o.surnames << q.value(0).toString();
        for (const QString &t : TaxpayerTables())
            o.childRows += target.Scalar("SELECT COUNT(*) FROM " + t).toInt();
        return o;
    }

    // A file of two data sets: the joint PIT-36 of JointPit36, then Nowak's
    // PIT-37; also how many rows each brings.
    QByteArray TwoSets() {
        // The order of the two Add calls below decides the numbering: the joint return becomes
        // Zestaw-1 and Nowak Zestaw-2, which the tests rely on when they split the file.
        const int joint = JointPit36();
        const int nowak = Couple(0, {{"Nazwisko", "Nowak"}, {"PitO", 1}});
        InsertForm("PitO", nowak, {{"P13", "10"}}, {{"NrZal", 1}});
        TZestawExport e(*dm);
        // EXPECT rather than ASSERT, because a failed ASSERT returns without a value and would not
        // compile in a function returning QByteArray.
        EXPECT_TRUE(e.Add(joint));
        EXPECT_TRUE(e.Add(nowak));
        EXPECT_TRUE(e.Save(File("two.ini")));
        return ReadAll(File("two.ini"));
    }

    // Declared before other and so destroyed after it: the directory outlasts the store that lives
    // in it.
    QTemporaryDir otherDir;
    std::unique_ptr<TDM> other;
    void SetUp() override {
        Zestaw::SetUp();
        other = std::make_unique<TDM>(otherDir.path());
        ASSERT_TRUE(other->Connect(true));
        other->OpenDataStore();
        other->Exec("PRAGMA synchronous=OFF"); // hundreds of imports: no need to reach the disk
    }
    void TearDown() override {
        other.reset();
        Zestaw::TearDown();
    }
};

// A file cut anywhere brings in the data sets before the cut whole and none
// of the one it cuts: at each line's end, inside each line, and between the
// CR and the LF of each line.
TEST_F(ZestawDamage, ACutFileBringsInOnlyWholeDataSets) {
    const QByteArray whole = TwoSets();
    const Outcome all = ImportBytes(*other, whole);
    ASSERT_EQ(all.status, TZestawImport::Status::Done) << all.warnings.toStdString();
    ASSERT_EQ(all.surnames, QStringList({"Kowalski", "Nowak"}));
    // The baseline for later cuts: childRows here is what the first data set brings by itself, so
    // a higher number means rows leaked from the second.
    const Outcome firstOnly = ImportBytes(*other, whole.left(whole.indexOf("[Zestaw-2]")));
    ASSERT_EQ(firstOnly.imported, 1);
    const qsizetype second = whole.indexOf("[Zestaw-2]");
    std::vector<qsizetype> cuts;
    // Steps from line start to line start; the loop ends at the end of the file, or at i = 0 when
    // indexOf finds no further LF and returns -1. For "Imie=Jan" starting at 100, with CR at 108
    // and LF at 109, the cuts are 100, 104, 108 and 109. Each number is the count of bytes kept,
    // so 108 drops the CR and 109 keeps it.
    for (qsizetype i = whole.indexOf("[Zestaw-1]"); i > 0 && i < whole.size();
         i = whole.indexOf('\n', i) + 1) {
        const qsizetype end = whole.indexOf('\n', i);
        cuts.insert(cuts.end(), {i, i + (end - i) / 2, end - 1, end});
    }
    for (qsizetype cut : cuts) {
        const Outcome o = ImportBytes(*other, whole.left(cut));
        // A data set is whole even if only its final LF is missing. With second = 500, a cut at
        // 499 keeps the CR and the first set comes in; a cut at 498 loses the CR too and nothing
        // does.
        const bool firstWhole = cut >= second - 1, secondWhole = cut >= whole.size() - 1;
        const std::string what = "cut at " + std::to_string(cut) + ": ..." +
                                 whole.mid(std::max<qsizetype>(0, cut - 30), 30).toStdString();
        EXPECT_EQ(o.imported, int(firstWhole) + int(secondWhole)) << what;
        EXPECT_EQ(o.status,
                  secondWhole ? TZestawImport::Status::Done : TZestawImport::Status::Incomplete)
            << what;
        if (firstWhole && !secondWhole) {
            EXPECT_EQ(o.surnames, QStringList({"Kowalski"})) << what;
            EXPECT_EQ(o.childRows, firstOnly.childRows) << what;
        }
        if (!firstWhole) {
            EXPECT_EQ(o.childRows, 0) << what;
        }
    }
}

// A data set whose file disagrees with itself is left out whole, with the
// reason; the data set after it comes in.
TEST_F(ZestawDamage, DisagreeingDataSetsAreLeftOutWithTheReason) {
    const QByteArray whole = TwoSets();
    // This half also holds the [Zestawy] header. Damage is applied to it alone, because replace()
    // changes every match and would otherwise hit the same keys in Nowak's set.
    const QByteArray first = whole.left(whole.indexOf("[Zestaw-2]"));
    const QByteArray rest = whole.mid(first.size());
    // 13 is the length of "LiczbaKluczy=", so declared is the text from there to the CR. Reading
    // it from the export keeps the case valid when the number of keys changes.
    const qsizetype keyCount = first.indexOf("LiczbaKluczy=") + 13;
    const QByteArray declared = first.mid(keyCount, first.indexOf('\r', keyCount) - keyCount);
    const struct {
        const char *what;
        // Strings rather than literals, since some cases are assembled at run time, such as the 31
        // letters that exceed a 30-character column by one.
        std::string from, to;
        const char *reason;
    } cases[] = {
        {"a count above its sections", "LiczbaPitBPod=1", "LiczbaPitBPod=2",
         "brak sekcji [Zestaw-1PIT/B-POD-2]"},
        {"a count out of range", "LiczbaPitBPod=1", "LiczbaPitBPod=1000000000",
         "LiczbaPitBPod=1000000000 spoza zakresu 0-99"},
        {"a count of 0 beside sections", "LiczbaPitBPod=1", "LiczbaPitBPod=0",
         "sekcja [zestaw-1pit/b-pod-1]: formularz nie jest policzony"},
        {"a count's key missing", "LiczbaPitBPod=1\r\n", "",
         "sekcja [zestaw-1pit/b-pod-1]: formularz nie jest policzony"},
        {"a count's name damaged", "LiczbaPitBPod=1", "LiczbaPitBPxd=1",
         "[Zestaw-1] liczbapitbpxd: nieznany klucz"},
        {"a section's name damaged", "[Zestaw-1-PIT-36]", "[Restaw-1-PIT-36]",
         "nieznana sekcja [restaw-1-pit-36]"},
        {"a key unknown to the taxpayer section", "Glowny=PIT-36\r\n",
         "Glowny=PIT-36\r\nObcy=1\r\n", "[Zestaw-1] obcy: nieznany klucz"},
        {"filing method 7", "Sposob_opod=1", "Sposob_opod=7", "Sposob_opod=7 spoza zakresu"},
        {"filing method -1", "Sposob_opod=1", "Sposob_opod=-1", "Sposob_opod=-1 spoza zakresu"},
        {"filing method abc", "Sposob_opod=1", "Sposob_opod=abc", "Sposob_opod=abc spoza zakresu"},
        {"a section twice",
         "\r\np41=", "\r\n[Zestaw-1-PIT-36]\r\np41=", "[zestaw-1-pit-36] powtórzona sekcja"},
        {"a key twice", "\r\nNazwisko=Kowalski", "\r\nNazwisko=Kowalski\r\nNazwisko=Inny",
         "powtórzony klucz nazwisko"},
        {"a line of no key", "\r\nNazwisko=Kowalski", "\r\nNazwisko Kowalski",
         "wiersz bez klucza \"Nazwisko Kowalski\""},
        {"a key count changed", "LiczbaKluczy=" + declared.toStdString(), "LiczbaKluczy=1",
         "LiczbaKluczy=1, a zestaw ma kluczy"},
        {"an unreadable date", "DataUr=1944-05-14", "DataUr=31.02.1944",
         "[Zestaw-1] DataUr: nieczytelna"},
        {"an unreadable item", "Pensja|1000,50", "Pensja|1000,5x",
         "41: nieczytelna wartość \"1000,5x\""},
        {"an unreadable amount of a form", "p13=120,00", "p13=12O,00",
         "p13: nieczytelna wartość \"12O,00\""},
        {"a section of another return", "[Zestaw-1-PIT-36-Kwoty]", "[Zestaw-1-PIT-37-Kwoty]",
         "innego zeznania niż Glowny"},
        {"rehabilitation without PIT/O", "LiczbaPitO=1", "LiczbaPitO=0", "bez PIT/O"},
        {"an empty form beside values", "[Zestaw-1NIP-1-POD]\r\n",
         "[Zestaw-1NIP-1-POD]\r\nPusty=1\r\n", "Pusty obok innych kluczy"},
        {"an office account that is no account",
         "Urzad=", "UrzadKonto=123\r\nUrzad=", "UrzadKonto: błędny numer rachunku"},
        {"a text longer than its column", "Imie=Jan", "Imie=" + std::string(31, 'J'),
         "Imie: dłuższy niż 30 znaków"},
    };
    for (const auto &c : cases) {
        QByteArray damaged = first;
        // If the export no longer contained the text, replace() would do nothing and the case
        // would test an undamaged file.
        ASSERT_TRUE(damaged.contains(Ini(c.from))) << c.what;
        damaged.replace(Ini(c.from), Ini(c.to));
        const Outcome o = ImportBytes(*other, damaged + rest);
        EXPECT_EQ(o.status, TZestawImport::Status::Incomplete) << c.what;
        EXPECT_EQ(o.surnames, QStringList({"Nowak"})) << c.what;
        EXPECT_EQ(o.childRows, 1) << c.what << ": only Nowak's PIT/O";
        EXPECT_TRUE(o.warnings.contains(U("Zestaw 1 pominięty jako błędny"))) << c.what;
        EXPECT_TRUE(o.warnings.contains(U(c.reason))) << c.what << "\n" << o.warnings.toStdString();
    }
}

// The data sets of the other installations carry the keys of the format
// alone: counts without the forms' sections, no key count.
TEST_F(ZestawDamage, DataSetsOfOtherInstallationsAreJudgedByWhatTheyCarry) {
    // Ends inside [Zestaw-1], so keys appended directly after it belong to that section.
    const std::string nowak = "[Zestaw-1]\r\nGlowny=PIT-36\r\nNazwisko=Nowak\r\n";
    // With no LiczbaKluczy to prove a set complete, Licznik and the line ends decide. Licznik=3
    // with two sets present lets in the first and drops the second, since the file may have broken
    // off inside it.
    const struct {
        const char *what;
        std::string file;
        int imported;
        const char *reason; // empty when the data set comes in
    } cases[] = {
        {"counts without sections",
         "[Zestawy]\r\nLicznik=1\r\n" + nowak +
             "LiczbaPitBPod=2\r\nLiczbaPitZPod=1\r\n[Zestaw-1-PIT-36]\r\np8_1=1\r\n",
         1, ""},
        {"PIT/M's amounts without its count",
         "[Zestawy]\r\nLicznik=1\r\n" + nowak + "[Zestaw-1PIT/M-POD-Kwoty]\r\n7=Najem|99,99|\r\n",
         0, "sekcja [zestaw-1pit/m-pod-kwoty]: formularz nie jest policzony"},
        {"the last of fewer data sets than counted",
         "[Zestawy]\r\nLicznik=3\r\n" + nowak + "[Zestaw-2]\r\nGlowny=PIT-37\r\nNazwisko=Lis\r\n",
         1, "Zestaw 2 pominięty jako błędny: plik urywa się po nim (Licznik=3)"},
        {"a last line without its end", "[Zestawy]\r\nLicznik=1\r\n" + nowak + "Imie=Ja", 0,
         "plik kończy się w połowie wiersza"},
        {"a data set above the count", "[Zestawy]\r\nLicznik=0\r\n" + nowak, 0, "ponad Licznik=0"},
        {"a section before every data set", "[Zestawy]\r\nLicznik=1\r\n[Restaw-1]\r\n" + nowak, 1,
         "sekcja [restaw-1] nie należy do żadnego zestawu"},
    };
    for (const auto &c : cases) {
        const Outcome o = ImportBytes(*other, Ini(c.file));
        EXPECT_EQ(o.imported, c.imported) << c.what << "\n" << o.warnings.toStdString();
        EXPECT_TRUE(o.warnings.contains(U(c.reason))) << c.what << "\n" << o.warnings.toStdString();
    }
    // Imported again because each ImportBytes call empties the store, which now holds the last
    // case. The counts 2 and 1 must survive in Podatnik although the file has no sections for
    // those forms.
    ImportBytes(*other, Ini(cases[0].file));
    EXPECT_EQ(other->Scalar("SELECT PitBPod || ' ' || PitZPod FROM Podatnik").toString(), "2 1");
}

// A file that is no data-set file brings nothing and says so (exit 6).
TEST_F(ZestawDamage, TextThatIsNoDataSetFileIsRefused) {
    // What passes is a [Zestawy] section with a numeric Licznik; the last text has a proper data
    // set but lacks that section.
    const char *files[] = {"",
                           "\r\r\r\r",
                           "\r\n\r\n",
                           "Ala ma kota.\r\n",
                           "[Zestawy]\r\n",
                           "[Zestawy]\r\nLicznik=dwa\r\n",
                           "[Inne]\r\nLicznik=1\r\n",
                           "[Zestaw-1]\r\nGlowny=PIT-37\r\nNazwisko=Nowak\r\n"};
    for (const char *text : files) {
        WriteAll(File("t.ini"), text);
        QString out, err;
        // The command is given the store's directory, not the TDM, while other stays open on the
        // same store and is used below to count what arrived.
        EXPECT_EQ(zestaw::ImportCommand(otherDir.path(), {"--in", File("t.ini")}, &out, &err),
                  headless::kReadError)
            << text;
        EXPECT_TRUE(err.contains(U("nie jest plikiem zestawów"))) << text << err.toStdString();
    }
    EXPECT_EQ(other->Scalar("SELECT COUNT(*) FROM Podatnik").toInt(), 0);
    // Differs from the refused "Licznik=dwa" only in having a number, so zero data sets count as
    // success, not as a read error.
    WriteAll(File("t.ini"), "[Zestawy]\r\nLicznik=0\r\n");
    QString out, err;
    EXPECT_EQ(zestaw::ImportCommand(otherDir.path(), {"--in", File("t.ini")}, &out, &err),
              headless::kDone)
        << "an export of nothing is a data-set file";
}

} // namespace
