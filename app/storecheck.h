#pragma once

#include <QString>

// Recognises this program's store in a file without changing the file: no
// write, no journal, no lock held after the call. The backup and restore
// tools check every database they take or give with it, and the program can
// call it before it opens a store for writing.
namespace storecheck {

enum class Verdict {
    Ours,        // a store of this program, of a schema version it reads
    Missing,     // no such file
    Empty,       // a file of zero bytes
    NotDatabase, // not an SQLite database
    Foreign,     // a database of another program (our tables missing, WAL mode)
    Newer,       // our tables, but a schema version newer than this program's
    Damaged,     // our store, but unreadable or failing SQLite's integrity check
};

struct Result {
    Verdict verdict = Verdict::Missing;
    int version = 0; // PRAGMA user_version, when it could be read
    QString detail;  // the reason, for a message: a missing table, SQLite's text
    bool ok() const { return verdict == Verdict::Ours; }
};

enum class Depth {
    Quick, // header, schema version and tables: reads a few pages
    Full,  // and SQLite's integrity check: reads every page
};

Result Examine(const QString &path, Depth depth = Depth::Quick);

// A short Polish description of a verdict that is not Ours, for messages
// ("plik nie jest bazą danych programu").
QString Describe(const Result &result);

} // namespace storecheck
