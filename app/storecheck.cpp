#include "app/storecheck.h"

#include "app/schema.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <sqlite3.h>

namespace storecheck {

namespace {

constexpr int kHeaderSize = 100;
constexpr char kMagic[] = "SQLite format 3"; // and its terminating zero
constexpr int kWriteVersionAt = 18;          // 2 in a WAL-mode database
constexpr int kReadVersionAt = 19;
constexpr int kPageSizeAt = 16;
constexpr int kApplicationIdAt = 68;
constexpr int kBusyTimeoutMs = 10000; // as long as the program waits for a lock
constexpr int kRetryMs = 5;

Result Verdicted(Verdict verdict, const QString &detail = QString(), int version = 0) {
    Result r;
    r.verdict = verdict;
    r.detail = detail;
    r.version = version;
    return r;
}

// The header alone tells an empty file, a file of another kind and a WAL-mode
// database (which a read-only open could not read without making files).
bool CheckHeader(const QString &path, Result *result, quint32 *applicationId) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *result = Verdicted(Verdict::Damaged, file.errorString());
        return false;
    }
    if (file.size() == 0) {
        *result = Verdicted(Verdict::Empty);
        return false;
    }
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() < kHeaderSize || !header.startsWith(QByteArray(kMagic, sizeof kMagic))) {
        *result = Verdicted(Verdict::NotDatabase);
        return false;
    }
    if (header[kWriteVersionAt] == 2 || header[kReadVersionAt] == 2) {
        *result = Verdicted(Verdict::Foreign, "WAL");
        return false;
    }
    *applicationId = 0;
    for (int i = 0; i < 4; ++i)
        *applicationId = (*applicationId << 8) | uchar(header[kApplicationIdAt + i]);
    // a file cut or grown by part of a page was not written by SQLite
    const int stored = (uchar(header[kPageSizeAt]) << 8) | uchar(header[kPageSizeAt + 1]);
    const qint64 pageSize = stored == 1 ? 65536 : stored;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || file.size() % pageSize != 0) {
        *result = Verdicted(Verdict::Damaged,
                            QString::fromUtf8("rozmiar pliku nie jest wielokrotnością strony"));
        return false;
    }
    return true;
}

class ReadOnly {
  public:
    explicit ReadOnly(const QString &path) {
        const QByteArray uri = "file:" + QUrlEncoded(path) + "?mode=ro";
        rc_ =
            sqlite3_open_v2(uri.constData(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs); // a post of the program in progress
    }
    ~ReadOnly() { sqlite3_close(db_); }
    bool IsOpen() const { return rc_ == SQLITE_OK; }
    QString Error() const { return QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : "out of memory"); }

    // Runs a statement and collects the first column of every row; false on
    // an error. A read-only connection may find the file busy without waiting
    // for it (while another program commits), so it tries again for a while.
    bool Column(const char *sql, QStringList *values) {
        for (int waited = 0;; waited += kRetryMs) {
            values->clear();
            const int rc = Run(sql, values);
            if (rc != SQLITE_BUSY || waited >= kBusyTimeoutMs)
                return rc == SQLITE_DONE;
            QThread::msleep(kRetryMs);
        }
    }

  private:
    int Run(const char *sql, QStringList *values) {
        sqlite3_stmt *stmt = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
        if (rc != SQLITE_OK)
            return rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            *values << QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return rc;
    }
    static QByteArray QUrlEncoded(const QString &path) {
        return QFile::encodeName(path).toPercentEncoding("/");
    }
    sqlite3 *db_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

QString MissingTable(const QStringList &present) {
    QSet<QString> names;
    for (const QString &name : present)
        names.insert(name.toLower());
    for (const schema::Table &t : schema::Tables())
        if (!names.contains(QString(t.name).toLower()))
            return t.name;
    return QString();
}

Result Inspect(ReadOnly &db, Depth depth) {
    QStringList version, tables;
    if (!db.Column("PRAGMA user_version", &version) || version.isEmpty())
        return Verdicted(Verdict::Damaged, db.Error());
    const int v = version.front().toInt();
    if (!db.Column("SELECT name FROM sqlite_master WHERE type = 'table'", &tables))
        return Verdicted(Verdict::Damaged, db.Error(), v);
    const QString missing = MissingTable(tables);
    if (!missing.isEmpty()) {
        Result r = Verdicted(Verdict::Foreign, missing, v);
        r.tableMissing = true;
        return r;
    }
    if (v > schema::kVersion)
        return Verdicted(Verdict::Newer, QString(), v);
    if (depth == Depth::Full) {
        // the restore checks its own work file, which no other program
        // changes: mapped, every page is read without a copy
        QStringList ignored;
        db.Column("PRAGMA mmap_size=2147418112", &ignored);
        QStringList findings;
        if (!db.Column("PRAGMA integrity_check", &findings))
            return Verdicted(Verdict::Damaged, db.Error(), v);
        if (findings != QStringList("ok"))
            return Verdicted(Verdict::Damaged, findings.value(0), v);
    }
    return Verdicted(Verdict::Ours, QString(), v);
}

} // namespace

