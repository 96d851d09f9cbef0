#pragma once

#include "app/money.h"
#include "forms/common/formmodel.h"
#include "forms/compute/compute.h"
#include "tests/support/store_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <map>
#include <ostream>
#include <vector>

// Amounts written as the forms show them: Zl("1302.00").
inline Money Zl(const char *text) {
    return *Money::Parse(QString::fromLatin1(text));
}
inline qlonglong RawZl(const char *text) {
    return Zl(text).Raw();
}

namespace formstest {
// A text that Google Test prints readably.
struct Text {
    Text(const QString &t) : s(t) {}
    Text(const char *t) : s(QString::fromUtf8(t)) {}
    bool operator==(const Text &o) const { return s == o.s; }
    QString s;
};
inline void PrintTo(const Text &t, std::ostream *out) {
    *out << '"' << t.s.toStdString() << '"';
}
} // namespace formstest

// Finding lists compared whole and in order.
using Findings = std::vector<std::pair<int, formstest::Text>>;
inline Findings ErrorsOf(const TDM &dm) {
    Findings out;
    for (const TBlad &b : dm.Errors())
        out.emplace_back(b.NrPola, b.Opis);
    return out;
}
inline QString U(const char *text) {
    return QString::fromUtf8(text);
}

// The two persons of a married couple whose identity passes every check.
inline QVariantMap CompleteCouple(int sposob, const QString &glowny = "PIT-37") {
    return {{"Sposob", sposob},
            {"Glowny", glowny},
            {"NIP", "526-025-09-95"},
            {"Nazwisko", "Kowalski"},
            {"Imie", "Jan"},
            {"DataUr", "1944-05-14"},
            {"Pesel", "44051401359"},
            {"Wojew", "Mazowieckie"},
            {"Powiat", "Warszawa"},
            {"Gmina", "Warszawa"},
            {"Ulica", U("Marszałkowska")},
            {"Posesja", "10"},
            {"Miasto", "Warszawa"},
            {"KodPoczt", "00-950"},
            {"Poczta", "Warszawa"},
            {"MNIP", "123-456-32-18"},
            {"MNazwisko", "Kowalska"},
            {"MImie", "Anna"},
            {"MDataUr", "1982-03-15"},
            {"MPesel", "82031505824"},
            {"MWojew", "Mazowieckie"},
            {"MPowiat", "Warszawa"},
            {"MGmina", "Warszawa"},
            {"MUlica", U("Marszałkowska")},
            {"MPosesja", "10"},
            {"MMiasto", "Warszawa"},
            {"MKodPoczt", "00-950"},
            {"MPoczta", "Warszawa"}};
}

class FormsTest : public StoreTest {
  protected:
    // A taxpayer of CompleteCouple with the office "Urząd Skarbowy Warszawa-Śródmieście",
    // changed by `changes`.
    int Couple(int sposob, const QVariantMap &changes = {}) {
        if (Count("Urzedy") == 0)
            Insert("Urzedy", {{"Nazwa", U("Urząd Skarbowy Warszawa-Śródmieście")}});
        QVariantMap row = CompleteCouple(sposob);
        row["UrzadId"] = dm->Scalar("SELECT MIN(UrzadId) FROM Urzedy").toInt();
        for (auto it = changes.begin(); it != changes.end(); ++it)
            row[it.key()] = it.value();
        return AddTaxpayer(row);
    }
    // A form row: amounts by position ("P35" → "50000.00"), other columns as given.
    void InsertForm(const QString &table, int podatId,
                    const std::map<QString, const char *> &amounts, QVariantMap other = {}) {
        other["PodatId"] = podatId;
        for (const auto &[column, amount] : amounts)
            other[column] = RawZl(amount);
        Insert(table, other);
    }
    // The `compute` answer for the form without the taxpayer's key, indented
    // so that a difference reads line by line.
    std::string Computed(int podatId, const QString &form) {
        QByteArray out;
        QString error;
        const QStringList args = {"--podatnik", QString::number(podatId), "--form", form};
        EXPECT_EQ(ComputeForm(dir.path(), args, &out, &error), 0) << error.toStdString();
        QJsonObject json = QJsonDocument::fromJson(out).object();
        json.remove("podatnik");
        return QJsonDocument(json).toJson().toStdString();
    }
    QVariant Column(const QString &table, const QString &column, int podatId) {
        return dm->Scalar(QString("SELECT %1 FROM %2 WHERE PodatId=?").arg(column, table),
                          {podatId});
    }
};

// Every amount position of a model: value and empty flag, for round trips.
inline std::vector<std::tuple<int, qlonglong, bool>> AmountState(const TFormModel &m) {
    std::vector<std::tuple<int, qlonglong, bool>> out;
    for (int n : m.Def().Amounts())
        out.emplace_back(n, m.GetPole(n).Raw(), m.IsEmpty(n));
    return out;
}
