#pragma once

#include <QString>

// Recognises this program's store without writing a byte: the file is read
// as it is, no journal is rolled back and no lock or side file is made.
// A store made by `init` carries the program's application id; an older one
// is recognised by its schema version and its tables.
namespace storecheck {

enum class Kind {
    Missing, // no file: a first run may create a store
    Empty,   // a file of zero bytes: refused like a damaged store, never filled
    Ours,    // this program's store, of a version it reads
    Newer,   // this program's store, written by a newer version
    Foreign, // anything else: another program's database, not a database at all
};

struct Verdict {
    Kind kind = Kind::Missing;
    int version = 0;     // the schema version (PRAGMA user_version)
    bool legacy = false; // ours, but made before stores carried the application id
    QString why;         // the message when the file is not a store to open
};

Verdict Inspect(const QString &path);

} // namespace storecheck

// Whether the file is this program's store of a version it reads; the reason when not.
bool IsOurStore(const QString &path, QString *why);
