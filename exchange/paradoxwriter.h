#pragma once

#include "exchange/paradox.h"

#include <QString>
#include <QVariant>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

struct px_doc;

namespace paradox {

// One column of a table to write: its name, what it holds, and for texts and
// memos its length in the record (a memo's length includes the 10 bytes that
// point into the memo file). An Int column is a long integer, or an
// auto-increment one when autoIncrement is set; Int16 makes it short.
struct ColumnDef {
    QString name;
    Kind kind = Kind::Text;
    int length = 0;
    bool autoIncrement = false;
    bool int16 = false;
};

// Writes a Paradox table (and its .MB memo file when a column is a memo) with
// pxlib. Texts are written in Windows-1250. Used to build the tables of an
// older installation, for tests and benchmarks. The files are built in memory
// (pxlib seeks and rewrites its header for every record) and saved by Close().
class TParadoxWriter {
  public:
    TParadoxWriter();
    ~TParadoxWriter();
    TParadoxWriter(const TParadoxWriter &) = delete;
    TParadoxWriter &operator=(const TParadoxWriter &) = delete;

    // Creates the table file; mbPath names the memo file (needed when a
    // column is a memo). False, with Error(), when a file cannot be created.
    bool Create(const QString &dbPath, const std::vector<ColumnDef> &columns,
                const QString &mbPath = {});
    // Appends a record: one value per column, an invalid QVariant for an
    // empty field. Amounts are given as decimal text ("1234.56"), dates as QDate.
    bool Append(const QVariantList &values);
    // Saves the files; false, with Error(), when they cannot be written.
    bool Close();
    QString Error() const { return error_; }

  private:
    // A file growing in memory, saved to its path at the end.
    struct MemoryFile {
        QString path;
        std::unique_ptr<char, void (*)(void *)> buffer{nullptr, std::free};
        FILE *stream = nullptr;
        bool Open();
        bool Save() const; // writes what was built to the path
        void Discard();
    };
    void PutValue(const ColumnDef &column, char *data, const QVariant &value);
    void Release();

    px_doc *px_ = nullptr;
    MemoryFile db_, mb_;
    std::vector<ColumnDef> columns_;
    QString error_;
};

} // namespace paradox
