// The steps that bring a store written by an earlier version of the program
// up to the current schema, each keeping the data the store holds.
#include "app/schema.h"
#include "app/seed.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace schema {

namespace {

struct Step {
    int version; // the schema version the step leads to
    bool (*run)(QSqlDatabase &db, QString *error);
};

// The print corrections of the forms added since: version 2 PIT/O and PIT/D,
// version 3 the per-person attachments (PIT/B, PIT/Z, PIT/ZG, PIT/M), version
// 4 PIT-38 and PIT-36L, version 5 PIT-2K, NIP-3 and NIP-1.
bool AddCorrections(QSqlDatabase &db, QString *error) {
    return seed::AddMissingCorrections(db, error);
}

// A column the schema declares, added to a store that lacks it; a store that
// has it already keeps it as it is.
bool AddColumn(QSqlDatabase &db, const char *table, const char *column, QString *error) {
    QSqlQuery q(db);
    if (!q.exec(QString("PRAGMA table_info(%1)").arg(table))) {
        *error = q.lastError().text();
        return false;
    }
    while (q.next())
        if (q.value(1).toString().compare(column, Qt::CaseInsensitive) == 0)
            return true;
    q.finish();
    const Table *t = Find(table);
    const auto c = std::find_if(t->columns.begin(), t->columns.end(),
                                [column](const Column &c) { return QString(c.name) == column; });
    if (!q.exec(QString("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, column, SqlType(c->type)))) {
        *error = q.lastError().text();
        return false;
    }
    return true;
}

// Version 6: the country code of PIT/ZG (position 8), its column and its
// print correction.
bool AddPitZGCountryCode(QSqlDatabase &db, QString *error) {
    return AddColumn(db, "PitZG", "P8", error) && seed::AddMissingCorrections(db, error);
}

constexpr Step kSteps[] = {{2, AddCorrections},
                           {3, AddCorrections},
                           {4, AddCorrections},
                           {5, AddCorrections},
                           {6, AddPitZGCountryCode}};

} // namespace

bool Upgrade(QSqlDatabase &db, int fromVersion, QString *error) {
    for (const Step &step : kSteps)
        if (step.version > fromVersion && !step.run(db, error))
            return false;
    QSqlQuery q(db);
    for (const QString &sql : {QString("PRAGMA user_version=%1").arg(kVersion),
                               QString("PRAGMA application_id=%1").arg(kApplicationId)}) {
        if (!q.exec(sql)) {
            *error = q.lastError().text();
            return false;
        }
    }
    return true;
}

} // namespace schema
