#pragma once

#include <QString>

// Recognises this program's store in a file without changing the file: no
// write, no journal, no lock held after the call. A store made by `init`
// carries the program's application id; an older one is recognised by its
// schema version and its tables. The backup and restore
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
    int version = 0;           // PRAGMA user_version, when it could be read
    bool legacy = false;       // no application id: made before stores carried it, or not ours
    bool tableMissing = false; // Foreign because a table of the schema is missing
    QString detail;            // the reason, for a message: a missing table, SQLite's text
    bool ok() const { return verdict == Verdict::Ours; }
};

enum class Depth {
    Quick, // header, schema version and tables: reads a few pages
    Full,  // and SQLite's integrity check: reads every page, through a mapping
           // (for a file that no other program changes meanwhile)
};

Result Examine(const QString &path, Depth depth = Depth::Quick);

// A program killed in the middle of a post leaves the old pages in a journal
// beside the store (a hot journal), and a read-only look cannot read the store
// until they are back. This plays the journal back, as SQLite does when it
// opens the store for writing under its lock, when the file is an SQLite
// database that is ours or carries no application id; a journal of a post in
// progress is left to its program. Call it before recognising the store.
void RecoverInterruptedPost(const QString &path);

// A short Polish description of a verdict that is not Ours, for messages
// ("plik nie jest bazą danych programu").
QString Describe(const Result &result);

// What the data module makes of a file before it opens it: the kind of file
// and, when it is not a store to open, the whole message naming the file.
enum class Kind {
    Missing, // no file: a first run may create a store
    Empty,   // a file of zero bytes: refused like a damaged store, never filled
    Ours,    // this program's store, of a version it reads
    Newer,   // this program's store, written by a newer version
    Foreign, // anything else: another program's database, not a database, damaged
};
struct Recognition {
    Kind kind = Kind::Missing;
    int version = 0;
    bool legacy = false;
    QString why;
};
// Recovers an interrupted post first (see RecoverInterruptedPost).
Recognition Inspect(const QString &path);

} // namespace storecheck

// Whether the file is this program's store of a version it reads; the reason when not.
bool IsOurStore(const QString &path, QString *why);
