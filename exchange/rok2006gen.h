#pragma once

#include "exchange/paradoxwriter.h"
#include "exchange/rok2006.h"

#include <QString>
#include <QVariantMap>
#include <vector>

// Builds the tables of a previous year's installation with pxlib: test data
// and the benchmark's installation. Each row is a map of column names to
// values (texts, integers, QDate, amounts as decimal text); a column the map
// does not name is left empty.
namespace rok2006 {

// The columns a generated table has: every column the import reads, with
// the lengths of the old program, plus a few it does not read (PESEL and
// country of the register, revenue and costs of PIT/B).
std::vector<paradox::ColumnDef> GeneratedColumns(const TableSpec &spec);

// Writes <folder>/<baseName>.DB, and .MB when a column is a memo.
bool WriteTable(const QString &folder, const QString &baseName,
                const std::vector<paradox::ColumnDef> &columns,
                const std::vector<QVariantMap> &rows, QString *error);

struct TData {
    std::vector<QVariantMap> podatnik, urzedy, pit36L, pitB;
};
// Writes the four tables with GeneratedColumns().
bool WriteInstallation(const QString &folder, const TData &data, QString *error);

} // namespace rok2006
