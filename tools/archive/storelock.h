#pragma once

#include <QString>

struct sqlite3;

namespace archive {

constexpr int kBusyTimeoutMs = 10000; // as long as the main program waits for a lock

// Whether the file starts with SQLite's header string.
bool IsSqliteDatabase(const QString &path);

// Holds SQLite's shared lock on a database file (a read transaction of its
// own connection). While it is held no other connection can commit, and a
// transaction that a crashed program left half-written has been rolled back,
// so the file on disk is one committed state of the database.
//
// Read the file through a descriptor opened before Acquire and closed after
// Release: closing any descriptor of a file drops the process's locks on it.
class StoreReadLock {
  public:
    explicit StoreReadLock(int busyTimeoutMs = kBusyTimeoutMs) : timeout_(busyTimeoutMs) {}
    ~StoreReadLock() { Release(); }
    StoreReadLock(const StoreReadLock &) = delete;
    StoreReadLock &operator=(const StoreReadLock &) = delete;

    // False, with SQLite's reason in *error, when the file is not a database,
    // stays locked by a writer, or runs in WAL mode (its file alone is then
    // not the whole database).
    bool Acquire(const QString &path, QString *error);
    void Release();

  private:
    bool Fail(QString *error);

    int timeout_;
    sqlite3 *db_ = nullptr;
};

// Writes the database in sourcePath over the live database in livePath
// through SQLite's online backup: the change is one transaction of the live
// database, under its exclusive lock and with its rollback journal, so a
// program that has it open sees the new content at its next read and a crash
// part-way leaves the old content. False, with the reason in *error, when
// either file is not a database or the live one stays locked. The source is
// read through a mapping: no other program may change it meanwhile (the
// restore's own work file).
bool ReplaceDatabase(const QString &livePath, const QString &sourcePath, QString *error,
                     int busyTimeoutMs = kBusyTimeoutMs);

} // namespace archive
