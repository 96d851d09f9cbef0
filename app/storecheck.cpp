#include "app/storecheck.h"

#include "app/schema.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>
#include <sqlite3.h>

namespace storecheck {

namespace {

constexpr int kHeaderSize = 100;
constexpr char kMagic[] = "SQLite format 3"; // with its terminating zero byte

quint32 BigEndian(const QByteArray &header, int offset) {
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | quint8(header[offset + i]);
    return value;
}

// The names of the tables, read through an immutable read-only connection:
// the engine takes no lock, looks for no journal and creates no file.
bool ReadTableNames(const QString &path, QSet<QString> *names) {
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded() + "?immutable=1";
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                              nullptr) == SQLITE_OK;
    sqlite3_stmt *stmt = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table'", -1,
                                  &stmt, nullptr) == SQLITE_OK;
    int rc = SQLITE_DONE;
    while (ok && (rc = sqlite3_step(stmt)) == SQLITE_ROW)
        names->insert(
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)))
                .toLower());
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return ok && rc == SQLITE_DONE;
}

bool HasEveryTable(const QString &path) {
    QSet<QString> names;
    if (!ReadTableNames(path, &names))
        return false;
    for (const schema::Table &t : schema::Tables())
        if (!names.contains(QString::fromLatin1(t.name).toLower()))
            return false;
    return true;
}

Verdict Foreign(const QString &path) {
    return {Kind::Foreign, 0, false,
            QString::fromUtf8("Plik nie jest bazą danych programu: ") + path};
}

Verdict Versioned(const QString &path, int version, bool legacy) {
    if (version > schema::kVersion)
        return {Kind::Newer, version, legacy,
                QString::fromUtf8("Baza danych ") + path +
                    QString::fromUtf8(" pochodzi z nowszej wersji programu (wersja schematu %1).")
                        .arg(version)};
    return {Kind::Ours, version, legacy, {}};
}

} // namespace

Verdict Inspect(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {Kind::Missing, 0, false, QString::fromUtf8("Brak bazy danych: ") + path};
    if (!info.isFile())
        return Foreign(path);
    if (info.size() == 0)
        return {Kind::Empty, 0, false,
                QString::fromUtf8("Plik bazy danych jest pusty (0 bajtów): ") + path +
                    QString::fromUtf8(". Odtwórz dane z kopii zapasowej albo usuń ten plik, "
                                      "aby założyć nową bazę.")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Kind::Foreign, 0, false,
                QString::fromUtf8("Nie można odczytać pliku bazy danych: ") + path};
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() < kHeaderSize || !header.startsWith(QByteArray(kMagic, sizeof kMagic)))
        return Foreign(path);
    const int version = int(BigEndian(header, 60));
    const quint32 applicationId = BigEndian(header, 68);
    if (applicationId == quint32(schema::kApplicationId))
        return Versioned(path, version, false);
    // an older store of ours: no application id, a schema version, rollback
    // journal (header bytes 18 and 19 are 2 in WAL mode) and every table
    const bool walMode = header[18] == 2 || header[19] == 2;
    if (applicationId != 0 || version < 1 || walMode || !HasEveryTable(path))
        return Foreign(path);
    return Versioned(path, version, true);
}

} // namespace storecheck

bool IsOurStore(const QString &path, QString *why) {
    const storecheck::Verdict v = storecheck::Inspect(path);
    if (why)
        *why = v.why;
    return v.kind == storecheck::Kind::Ours;
}
