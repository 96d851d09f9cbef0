#include "app/seed.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace seed {

namespace {

// Rows of a ";"-separated UTF-8 file whose first line names the columns.
QList<QStringList> ReadCsv(const QString &resource, QStringList *header) {
    QFile file(resource);
    QList<QStringList> rows;
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (header->isEmpty())
            *header = line.split(';');
        else
            rows << line.split(';');
    }
    return rows;
}

// Inserts the rows of a seed file; with keys, only the rows whose key the
// table does not hold yet.
bool Load(QSqlDatabase &db, const QString &table, const QString &resource, QString *error,
          const QStringList &keys = {}) {
    QStringList header;
    const QList<QStringList> rows = ReadCsv(resource, &header);
    if (header.isEmpty()) {
        *error = "missing seed file " + resource;
        return false;
    }
    QString sql = QString("INSERT INTO %1 (%2) SELECT %3")
                      .arg(table, header.join(", "), QStringList(header.size(), "?").join(", "));
    QStringList conditions;
    for (const QString &key : keys)
        conditions << key + " = ?";
    if (!keys.isEmpty())
        sql += QString(" WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE %2)")
                   .arg(table, conditions.join(" AND "));
    QSqlQuery q(db);
    if (!q.prepare(sql)) {
        *error = q.lastError().text();
        return false;
    }
    for (const QStringList &row : rows) {
        if (row.size() != header.size()) {
            *error = resource + ": " + row.join(';');
            return false;
        }
        for (int i = 0; i < row.size(); ++i)
            q.bindValue(i, row[i]);
        for (int k = 0; k < keys.size(); ++k)
            q.bindValue(row.size() + k, row[header.indexOf(keys[k])]);
        if (!q.exec()) {
            *error = q.lastError().text();
            return false;
        }
    }
    return true;
}

} // namespace

bool Fill(QSqlDatabase &db, QString *error) {
    if (!Load(db, "Imiona", ":/seed/imiona.csv", error) ||
        !Load(db, "OPP", ":/seed/opp.csv", error) ||
        !Load(db, "Korekta", ":/seed/korekta.csv", error))
        return false;
    QSqlQuery q(db);
    if (!q.exec("INSERT INTO Domysl (Kraj, UrzadId) VALUES ('Polska', 0)")) {
        *error = q.lastError().text();
        return false;
    }
    return true;
}

bool AddMissingCorrections(QSqlDatabase &db, QString *error) {
    return Load(db, "Korekta", ":/seed/korekta.csv", error, {"Pit", "Pole"});
}

} // namespace seed
