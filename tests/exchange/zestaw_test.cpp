#include "app/headless.h"
#include "exchange/cp1250.h"
#include "exchange/iniwriter.h"
#include "exchange/winini.h"
#include "exchange/zestawcommands.h"
#include "exchange/zestawexport.h"
#include "exchange/zestawimport.h"
#include "exchange/zestawvalues.h"
#include "forms/compute/compute.h"
#include "tests/exchange/zestaw_fixture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(IniWriter, WindowsBytesLineEndsAndTheSeparatorBytes) {
    TIniWriter w;
    w.Text("Zestawy", "Licznik", "2");
    w.Text("Zestaw-1", "Nazwisko", U("Żółć"));
    w.Text("Zestaw-1", "Puste", "   ");
    w.Text("Zestaw-1", "Ulica", "Długa\r\nPoczta=Wstrzyknięta");
    w.Text("Zestaw-1", "Obok", "  spacje  ");
    w.Text("Zestaw-1", "Cytat", "\"w cudzysłowie\"");
    w.Memo("Zestaw-1-PIT-37", "p123", "raz\ndwa\r\ntrzy");
    w.Items("Zestaw-1-PIT-37-Kwoty", "41", {{"Pensja", "1000,5"}, {"Premia\n", "20,00"}});
    w.Text("Zestaw-1", "Nazwisko", "Drugi raz");
    EXPECT_EQ(w.Bytes(), QByteArray("[Zestawy]\r\nLicznik=2\r\n"
                                    "[Zestaw-1]\r\nNazwisko=Drugi raz\r\n"
                                    "Ulica=") +
                             Cp("Długa  Poczta=Wstrzyknięta") +
                             "\r\nObok=\"  spacje  \"\r\nCytat=\"" + Cp("\"w cudzysłowie\"") +
                             "\"\r\n"
                             "[Zestaw-1-PIT-37]\r\np123=raz\xFF\xFE"
                             "dwa\xFF\xFEtrzy\r\n"
                             "[Zestaw-1-PIT-37-Kwoty]\r\n41=Pensja\xFE"
                             "1000,5\xFE"
                             "Premia \xFE"
                             "20,00\xFE\r\n");
    EXPECT_TRUE(w.Lossy().isEmpty());

    // what the writer puts down, the reader gives back
    TWinIni r;
    ASSERT_EQ(r.Parse(w.Bytes()), TWinIni::Status::Ok);
    EXPECT_EQ(r.Value("zestaw-1", "OBOK"), "  spacje  ");
    EXPECT_EQ(r.Value("Zestaw-1", "Cytat"), "\"w cudzysłowie\"");
    EXPECT_EQ(r.Value("Zestaw-1", "Poczta", "<brak>"), "<brak>");
    EXPECT_EQ(r.Sections(),
              QStringList({"zestawy", "zestaw-1", "zestaw-1-pit-37", "zestaw-1-pit-37-kwoty"}));
    EXPECT_EQ(r.Keys("Zestaw-1"), QStringList({"nazwisko", "ulica", "obok", "cytat"}));
}

TEST(IniWriter, CharactersWindows1250LacksAreNamed) {
    TIniWriter w;
    w.Text("Zestaw-1", "Nazwisko", U("Ŵójcik €"));
    w.Memo("Zestaw-1-PIT-37", "p122", U("ţ jako znak"));
    w.Items("Zestaw-1-PIT-37-Kwoty", "41", {{U("na˙ciąg"), "1,00"}});
    EXPECT_EQ(
        w.Lossy().join("\n").toStdString(),
        QStringList({U("[Zestaw-1] Nazwisko: Ŵ (U+0174)"), U("[Zestaw-1-PIT-37] p122: ţ (U+0163)"),
                     U("[Zestaw-1-PIT-37-Kwoty] 41: ˙ (U+02D9)")})
            .join("\n")
            .toStdString());
    // a separator character in a memo or item never splits it
    EXPECT_TRUE(w.Bytes().contains(QByteArray("p122=? jako znak\r\n")));
    EXPECT_TRUE(w.Bytes().contains(QByteArray("41=na?ci") + Cp("ą") +
                                   "g\xFE"
                                   "1,00\xFE\r\n"));
}

