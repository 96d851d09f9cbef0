#include "exchange/cp1250.h"
#include "exchange/ips.h"
#include "tests/exchange/exchange_fixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(IpsDates, OnlyTenCharacterDatesThatExist) {
    const struct {
        const char *text;
        QDate date;
    } cases[] = {
        {"05-03-1961", QDate(1961, 3, 5)},
        {"5-3-1961", {}},
        {"05.03.1961", QDate(1961, 3, 5)},
        {"31-12-2006", QDate(2006, 12, 31)},
        {"29-02-2004", QDate(2004, 2, 29)},
        {"29-02-2005", {}},
        {"31-02-1990", {}},
        {"00-01-1990", {}},
        {"15-13-1990", {}},
        {"1961-03-05", {}},
        {"ab-cd-efgh", {}},
        {"05-03-1961 ", {}},
        {"", {}},
        {" 5- 3-1961", QDate(1961, 3, 5)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ips::BirthDate(U(c.text)), c.date) << c.text;
}

TEST(IpsFolder, ListsEachTaxpayerFileOfTheDataFolders) {
    const ips::TScan scan = ips::ScanFolder(IpsFixtures());
    QStringList lines, files;
    for (const ips::TEntry &e : scan.entries) {
        lines << e.text;
        files << QFileInfo(e.path).dir().dirName() + "/" + QFileInfo(e.path).fileName();
    }
    EXPECT_EQ(lines, QStringList({U("Żółkiewski Łukasz 725-100-20-30"),
                                  U("Wiśniewska Ćwiklina 725-200-30-40"), U("NOWAK zofia ")}));
    EXPECT_EQ(files, QStringList({"Dane0001.obs/Danest.dta", "Dane0002.obs/DANEST.DTA",
                                  "DANE0003.OBS/Danest.dta"}));
    ASSERT_EQ(scan.unreadable.size(), 1) << "the UTF-8 file";
    EXPECT_TRUE(scan.unreadable[0].endsWith("Dane0004.obs/Danest.dta"));

    EXPECT_TRUE(ips::ScanFolder("").entries.empty());
    EXPECT_TRUE(ips::ScanFolder("/nonexistent/ips").entries.empty());
    EXPECT_TRUE(ips::ScanFolder(IpsFixtures() + "/Dane0001.obs").entries.empty());
}

// Files that hold no taxpayer are named, not listed, and not imported.
TEST(IpsFolder, FilesThatAreNotTaxpayerFilesAreNamed) {
    QTemporaryDir dir;
    const struct {
        const char *folder;
        QByteArray bytes;
    } files[] = {
        {"Dane1.obs", QByteArray("\x00\x01\x02PK\x03\x04"
                                 "binary",
                                 14)},
        {"Dane2.obs", "[wariant-2]\r\nNazwisko=Inny\r\n"},
        {"Dane3.obs", "Nazwisko=Bez sekcji\r\n"},
        {"Dane4.obs", "[wariant-1]\r\nNazwisko=Zawisza\r\nimie1=Jan\x98\r\n"},
        {"Dane5.obs", "[wariant-1]\r\nNazwisko=Dobry\r\nimie1=Jan\r\n"},
    };
    for (const auto &f : files) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(f.folder));
        QFile file(dir.filePath(QString(f.folder) + "/Danest.dta"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.bytes);
    }
    const ips::TScan scan = ips::ScanFolder(dir.path());
    ASSERT_EQ(scan.entries.size(), 1u);
    EXPECT_EQ(scan.entries[0].text, "Dobry Jan ");
    QStringList named;
    for (const QString &path : scan.unreadable)
        named << QFileInfo(path).dir().dirName();
    EXPECT_EQ(named, QStringList({"Dane1.obs", "Dane2.obs", "Dane3.obs", "Dane4.obs"}));
}

