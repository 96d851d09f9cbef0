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

bool Load(QSqlDatabase &db, const QString &table, const QString &resource, QString *error) {
    QStringList header;
    const QList<QStringList> rows = ReadCsv(resource, &header);
    if (header.isEmpty()) {
        *error = "missing seed file " + resource;
        return false;
    }
    QSqlQuery q(db);
    const QString sql =
        QString("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, header.join(", "), QStringList(header.size(), "?").join(", "));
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

} // namespace seed
