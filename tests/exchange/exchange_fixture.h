#pragma once

#include "exchange/rok2006gen.h"
#include "tests/support/store_fixture.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariantMap>
#include <ostream>

inline QString U(const char *text) {
    return QString::fromUtf8(text);
}

// The committed Biuro IPS folder of the tests.
inline QString IpsFixtures() {
    return FixturesFolder() + "/ips";
}

// A small installation of the previous year: eight taxpayers, four offices,
// PIT/B rows for the taxpayer and the spouse, one PIT-36L.
//   1 Kowalski Jan      PIT-36, office 1, PIT/B P1, P2 (and an unlisted P3), M1
//   2 Nowak Anna        PIT-37, office 1 (shared with Kowalski), a stray PIT/B and PIT-36L
//   3 Zieliński Piotr   PIT-36L with its PIT-36L row, office 2
//   4 Ąbacka Ewa        PIT-38, office 3 whose name is blank
//   5 Wiśniewski Marek  PIT-37, the store's fixture already holds him
//   6 Lewandowski Adam  PIT-36L without a PIT-36L row
//   7 Mazur Tomasz      PIT-37, office 99 that the old register lacks
//   8 Kamiński Jerzy    PIT-37, office 4 "us warszawa-mokotów"
inline rok2006::TData SampleInstallation() {
    rok2006::TData d;
    d.urzedy = {
        {{"UrzadId", 1},
         {"Nazwa", U("US Łódź-Bałuty")},
         {"NazwaA", U("Urząd Skarbowy")},
         {"NazwaB", U("Łódź-Bałuty")},
         {"Konto", "11 1010 1371 0000 1122 2300 0000"}},
        {{"UrzadId", 2}, {"Nazwa", "US Zgierz"}},
        {{"UrzadId", 3}, {"Nazwa", "   "}},
        {{"UrzadId", 4}, {"Nazwa", U("us warszawa-mokotów")}},
    };
    d.podatnik = {
        {{"PodatId", 1},
         {"Sposob", 1},
         {"Glowny", "PIT-36"},
         {"PitBPod", 2},
         {"PitBMal", 1},
         {"UrzadId", 1},
         {"NIP", "725-100-20-30"},
         {"Nazwisko", "Kowalski"},
         {"Imie", "Jan"},
         {"DataUr", QDate(1961, 3, 5)},
         {"Wojew", U("łódzkie")},
         {"Powiat", U("Łódź")},
         {"Gmina", U("Łódź")},
         {"Ulica", "Piotrkowska"},
         {"Posesja", "12a"},
         {"Lokal", "3"},
         {"Miasto", U("Łódź")},
         {"KodPoczt", "90-001"},
         {"Poczta", U("Łódź")},
         {"Konto", "12 1140 2004 0000 3002 0135 5387"},
         {"MNIP", "725-200-30-40"},
         {"MNazwisko", "Kowalska"},
         {"MImie", U("Żaneta")},
         {"MDataUr", QDate(1963, 12, 31)},
         {"MWojew", U("łódzkie")},
         {"MPowiat", "Zgierz"},
         {"MGmina", "Zgierz"},
         {"MUlica", U("Długa")},
         {"MPosesja", "1"},
         {"MLokal", "2"},
         {"MMiasto", "Zgierz"},
         {"MKodPoczt", "95-100"},
         {"MPoczta", "Zgierz"},
         {"MKonto", "34 1020 3352 0000 1102 0001 2345"},
         {"Pesel", "61030512345"},
         {"Kraj", "Polska"}},
        {{"PodatId", 2},
         {"Glowny", "PIT-37"},
         {"Nazwisko", "Nowak"},
         {"Imie", "Anna"},
         {"UrzadId", 1}},
        {{"PodatId", 3},
         {"Glowny", "PIT-36L"},
         {"Nazwisko", U("Zieliński")},
         {"Imie", "Piotr"},
         {"UrzadId", 2},
         {"PitBPod", 0}},
        {{"PodatId", 4},
         {"Glowny", "PIT-38"},
         {"Nazwisko", U("Ąbacka")},
         {"Imie", "Ewa"},
         {"UrzadId", 3}},
        {{"PodatId", 5}, {"Glowny", "PIT-37"}, {"Nazwisko", U("Wiśniewski")}, {"Imie", "Marek"}},
        {{"PodatId", 6}, {"Glowny", "PIT-36L"}, {"Nazwisko", "Lewandowski"}, {"Imie", "Adam"}},
        {{"PodatId", 7},
         {"Glowny", "PIT-37"},
         {"Nazwisko", "Mazur"},
         {"Imie", "Tomasz"},
         {"UrzadId", 99}},
        {{"PodatId", 8},
         {"Glowny", "PIT-37"},
         {"Nazwisko", U("Kamiński")},
         {"Imie", "Jerzy"},
         {"UrzadId", 4}},
    };
    // every column of the old PIT/B holds its own name, so each can be followed
    QVariantMap full = {{"PodatId", 1}, {"Rodz", "P"}, {"NrZal", 1}};
    for (const char *c : {"P7", "P8", "P9", "P13", "P14", "P15", "P19", "P21", "P22", "P23", "P30",
                          "P32", "P33", "P34", "P41", "P43", "P44", "P45"})
        full[c] = U("stara PIT/B ") + c + U(" – zażółć gęślą jaźń");
    full["P20"] = "50";
    full["P31"] = "0";
    full["P10"] = "120000.50"; // revenue: not carried over
    d.pitB = {
        full,
        {{"PodatId", 1}, {"Rodz", "P"}, {"NrZal", 2}, {"P7", "Usługi"}, {"P42", "33.33"}},
        {{"PodatId", 1}, {"Rodz", "P"}, {"NrZal", 3}, {"P7", "poza liczbą załączników"}},
        {{"PodatId", 1}, {"Rodz", "M"}, {"NrZal", 1}, {"P7", U("Krawiectwo małżonki")}},
        {{"PodatId", 2}, {"Rodz", "P"}, {"NrZal", 1}, {"P7", "PIT-37 nie ma PIT/B"}},
    };
    QVariantMap pit36L = {{"PodatId", 3}};
    for (const char *c : {"P53", "P54", "P55", "P59", "P60", "P61", "P65", "P67", "P68", "P69",
                          "P76", "P78", "P79", "P80", "P87", "P89", "P90", "P91"})
        pit36L[c] = U("stary PIT-36L ") + c + U(" – żółw");
    pit36L["P66"] = "0";
    pit36L["P77"] = "25.5";
    pit36L["P88"] = "0.01";
    d.pit36L = {pit36L, {{"PodatId", 2}, {"P53", "PIT-37 nie ma PIT-36L"}}};
    return d;
}

// Writes the installation into a temporary folder.
class Installation {
  public:
    explicit Installation(const rok2006::TData &data = SampleInstallation()) {
        QString error;
        ok = dir.isValid() && rok2006::WriteInstallation(dir.path(), data, &error);
        EXPECT_TRUE(ok) << error.toStdString();
    }
    QString Path() const { return dir.path(); }
    QString File(const QString &name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
    bool ok = false;
};

// One row of a store table as column → value; empty when there is none.
inline QVariantMap RowOf(TDM &dm, const QString &table, const QString &where,
                         const QVariantList &values) {
    QSqlQuery q(dm.Db());
    QVariantMap row;
    if (!dm.Exec(q, QString("SELECT * FROM %1 WHERE %2").arg(table, where), values) || !q.next())
        return row;
    for (int i = 0; i < q.record().count(); ++i)
        row[q.record().fieldName(i)] = q.value(i);
    return row;
}

inline void PrintTo(const QString &s, std::ostream *out) {
    *out << '"' << s.toStdString() << '"';
}
