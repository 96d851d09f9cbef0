#include "app/statement.h"

#include "app/schema.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <algorithm>
#include <sqlite3.h>

sqlite3 *EngineHandle(const QSqlDatabase &db) {
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(v.constData());
}

qint64 RowsWritten(const QSqlDatabase &db) {
    sqlite3 *engine = EngineHandle(db);
    return engine ? sqlite3_total_changes64(engine) : 0;
}

TStatement::TStatement(sqlite3 *db, const QString &sql) {
    if (!db)
        return;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        return;
    }
    // where a result column comes straight from a table's column
    for (int c = 0; c < sqlite3_column_count(stmt_); ++c) {
        const char *table = sqlite3_column_table_name(stmt_, c);
        const char *column = sqlite3_column_origin_name(stmt_, c);
        lengths_.push_back(table && column ? schema::TextLength(QString::fromUtf8(table),
                                                                QString::fromUtf8(column))
                                           : 0);
    }
}

TStatement::~TStatement() {
    sqlite3_finalize(stmt_);
}

namespace {

int Bind(sqlite3_stmt *stmt, int i, const QVariant &v) {
    if (v.isNull())
        return sqlite3_bind_null(stmt, i);
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(stmt, i, v.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(stmt, i, v.toDouble());
    default: {
        const QString text = v.toString();
        return sqlite3_bind_text16(stmt, i, text.utf16(), int(text.size() * sizeof(char16_t)),
                                   SQLITE_TRANSIENT);
    }
    }
}

} // namespace

bool TStatement::Exec(const QVariantList &values) {
    if (!stmt_)
        return false;
    sqlite3_reset(stmt_);
    for (int i = 0; i < values.size(); ++i)
        if (Bind(stmt_, i + 1, values[i]) != SQLITE_OK)
            return false;
    return true;
}

bool TStatement::next() {
    return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW;
}

QVariant TStatement::value(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, column));
    case SQLITE_TEXT:
        return QVariant(Text(column));
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(stmt_, column));
        return QVariant(QByteArray(data, sqlite3_column_bytes(stmt_, column)));
    }
    default:
        return QVariant();
    }
}

// The store keeps its texts in UTF-8: read as stored, they are converted once.
QString TStatement::Text(int column) const {
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, column));
    const int bytes = sqlite3_column_bytes(stmt_, column);
    if (!text)
        return QString();
    const int length = column >= 0 && column < int(lengths_.size()) ? lengths_[column] : 0;
    // a text as long as the column allows has at most four bytes a character
    const int read = length > 0 ? std::min(bytes, 4 * length) : bytes;
    const QString whole = QString::fromUtf8(text, read);
    return length > 0 ? whole.left(length) : whole;
}

qlonglong TStatement::Int(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

bool TStatement::Complete() {
    const bool done = stmt_ && sqlite3_step(stmt_) == SQLITE_DONE;
    Finish();
    return done;
}

void TStatement::Finish() {
    if (stmt_)
        sqlite3_reset(stmt_);
}