void RecoverInterruptedPost(const QString &path) {
    if (QFileInfo(path + "-journal").size() <= 0 || !QFileInfo(path).isFile())
        return;
    Result header;
    quint32 applicationId = 0;
    if (!CheckHeader(path, &header, &applicationId) ||
        (applicationId != 0 && applicationId != quint32(schema::kApplicationId)))
        return;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // the first read under the shared lock finds the journal hot and plays it back
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

Result Examine(const QString &path, Depth depth) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return Verdicted(Verdict::Missing);
    if (!info.isFile()) // a folder, a device, a link to nothing
        return Verdicted(Verdict::NotDatabase);
    Result result;
    quint32 applicationId = 0;
    if (!CheckHeader(path, &result, &applicationId))
        return result;
    if (applicationId != 0 && applicationId != quint32(schema::kApplicationId))
        return Verdicted(Verdict::Foreign, QString::fromUtf8("identyfikator aplikacji"));
    ReadOnly db(path);
    if (!db.IsOpen())
        return Verdicted(Verdict::Damaged, db.Error());
    result = Inspect(db, depth);
    result.legacy = applicationId == 0;
    // an older store of ours has a schema version; a file with our tables and
    // none was not made by the program
    if (result.legacy && result.ok() && result.version < 1)
        return Verdicted(Verdict::Foreign, QString(), result.version);
    return result;
}

Recognition Inspect(const QString &path) {
    RecoverInterruptedPost(path);
    Result r = Examine(path, Depth::Quick);
    // a store that carries our id is ours even with a table missing: opening
    // it names the table that cannot be opened
    if (r.tableMissing && !r.legacy)
        r.verdict = r.version > schema::kVersion ? Verdict::Newer : Verdict::Ours;
    switch (r.verdict) {
    case Verdict::Ours:
        return {Kind::Ours, r.version, r.legacy, {}};
    case Verdict::Missing:
        return {Kind::Missing, 0, false, QString::fromUtf8("Brak bazy danych: ") + path};
    case Verdict::Empty:
        return {Kind::Empty, 0, false,
                QString::fromUtf8("Plik bazy danych jest pusty (0 bajtów): ") + path +
                    QString::fromUtf8(". Odtwórz dane z kopii zapasowej albo usuń ten plik, "
                                      "aby założyć nową bazę.")};
    case Verdict::Newer:
        return {Kind::Newer, r.version, r.legacy,
                QString::fromUtf8("Baza danych ") + path +
                    QString::fromUtf8(" pochodzi z nowszej wersji programu (wersja schematu %1).")
                        .arg(r.version)};
    default:
        return {Kind::Foreign, r.version, false,
                QString::fromUtf8("Plik nie jest bazą danych programu: ") + path};
    }
}

QString Describe(const Result &result) {
    switch (result.verdict) {
    case Verdict::Ours:
        return QString();
    case Verdict::Missing:
        return QString::fromUtf8("brak pliku");
    case Verdict::Empty:
        return QString::fromUtf8("plik jest pusty");
    case Verdict::NotDatabase:
    case Verdict::Foreign:
        return QString::fromUtf8("plik nie jest bazą danych programu");
    case Verdict::Newer:
        return QString::fromUtf8("baza danych pochodzi z nowszej wersji programu (wersja "
                                 "schematu %1)")
            .arg(result.version);
    case Verdict::Damaged:
        return QString::fromUtf8("baza danych jest uszkodzona") +
               (result.detail.isEmpty() ? QString() : ": " + result.detail);
    }
    return QString();
}

} // namespace storecheck

bool IsOurStore(const QString &path, QString *why) {
    const storecheck::Recognition r = storecheck::Inspect(path);
    if (why)
        *why = r.why;
    return r.kind == storecheck::Kind::Ours;
}
