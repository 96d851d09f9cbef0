#pragma once

#include "exchange/cp1250.h"
#include "exchange/zestawexport.h"
#include "exchange/zestawimport.h"
#include "forms/compute/compute.h"
#include "tests/forms/forms_fixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string>

inline QByteArray Cp(const char *utf8) {
    return ToCp1250(QString::fromUtf8(utf8));
}

// A data-set file in Windows-1250 from UTF-8 text; '|' stands for the byte
// 0xFE, '~' for 0xFF.
inline QByteArray Ini(const std::string &utf8) {
    QByteArray bytes = ToCp1250(QString::fromStdString(utf8));
    return bytes.replace('|', '\xFE').replace('~', '\xFF');
}

inline QByteArray ReadAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteAll(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class Zestaw : public FormsTest {
  protected:
    QString File(const QString &name) { return dir.filePath(name); }

    // A joint PIT-36 with itemized positions, a loss of relief, PIT/B of both
    // persons, PIT/O with rehabilitation expenses of both, the spouse's PIT/ZG
    // with its foreign income and the taxpayer's NIP-1.
    int JointPit36() {
        const int id = Couple(1, {{"Glowny", "PIT-36"},
                                  {"Pesel", ""},
                                  {"MPesel", ""},
                                  {"PitBPod", 1},
                                  {"PitBMal", 1},
                                  {"PitO", 1},
                                  {"PitZGMal", 1},
                                  {"Nip1Pod", 1}});
        InsertForm("Pit36", id, {{"P41", "3000.50"}, {"P131", "500"}, {"P132", "0"}},
                   {{"P8_1", 1}, {"P8_2", 0}, {"P310", U("Uwagi; [sekcja] = nie")}});
        for (const auto &[opis, kwota] : {std::pair{"Pensja", "1000.50"}, {"Premia", "2000"}})
            Insert("Kwoty", {{"PodatId", id},
                             {"Rodz", "P"},
                             {"Pit", "PIT-36"},
                             {"NrZal", 1},
                             {"Pole", 41},
                             {"Opis", opis},
                             {"Kwota", RawZl(kwota)}});
        Insert("Utrata", {{"PodatId", id}, {"Rodz", "P"}, {"Gosp", RawZl("100")}});
        InsertForm("PitB", id, {{"P11", "25"}}, {{"Rodz", "P"}, {"NrZal", 1}, {"P8", "Sklep"}});
        InsertForm("PitB", id, {}, {{"Rodz", "M"}, {"NrZal", 1}, {"P8", U("Usługi")}});
        InsertForm("PitO", id, {{"P13", "120"}},
                   {{"NrZal", 1}, {"P25", U("pierwsza linia\ndruga linia")}});
        InsertForm("OdlRehab", id, {{"P1", "150"}, {"P13", "500"}},
                   {{"Rodz", "P"}, {"Ed1", U("wózek")}});
        InsertForm("OdlRehab", id, {{"P16", "300"}}, {{"Rodz", "M"}, {"Ed1", "leki"}});
        InsertForm("PitZG", id, {{"P12", "300"}}, {{"Rodz", "M"}, {"NrZal", 1}, {"P7", "Niemcy"}});
        for (const auto &[pole, przychod, koszty] :
             {std::tuple{27, "5000", "1200.50"}, {29, "800", "0"}})
            Insert("Zagranica", {{"PodatId", id},
                                 {"Rodz", "M"},
                                 {"NrZal", 1},
                                 {"Pole", pole},
                                 {"Przychod", RawZl(przychod)},
                                 {"Koszty", RawZl(koszty)}});
        Insert("NIP1", {{"PodatId", id},
                        {"Rodz", "P"},
                        {"F4_1", 1},
                        {"F5", U("Urząd")},
                        {"F14", "1944-05-14"},
                        {"F52", "a\nb"}});
        return id;
    }

    std::string ComputedIn(const QString &folder, const QStringList &form) {
        QByteArray out;
        QString error;
        EXPECT_EQ(
            ComputeForm(folder, QStringList({"--podatnik", "1", "--form"}) + form, &out, &error), 0)
            << error.toStdString();
        return QJsonDocument::fromJson(out).toJson().toStdString();
    }

    // Imports the file into a new store in `folder`; `check` looks at that store.
    void ImportInto(const QString &folder, const QString &file,
                    const std::function<void(TDM &, TZestawImport &)> &check = {}) {
        TDM target(folder);
        ASSERT_TRUE(target.Connect(true));
        target.OpenDataStore();
        TZestawImport import(target);
        ASSERT_EQ(import.Run(file), TZestawImport::Status::Done) << import.Error().toStdString();
        if (check)
            check(target, import);
    }

    // Imports the file into the store and keeps what the import says.
    TZestawImport::Status Import(const QString &path) {
        TZestawImport import(*dm);
        const TZestawImport::Status status = import.Run(path);
        report = import.Report();
        warnings = import.Warnings();
        error = import.Error();
        imported = import.Imported();
        return status;
    }

    QString report, error;
    QStringList warnings;
    int imported = 0;
};