TEST(IpsFolder, TaxpayerFileFillsTheRegistersColumns) {
    const std::optional<ips::TTaxpayer> t =
        ips::ReadTaxpayer(IpsFixtures() + "/Dane0001.obs/Danest.dta");
    ASSERT_TRUE(t);
    const struct {
        const char *column, *value;
    } cases[] = {
        {"NIP", "725-100-20-30"}, {"Nazwisko", "Żółkiewski"}, {"Imie", "Łukasz"},
        {"Wojew", "łódzkie"},     {"Powiat", "Łódź"},         {"Gmina", "Łódź-Śródmieście"},
        {"Ulica", "Piotrkowska"}, {"Posesja", "12"},          {"Lokal", "3"},
        {"Miasto", "Łódź"},       {"KodPoczt", "90-001"},     {"Poczta", "Łódź"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(t->Text(c.column), U(c.value)) << c.column;
    EXPECT_EQ(t->dataUr, QDate(1961, 3, 5));
    EXPECT_EQ(t->office, U("Pierwszy Urząd Skarbowy Łódź-Bałuty"));
    EXPECT_FALSE(ips::ReadTaxpayer(IpsFixtures() + "/Dane0004.obs/Danest.dta"));
}

class IpsImport : public StoreTest {
  protected:
    std::vector<ips::TImportIps::Result> Run(const QStringList &folders) {
        ips::TImportIps import(*dm);
        std::vector<ips::TImportIps::Result> results;
        EXPECT_TRUE(import.Begin());
        for (const QString &f : folders)
            results.push_back(import.Import(IpsFixtures() + "/" + f));
        EXPECT_TRUE(import.Finish());
        return results;
    }
};

using IpsResult = ips::TImportIps::Result;

TEST_F(IpsImport, NewTaxpayersFileAPit36AndShareOneNewOffice) {
    AddTaxpayer({{"Nazwisko", "Nowak"}, {"Imie", "Zofia"}});
    const int offices = Count("Urzedy");
    EXPECT_EQ(Run({"Dane0001.obs/Danest.dta", "Dane0002.obs/DANEST.DTA", "DANE0003.OBS/Danest.dta",
                   "Dane0004.obs/Danest.dta"}),
              (std::vector<IpsResult>{IpsResult::Imported, IpsResult::Imported, IpsResult::Skipped,
                                      IpsResult::Unreadable}));
    EXPECT_EQ(Count("Urzedy"), offices + 1);
    const QVariantMap office =
        RowOf(*dm, "Urzedy", "Nazwa=?", {U("Pierwszy Urząd Skarbowy Łódź-Bałuty")});
    ASSERT_FALSE(office.isEmpty());
    for (const char *unset : {"NazwaA", "NazwaB", "Konto"})
        EXPECT_TRUE(office[unset].toString().isEmpty()) << unset;
    const QVariantMap first = RowOf(*dm, "Podatnik", "Nazwisko=?", {U("Żółkiewski")});
    const QVariantMap second = RowOf(*dm, "Podatnik", "Nazwisko=?", {U("Wiśniewska")});
    EXPECT_EQ(first["UrzadId"], office["UrzadId"]);
    EXPECT_EQ(second["UrzadId"], office["UrzadId"]) << "found again without regard to case";
    EXPECT_EQ(first["Glowny"].toString(), "PIT-36");
    EXPECT_EQ(first["DataUr"].toString(), "1961-03-05");
    EXPECT_TRUE(second["DataUr"].isNull()) << "5-3-1961 is no date";
    EXPECT_EQ(second["NIP"].toString(), "725-200-30-40") << "quotes dropped";
    for (const char *unset : {"Kraj", "Pesel", "PitBPod", "MNazwisko"})
        EXPECT_TRUE(first[unset].isNull()) << unset;
    EXPECT_EQ(Count("Podatnik"), 3);
}

TEST_F(IpsImport, KnownNamesInAnyLetterCaseAreSkipped) {
    AddTaxpayer({{"Nazwisko", U("ŻÓŁKIEWSKI")}, {"Imie", U("łukasz")}});
    EXPECT_EQ(Run({"Dane0001.obs/Danest.dta", "Dane0001.obs/Danest.dta"}),
              (std::vector<IpsResult>{IpsResult::Skipped, IpsResult::Skipped}));
    EXPECT_EQ(Count("Podatnik"), 1);
    EXPECT_EQ(Count("Urzedy", "Nazwa LIKE 'Pierwszy%'"), 0) << "no office for a skipped one";
    EXPECT_EQ(Run({"Dane0002.obs/DANEST.DTA", "Dane0002.obs/DANEST.DTA"}),
              (std::vector<IpsResult>{IpsResult::Imported, IpsResult::Skipped}));
}

TEST_F(IpsImport, ExistingOfficeIsUsedWhateverItsLetterCase) {
    Insert("Urzedy", {{"Nazwa", U("pierwszy urząd skarbowy łódź-bałuty")}});
    const int id = dm->Scalar("SELECT MAX(UrzadId) FROM Urzedy").toInt();
    Run({"Dane0001.obs/Danest.dta", "DANE0003.OBS/Danest.dta"});
    EXPECT_EQ(RowOf(*dm, "Podatnik", "Nazwisko=?", {U("Żółkiewski")})["UrzadId"].toInt(), id);
    EXPECT_EQ(Count("Urzedy"), 2) << "US w Zgierzu added for NOWAK zofia";
    EXPECT_TRUE(RowOf(*dm, "Podatnik", "Nazwisko='NOWAK'", {})["DataUr"].isNull())
        << "31-02-1990 does not exist";
}

TEST_F(IpsImport, FailingTaxpayerIsUndoneAlone) {
    ASSERT_TRUE(dm->Exec("CREATE TRIGGER refuse BEFORE INSERT ON Podatnik WHEN NEW.Nazwisko="
                         "'NOWAK' BEGIN SELECT RAISE(ABORT, 'odmowa'); END"));
    ips::TImportIps import(*dm);
    ASSERT_TRUE(import.Begin());
    EXPECT_EQ(import.Import(IpsFixtures() + "/Dane0001.obs/Danest.dta"), IpsResult::Imported);
    EXPECT_EQ(import.Import(IpsFixtures() + "/DANE0003.OBS/Danest.dta"), IpsResult::Failed);
    EXPECT_TRUE(import.Error().contains("odmowa"));
    EXPECT_TRUE(import.Finish());
    EXPECT_EQ(Count("Podatnik"), 1);
    EXPECT_EQ(Count("Urzedy", "Nazwa=?", {U("Urząd Skarbowy w Zgierzu")}), 0);
}

TEST(IpsWinIni, FolderComesFromFormularzeKatalog) {
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath("drive_c/Windows"));
    ASSERT_TRUE(QDir(prefix.path()).mkpath("drive_c/Biuro/IPS"));
    ASSERT_TRUE(QDir(prefix.path()).mkpath("dosdevices"));
    ASSERT_TRUE(QFile::link("../drive_c", prefix.path() + "/dosdevices/c:"));
    const QString winIni = prefix.path() + "/drive_c/Windows/WIN.INI";
    const auto write = [&](const char *text) {
        QFile f(winIni);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ToCp1250(U(text)));
    };
    qputenv("WINEPREFIX", prefix.path().toLocal8Bit());
    EXPECT_EQ(ips::SystemWinIni(), "") << "no Win.ini yet";
    write("[windows]\r\nload=\r\n[Formularze]\r\nKatalog=C:\\Biuro\\IPS\\\r\n");
    EXPECT_EQ(ips::SystemWinIni(), winIni);
    EXPECT_EQ(ips::FolderFromWinIni(winIni), prefix.path() + "/dosdevices/c:/Biuro/IPS");
    write("[formularze]\r\nkatalog=/home/biuro/ips\r\n");
    EXPECT_EQ(ips::FolderFromWinIni(winIni), "/home/biuro/ips");
    write("[formularze]\r\nkatalog=D:\\IPS\r\n");
    EXPECT_EQ(ips::FolderFromWinIni(winIni), "D:\\IPS") << "no such drive: left as written";
    write("[formularze]\r\n");
    EXPECT_EQ(ips::FolderFromWinIni(winIni), "");
    EXPECT_EQ(ips::FolderFromWinIni(""), "");
    qunsetenv("WINEPREFIX");
}

} // namespace
