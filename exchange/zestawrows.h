#pragma once

#include "app/schema.h"
#include "exchange/storerows.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

class TIniWriter;
class TWinIni;

// One stored row as one section of a data-set file, and back: each column but
// the row's keys under its key (KeyOfColumn).
namespace zestaw {

// A stored row: its columns' names and values; no columns when there is no row.
struct StoredRow {
    QStringList columns;
    QVariantList values;
};

enum class Zeros {
    Omitted, // a 0 amount is not written, like a missing one
    Kept,    // a 0 amount is written: only an empty one is left out
};
void WriteRow(TIniWriter &ini, const QString &section, const schema::Table &table,
              const StoredRow &row, Zeros zeros);

// The columns of the table that the section gives values for. A value that
// cannot be read, or too long for its column, and a key of no column are
// left out, each with a warning naming section, key and value.
// Keys in `others` are read elsewhere and pass without a warning.
RowValues ReadRow(const TWinIni &ini, const QString &section, const schema::Table &table,
                  QStringList *warnings, const QStringList &others = {});

// A memo's text from a file value: 0xFF 0xFE, 0xFE or 0xFF each a line break.
QString MemoFromFile(const QString &value);
// The warning on a value that cannot be read.
QString UnreadableValue(const QString &section, const QString &key, const QString &value);

} // namespace zestaw
