#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A statement prepared once on the store's connection and run through the
// engine's own interface. The form models read wide rows on every Load; Qt's
// driver would describe every column anew on each run, which costs more than
// the reading itself.
class TStatement {
  public:
    TStatement(sqlite3 *db, const QString &sql);
    ~TStatement();
    TStatement(const TStatement &) = delete;
    TStatement &operator=(const TStatement &) = delete;

    bool IsValid() const { return stmt_ != nullptr; }
    // Binds the values in order and runs the statement, positioned before its
    // first row; false when the engine refuses.
    bool Exec(const QVariantList &values);
    // Steps to the next row; false after the last one or on an error.
    bool next();
    // The column of the current row: a whole number as qlonglong, a real as
    // double, a text as QString, NULL as an invalid QVariant.
    QVariant value(int column) const;
    // The column as a text (empty for NULL) or as a whole number (0 for NULL).
    // A text read from a text column of the store is cut to the length that
    // column holds: another program may have stored a longer one.
    QString Text(int column) const;
    qlonglong Int(int column) const;
    // Runs a statement without rows to its end; false when the engine refuses.
    bool Complete();
    // Ends the run and releases the engine's read of the rows.
    void Finish();

  private:
    sqlite3_stmt *stmt_ = nullptr;
    std::vector<int> lengths_; // of each result column, 0 for no limit
};

// The engine's handle of a Qt SQLite connection; nullptr for another driver.
sqlite3 *EngineHandle(const class QSqlDatabase &db);

// Rows inserted, changed or deleted through the connection since it opened;
// 0 for another driver.
qint64 RowsWritten(const class QSqlDatabase &db);