TEST(IniWriter, SavesWholeOrLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("zestawy.ini");
    WriteAll(path, "stary");
    TIniWriter w;
    w.Text("Zestawy", "Licznik", "1");
    QString error;
    EXPECT_FALSE(w.Save(dir.filePath("brak/zestawy.ini"), {}, &error));
    EXPECT_FALSE(error.isEmpty());
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (!QFileInfo(dir.path()).isWritable()) { // root writes anywhere
        EXPECT_FALSE(w.Save(path, {}, &error));
        EXPECT_EQ(ReadAll(path), "stary");
    }
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(w.Save(path, {}, &error)) << error.toStdString();
    EXPECT_EQ(ReadAll(path), "[Zestawy]\r\nLicznik=1\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"zestawy.ini"}));
}

TEST(ZestawValues, AmountsInTheFormsOfAnyMachine) {
    const struct {
        const char *text;
        std::optional<Money> value;
    } cases[] = {
        {"1234,56", Money::Of(1234, 56)},
        {"1234.56", Money::Of(1234, 56)},
        {"1 234,56", Money::Of(1234, 56)},
        {"1\xC2\xA0"
         "234,5",
         Money::Of(1234, 50)},
        {"1.234,56", Money::Of(1234, 56)},
        {"1,234.56", Money::Of(1234, 56)},
        {"1.234.567", Money::Zloty(1234567)},
        {"-12", Money::Zloty(-12)},
        {" 0,01 ", Money::Of(0, 1)},
        {"12,34567", std::nullopt},
        {"1.23.4", std::nullopt},
        {"12 zł", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(zestaw::ParseAmount(U(c.text)), c.value) << c.text;
    EXPECT_EQ(zestaw::AmountText(Money::Of(1234, 50)), "1234,50");
    EXPECT_EQ(zestaw::AmountText(Money::FromRaw(-5)), "-0,0005");
}

TEST(ZestawValues, DatesInTheFormsOfAnyMachine) {
    const struct {
        const char *text;
        std::optional<QDate> date;
    } cases[] = {
        {"1961-03-05", QDate(1961, 3, 5)}, {"1961.3.5", QDate(1961, 3, 5)},
        {"05.03.1961", QDate(1961, 3, 5)}, {"05-03-1961", QDate(1961, 3, 5)},
        {"5/3/1961", QDate(1961, 3, 5)},   {"3/25/1961", QDate(1961, 3, 25)},
        {"29.02.2005", std::nullopt},      {"1961-13-01", std::nullopt},
        {"05.03.61", std::nullopt},        {"wczoraj", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(zestaw::ParseDate(c.text), c.date) << c.text;
    EXPECT_EQ(zestaw::DateText(QDate(2007, 1, 9)), "2007-01-09");
}

TEST_F(Zestaw, RoundTripGivesTheSameReturns) {
    ASSERT_EQ(JointPit36(), 1);
    TZestawExport e(*dm);
    ASSERT_TRUE(e.Add(1));
    ASSERT_TRUE(e.Save(File("zestawy.ini"))) << e.Error().toStdString();
    EXPECT_TRUE(ExportWarning(e).isEmpty()) << ExportWarning(e).toStdString();

    QTemporaryDir other;
    ImportInto(other.path(), File("zestawy.ini"), [](TDM &, TZestawImport &import) {
        EXPECT_EQ(import.Imported(), 1);
        EXPECT_TRUE(import.Warnings().isEmpty()) << import.Warnings().join("\n").toStdString();
    });
    const QStringList forms[] = {{"PIT-36"},
                                 {"PIT/O"},
                                 {"PIT/B", "--rodz", "P"},
                                 {"PIT/B", "--rodz", "M"},
                                 {"PIT/ZG", "--rodz", "M"},
                                 {"NIP-1"}};
    for (const QStringList &form : forms)
        EXPECT_EQ(ComputedIn(other.path(), form), ComputedIn(dir.path(), form))
            << form.join(' ').toStdString();
}

// PIT-36L reads the same loss of relief as PIT-36; the foreign income of a
// PIT/ZG goes with it.
TEST_F(Zestaw, RoundTripOfAPit36LKeepsTheLossOfReliefAndTheForeignIncome) {
    const int id = Couple(0, {{"Glowny", "PIT-36L"},
                              {"Pesel", ""},
                              {"PitZGPod", 1},
                              {"Kraj", "Polska"},
                              {"Konto", "61109010140000071219812874"}});
    InsertForm("Pit36L", id, {{"P27", "80000"}, {"P28", "20000"}}, {{"P6_1", 1}});
    Insert("Utrata", {{"PodatId", id}, {"Rodz", "P"}, {"Gosp", RawZl("2000")}});
    InsertForm("PitZG", id, {}, {{"Rodz", "P"}, {"NrZal", 1}, {"P7", "Czechy"}});
    Insert("Zagranica", {{"PodatId", id},
                         {"Rodz", "P"},
                         {"NrZal", 1},
                         {"Pole", 31},
                         {"Przychod", RawZl("7000")},
                         {"Koszty", RawZl("2500")}});
    TZestawExport e(*dm);
    ASSERT_TRUE(e.Add(id));
    ASSERT_TRUE(e.Save(File("z.ini"))) << e.Error().toStdString();
    QTemporaryDir other;
    ImportInto(other.path(), File("z.ini"), [](TDM &target, TZestawImport &) {
        EXPECT_EQ(target.Scalar("SELECT Kraj || ' ' || Konto FROM Podatnik").toString(),
                  "Polska 61109010140000071219812874");
    });
    for (const QStringList &form : {QStringList{"PIT-36L"}, QStringList{"PIT/ZG"}})
        EXPECT_EQ(ComputedIn(other.path(), form), ComputedIn(dir.path(), form))
            << form.join(' ').toStdString();
}

TEST_F(Zestaw, ExportWritesThePartsKeysInOrder) {
    JointPit36();
    const int second = Couple(
        0,
        {{"Nazwisko", "Nowak"}, {"Glowny", "PIT-37"}, {"PitBPod", 2}, {"Nip3Mal", 1}, {"PitO", 0}});
    TZestawExport e(*dm);
    ASSERT_TRUE(e.Add(second));
    ASSERT_TRUE(e.Add(1));
    ASSERT_TRUE(e.Save(File("z.ini")));
    const QByteArray bytes = ReadAll(File("z.ini"));
    EXPECT_TRUE(bytes.startsWith("[Zestawy]\r\nLicznik=2\r\n[Zestaw-1]\r\nLiczbaKluczy="));
    EXPECT_TRUE(bytes.contains("\r\nGlowny=PIT-37\r\n"
                               "NIP=526-025-09-95\r\nNazwisko=Nowak\r\nImie=Jan\r\n"
                               "DataUr=1944-05-14\r\nPesel=44051401359\r\n"
                               "MPesel=82031505824\r\nWojew=Mazowieckie\r\n"));
    const QByteArray first = bytes.left(bytes.indexOf("[Zestaw-2]"));
    EXPECT_FALSE(first.contains("LiczbaPitBPod")) << "PIT-37 has no PIT/B";
    EXPECT_FALSE(first.contains("LiczbaNip3Mal")) << "filed individually";
    // the second data set's PESELs are blank: not written
    EXPECT_FALSE(bytes.mid(bytes.indexOf("[Zestaw-2]")).contains("Pesel"));
    EXPECT_TRUE(bytes.contains("\r\nGlowny=PIT-36\r\nSposob_opod=1\r\n"));
    EXPECT_TRUE(bytes.contains("\r\np2=123-456-32-18\r\np22=Kowalska\r\np23=Anna\r\n"
                               "p24=1982-03-15\r\np26=Mazowieckie\r\n"));
    EXPECT_TRUE(bytes.contains("[Zestaw-2-PIT-36-Kwoty]\r\n41=Pensja\xFE"
                               "1000,50\xFE"
                               "Premia\xFE"
                               "2000,00\xFE\r\n"));
    EXPECT_TRUE(bytes.contains("[Zestaw-2-PIT-36-POD-Utrata]\r\nGosp=100,00\r\n["));
    EXPECT_TRUE(bytes.contains("[Zestaw-2NIP-1-POD]\r\np4_1=1\r\np4_2=0\r\n"));
    EXPECT_TRUE(bytes.contains("[Zestaw-2-PIT/O-POD-Rehab]\r\np1=150,00\r\n"));
    EXPECT_TRUE(bytes.contains("p25=pierwsza linia\xFF\xFE"
                               "druga linia\r\n"));
    EXPECT_FALSE(bytes.contains("\n\n"));
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
}

TEST_F(Zestaw, SecondImportOfTheSameFileImportsNothing) {
    JointPit36();
    Couple(0, {{"Nazwisko", "Nowak"}});
    TZestawExport e(*dm);
    e.Add(1);
    e.Add(2);
    ASSERT_TRUE(e.Save(File("z.ini")));
    ASSERT_EQ(Import(File("z.ini")), TZestawImport::Status::Done);
    EXPECT_EQ(imported, 0);
    EXPECT_EQ(report, U("Zakończono wczytywanie.\n\nLiczba wczytanych zestawów: 0\n"
                        "Liczba wszystkich zestawów: 2\n\n"
                        "Uwaga! Zostały wczytane tylko zestawy, które nie występują w kartotece, \n"
                        "tzn. dla których nie powtarza się: imię, nazwisko, pit podstawowy."));
    EXPECT_EQ(Count("Podatnik"), 2);
    EXPECT_EQ(Import(File("brak.ini")), TZestawImport::Status::Missing);
    EXPECT_EQ(error, "Brak pliku: " + File("brak.ini") + ".");
}

// Written by hand from the file layout: Windows-1250, CR LF, the spelling of
// the other installations (letter case, blanks, comments, a date and amounts
// of a Polish Windows machine, a data set without NrZal-like numbering).
TEST_F(Zestaw, HandMadeFileOfAnotherInstallation) {
    Insert("Urzedy", {{"Nazwa", U("Urząd Skarbowy Łódź-Bałuty")}});
    ASSERT_EQ(Import(FixturesFolder() + "/zestaw/reczny.ini"), TZestawImport::Status::Done)
        << error.toStdString();
    EXPECT_EQ(imported, 2);
    EXPECT_EQ(Count("Urzedy"), 2) << "one office matched, one added";
    const int first =
        dm->Scalar("SELECT PodatId FROM Podatnik WHERE Nazwisko=?", {U("Żółkiewska")}).toInt();
    EXPECT_EQ(dm->Scalar("SELECT Nazwa FROM Urzedy u JOIN Podatnik p ON p.UrzadId=u.UrzadId "
                         "WHERE PodatId=?",
                         {first})
                  .toString(),
              U("Urząd Skarbowy Łódź-Bałuty"));
    EXPECT_EQ(dm->Scalar("SELECT DataUr FROM Podatnik WHERE PodatId=?", {first}).toString(),
              "1970-01-31");
    EXPECT_EQ(dm->Scalar("SELECT MImie FROM Podatnik WHERE PodatId=?", {first}).toString(),
              U("Łukasz"));
    EXPECT_EQ(Count("Kwoty", "PodatId=? AND Pit='PIT-37' AND NrZal=1 AND Pole=35", {first}), 2);
    EXPECT_EQ(dm->Scalar("SELECT P35 FROM Pit37 WHERE PodatId=?", {first}).toLongLong(),
              RawZl("4234.56"));
    EXPECT_EQ(dm->Scalar("SELECT P123 FROM Pit37 WHERE PodatId=?", {first}).toString(),
              U("Pierwsza\nDruga"));
    EXPECT_EQ(Count("PitM", "Rodz='M'"), 0) << "PIT-37 has no PIT/M";
    const int second = dm->Scalar("SELECT PodatId FROM Podatnik WHERE Glowny='PIT-36'").toInt();
    EXPECT_EQ(
        dm->Scalar("SELECT Gosp FROM Utrata WHERE PodatId=? AND Rodz='M'", {second}).toLongLong(),
        RawZl("1500.5"));
    EXPECT_EQ(Count("Kwoty", "PodatId=? AND Pit='PIT/M' AND Rodz='P'", {second}), 1);
    EXPECT_EQ(dm->Scalar("SELECT P7 FROM PitM WHERE PodatId=? AND Rodz='P'", {second}).toLongLong(),
              RawZl("99.99"));
    EXPECT_EQ(dm->Scalar("SELECT Ed1 FROM OdlRehab WHERE PodatId=? AND Rodz='P'", {second}),
              U("opiekun"));
}

// Values the file cannot give leave their data set out, each named; a data
// set whose values are whole comes in as written.
TEST_F(Zestaw, DamagedValuesAreNamedAndTheirDataSetLeftOut) {
    WriteAll(File("z.ini"), Ini("[Zestawy]\r\nLicznik=4\r\n"
                                "[Zestaw-1]\r\nGlowny=pit-37\r\nNazwisko=Kowal'); DROP TABLE "
                                "Podatnik;--\r\nImie=Jan\r\n"
                                "Urzad=  urząd skarbowy WARSZAWA-ŚRÓDMIEŚCIE \r\n"
                                "[Zestaw-2]\r\nGlowny=PIT-37\r\nNazwisko=Zepsuty\r\n"
                                "DataUr=31.02.1970\r\nUlica=" +
                                std::string(80, 'x') +
                                "\r\n"
                                "LiczbaPitO=100000\r\nLiczbaNip3Pod=x\r\n"
                                "[Zestaw-2-PIT-37]\r\np8_1=tak\r\np35=12,34,5\r\np999=1\r\n"
                                "[Zestaw-2-PIT-37-Kwoty]\r\n35=A|1,00|B|zle|\r\n"
                                "abc=X|1|\r\n36=C|2,00|\r\n120=D|1|\r\n"
                                "[Zestaw-3]\r\nGlowny=PIT-37\r\nImie=Bez nazwiska\r\n"
                                "[Zestaw-4]\r\nGlowny=PIT-99\r\nNazwisko=Zly\r\n"));
    Insert("Urzedy", {{"Nazwa", U("Urząd Skarbowy Warszawa-Śródmieście")}});
    ASSERT_EQ(Import(File("z.ini")), TZestawImport::Status::Incomplete) << error.toStdString();
    EXPECT_EQ(imported, 1);
    EXPECT_TRUE(report.contains(U("Liczba wszystkich zestawów: 4")));
    EXPECT_TRUE(report.contains(U("Liczba pominiętych błędnych zestawów: 3")));
    EXPECT_EQ(dm->Scalar("SELECT Nazwisko FROM Podatnik").toString(),
              "Kowal'); DROP TABLE Podatnik;--");
    EXPECT_EQ(dm->Scalar("SELECT UrzadId FROM Podatnik").toInt(), 1)
        << "office found trimmed, in any letter case";
    EXPECT_EQ(Count("Kwoty") + Count("Pit37") + Count("PitO") + Count("Nip3"), 0);
    const QString all = warnings.join("\n");
    for (const char *named :
         {"DataUr: nieczytelna", "Ulica: dłuższy niż 30 znaków", "LiczbaPitO=100000 spoza zakresu",
          "LiczbaNip3Pod=x spoza zakresu", "p8_1: nieczytelna", "p35: nieczytelna",
          "p999: nieznany klucz", "35: nieczytelna wartość \"zle\"", "abc: nie jest numerem",
          "120: nie jest numerem", "Zestaw 3 pominięty jako błędny: brak nazwiska",
          "Zestaw 4 pominięty jako błędny: nieznany formularz podstawowy \"PIT-99\""})
        EXPECT_TRUE(all.contains(U(named))) << named << "\n" << all.toStdString();
}

TEST_F(Zestaw, AFailingDataSetIsUndoneWholeAndNamed) {
    WriteAll(File("z.ini"), Ini("[Zestawy]\r\nLicznik=2\r\n"
                                "[Zestaw-1]\r\nGlowny=PIT-37\r\nNazwisko=Dobry\r\n"
                                "[Zestaw-1-PIT-37-Kwoty]\r\n35=A|1|\r\n"
                                "[Zestaw-2]\r\nGlowny=PIT-37\r\nNazwisko=Zepsuty\r\n"
                                "[Zestaw-2-PIT-37-Kwoty]\r\n35=zepsuj|1|\r\n"));
    ASSERT_TRUE(dm->Exec("CREATE TRIGGER zepsuj BEFORE INSERT ON Kwoty WHEN NEW.Opis='zepsuj' "
                         "BEGIN SELECT RAISE(ABORT, 'odmowa'); END"));
    EXPECT_EQ(Import(File("z.ini")), TZestawImport::Status::Failed);
    EXPECT_EQ(imported, 1);
    EXPECT_TRUE(error.contains(U("Zestaw 2, [Zestaw-2-PIT-37-Kwoty] 35"))) << error.toStdString();
    EXPECT_EQ(Count("Podatnik", "Nazwisko='Zepsuty'"), 0);
    EXPECT_EQ(Count("Pit37"), 1);
    ASSERT_TRUE(dm->Exec("DROP TRIGGER zepsuj"));
    EXPECT_EQ(Import(File("z.ini")), TZestawImport::Status::Done);
    EXPECT_EQ(imported, 1) << "the undone data set comes in now";
}

// An office the file names without its account comes in, and the report
// names it, so that the clerk gives its account before printing a transfer;
// offices with their account, already in the register, or undone with their
// data set are not named.
TEST_F(Zestaw, OfficesAddedWithoutAnAccountAreNamedInTheReport) {
    const std::string account = "UrzadKonto=61109010140000071219812874\r\n";
    WriteAll(File("z.ini"),
             Ini("[Zestawy]\r\nLicznik=4\r\n"
                 "[Zestaw-1]\r\nGlowny=PIT-37\r\nNazwisko=A\r\nUrzad=US Bez Konta\r\n"
                 "UrzadNazwaA=US BEZ KONTA\r\n"
                 "[Zestaw-2]\r\nGlowny=PIT-37\r\nNazwisko=B\r\nUrzad=US Z Kontem\r\n" +
                 account +
                 "[Zestaw-3]\r\nGlowny=PIT-37\r\nNazwisko=C\r\nUrzad=US W Wykazie\r\n"
                 "[Zestaw-4]\r\nGlowny=PIT-37\r\nNazwisko=D\r\nUrzad=US Odrzucony\r\n"
                 "DataUr=31.02.1970\r\n"));
    Insert("Urzedy", {{"Nazwa", "US W Wykazie"}});
    ASSERT_EQ(Import(File("z.ini")), TZestawImport::Status::Incomplete) << error.toStdString();
    EXPECT_EQ(imported, 3);
    const QString note = report.mid(report.indexOf(U("bez numeru konta")));
    EXPECT_TRUE(note.contains("US Bez Konta")) << report.toStdString();
    for (const char *other : {"US Z Kontem", "US W Wykazie", "US Odrzucony"})
        EXPECT_FALSE(note.contains(other)) << other;
    EXPECT_EQ(dm->Scalar("SELECT NazwaA FROM Urzedy WHERE Nazwa='US Bez Konta'").toString(),
              "US BEZ KONTA");
}

TEST_F(Zestaw, HeadlessCommandsPrintTheCounts) {
    JointPit36();
    QString out, err;
    const QString file = File("h.ini");
    EXPECT_EQ(zestaw::ExportCommand(dir.path(), {"--out"}, &out, &err), headless::kUsage);
    EXPECT_EQ(
        zestaw::ExportCommand(dir.path(), {"--out", file, "--podatnik", "1", "77"}, &out, &err),
        headless::kNotFound);
    EXPECT_EQ(out, U("Liczba zapisanych zestawów: 1\nLiczba pominiętych: 1"));
    EXPECT_TRUE(err.contains(U("podatnik nr 77: brak w kartotece")));
    EXPECT_EQ(zestaw::ExportCommand(dir.path(), {"--out", file}, &out, &err), headless::kDone);
    EXPECT_EQ(zestaw::ExportCommand(dir.path(), {"--out", dir.filePath("x/y.ini")}, &out, &err),
              headless::kWriteError);
    QTemporaryDir other;
    {
        TDM target(other.path());
        ASSERT_TRUE(target.Connect(true));
    }
    EXPECT_EQ(zestaw::ImportCommand(other.path(), {"--in", file}, &out, &err), headless::kDone);
    EXPECT_TRUE(out.contains(U("Liczba wczytanych zestawów: 1"))) << out.toStdString();
    EXPECT_EQ(zestaw::ImportCommand(other.path(), {"--in", File("brak")}, &out, &err),
              headless::kReadError);
    EXPECT_EQ(zestaw::ImportCommand(other.path(), {"--bez"}, &out, &err), headless::kUsage);
}

} // namespace
