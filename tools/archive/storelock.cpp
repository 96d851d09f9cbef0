#include "tools/archive/storelock.h"

#include "tools/archive/batchvfs.h"

#include <QFile>
#include <sqlite3.h>

namespace archive {

namespace {

constexpr char kHeader[] = "SQLite format 3"; // followed by a zero byte

// The live store's pages kept while it is rewritten: every page that does
// not fit is written to the store early, and the journal synced before it.
constexpr char kReplaceCache[] = "PRAGMA cache_size=-65536"; // KiB
// The source read through a mapping, without a copy of every page.
constexpr char kMapSource[] = "PRAGMA mmap_size=2147418112";

sqlite3 *Open(const QString &path, int flags, int timeout, QString *error,
              const char *vfs = nullptr) {
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, vfs);
    if (rc != SQLITE_OK) {
        *error = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, timeout);
    return db;
}

QString JournalMode(sqlite3 *db) {
    sqlite3_stmt *stmt = nullptr;
    QString mode;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        mode = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return mode.toLower();
}

} // namespace

bool IsSqliteDatabase(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) &&
           file.read(sizeof kHeader) == QByteArray(kHeader, sizeof kHeader);
}

bool StoreReadLock::Acquire(const QString &path, QString *error) {
    Release();
    db_ = Open(path, SQLITE_OPEN_READWRITE, timeout_, error);
    if (!db_)
        return false;
    if (sqlite3_exec(db_, "BEGIN; SELECT count(*) FROM sqlite_master;", nullptr, nullptr,
                     nullptr) != SQLITE_OK)
        return Fail(error);
    if (JournalMode(db_) == "wal") {
        *error = QString::fromUtf8("baza danych pracuje w trybie WAL");
        Release();
        return false;
    }
    return true;
}

bool StoreReadLock::Fail(QString *error) {
    *error = QString::fromUtf8(sqlite3_errmsg(db_));
    Release();
    return false;
}

void StoreReadLock::Release() {
    if (!db_)
        return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
}

bool ReplaceDatabase(const QString &livePath, const QString &sourcePath, QString *error,
                     int busyTimeoutMs) {
    sqlite3 *live = Open(livePath, SQLITE_OPEN_READWRITE, busyTimeoutMs, error, BatchingVfs());
    if (!live)
        return false;
    sqlite3 *source = Open(sourcePath, SQLITE_OPEN_READONLY, busyTimeoutMs, error);
    bool done = false;
    if (source) {
        sqlite3_exec(live, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        sqlite3_exec(live, kReplaceCache, nullptr, nullptr, nullptr);
        sqlite3_exec(source, kMapSource, nullptr, nullptr, nullptr);
        sqlite3_backup *copy = sqlite3_backup_init(live, "main", source, "main");
        const int rc = copy ? sqlite3_backup_step(copy, -1) : sqlite3_errcode(live);
        sqlite3_backup_finish(copy);
        done = rc == SQLITE_DONE;
        if (!done)
            *error = QString::fromUtf8(copy ? sqlite3_errstr(rc) : sqlite3_errmsg(live));
    }
    sqlite3_close(source);
    sqlite3_close(live);
    return done;
}

} // namespace archive
