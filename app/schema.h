#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <vector>

// The store's schema, declared once as data: every table with its columns in
// their order. CREATE statements, the open order and the length of text columns
// all come from here.
namespace schema {

constexpr int kVersion = 6; // PRAGMA user_version of a store this program writes
// PRAGMA application_id of every store this program makes or upgrades ("Ulvo")
constexpr int kApplicationId = 0x556C766F;

enum class ColType {
    Auto,     // auto-increment key, never reused
    Int16,    // 16-bit integer
    Int32,    // 32-bit integer
    Bool,     // logical, stored 0/1
    Date,     // TEXT yyyy-MM-dd, NULL when empty
    Text,     // TEXT of at most `length` characters (the program enforces it)
    Money,    // INTEGER ten-thousandths of a zloty, NULL when the position is empty
    Memo,     // plain multi-line text, lines joined by \n
    RichMemo, // formatted memo: Qt rich text (HTML)
};

struct Column {
    const char *name;
    ColType type;
    int length = 0; // for Text: the maximum number of characters
};

struct Table {
    const char *name; // SQL table name ("Pit37")
    const char *file; // the file name the messages give ("Pit37.db")
    std::vector<Column> columns;
    std::vector<const char *> key; // the "looked up by" columns: a UNIQUE index
};

// Every stored table, in the order the data module opens them.
const std::vector<Table> &Tables();
// The form tables Pit36 … Nip3 in open order (defined beside the other tables).
std::vector<Table> FormTables();
const Table *Find(const QString &name); // by SQL name, letter case ignored
// The number of characters a text column holds; 0 when it is no text column.
int TextLength(const QString &table, const QString &column);

// The SQLite type of a column of that kind.
QString SqlType(ColType type);
// CREATE TABLE and CREATE UNIQUE INDEX statements of one table (SQLite dialect).
QStringList CreateStatements(const Table &t);

// Brings a store of an older schema version (1 or later) up to kVersion and
// marks it with the application id, within the caller's transaction; the
// reason when a step fails.
bool Upgrade(QSqlDatabase &db, int fromVersion, QString *error);

} // namespace schema
