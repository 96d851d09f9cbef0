#include "app/outputfile.h"

#include "app/datafolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace outputfile {

namespace {

constexpr int kMaxLinks = 40;
constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kPrivateFolder = 0700;

// Where a write to path would land: symbolic links followed (a dangling one
// too, as a write would create its target) and the folder made canonical.
QString Destination(const QString &path) {
    QString p = QFileInfo(path).absoluteFilePath();
    for (int i = 0; i < kMaxLinks && QFileInfo(p).isSymLink(); ++i)
        p = QFileInfo(p).symLinkTarget();
    const QFileInfo info(p);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

bool SameFile(const QString &a, const QString &b) {
    struct stat sa {
    }, sb{};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool IsStoreFile(const QString &path, const QString &dataFolder) {
    const QString target = Destination(path);
    const QString database = QDir(dataFolder).filePath(datafolder::kDatabaseFile);
    for (const char *suffix : {"", "-journal", "-wal", "-shm"}) {
        const QString file = database + suffix;
        if (Destination(file) == target || SameFile(file, path))
            return true;
    }
    return false;
}

QString StoreRefusal(const QString &path, const QString &dataFolder) {
    if (!dataFolder.isEmpty() && IsStoreFile(path, dataFolder))
        return QString::fromUtf8("Nie można zapisać pliku %1: to plik bazy danych programu.")
            .arg(path);
    return {};
}

bool Exists(const QString &path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

QString Refusal(const QString &path, const QString &dataFolder) {
    if (QString store = StoreRefusal(path, dataFolder); !store.isEmpty())
        return store;
    const QFileInfo target(Destination(path));
    if (target.exists() && !target.isFile())
        return QString::fromUtf8("Nie można zapisać pliku %1: to nie jest zwykły plik.").arg(path);
    return {};
}

QString FolderRefusal(const QString &folder, const QString &dataFolder) {
    if (QString store = StoreRefusal(folder, dataFolder); !store.isEmpty())
        return store;
    const QFileInfo target(Destination(folder));
    if (target.exists() && !target.isDir())
        return QString::fromUtf8("Nie można zapisywać plików w %1: to nie jest folder.")
            .arg(QDir::toNativeSeparators(folder));
    return {};
}

bool MakeFolder(const QString &folder, const QString &dataFolder, QString *error) {
    if (QString refusal = FolderRefusal(folder, dataFolder); !refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    // each missing part of the path is made private, not only the last
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QString made;
    for (const QString &part : absolute.split('/', Qt::SkipEmptyParts)) {
        made += "/" + part;
        if (!Exists(made) && ::mkdir(QFile::encodeName(made).constData(), kPrivateFolder) != 0 &&
            errno != EEXIST)
            break;
    }
    const QFileInfo info(folder);
    if (info.isDir() && info.isWritable())
        return true;
    if (error)
        *error = QString::fromUtf8("Nie można zapisywać plików w folderze ") +
                 QDir::toNativeSeparators(folder);
    return false;
}

QString WriteFailure(const QString &path, const QString &reason) {
    return QString::fromUtf8("Nie można zapisać pliku %1: %2").arg(path, reason);
}

TOutputFile::TOutputFile(const QString &path, const QString &dataFolder)
    : path_(path), dataFolder_(dataFolder), file_(path) {}

bool TOutputFile::Failed(const QString &reason) {
    error_ = WriteFailure(path_, reason);
    file_.cancelWriting();
    return false;
}

bool TOutputFile::Open() {
    if (error_ = Refusal(path_, dataFolder_); !error_.isEmpty())
        return false;
    const bool replaces = QFileInfo(Destination(path_)).isFile();
    if (!file_.open(QIODevice::WriteOnly))
        return Failed(file_.errorString());
    // the temporary file takes the system's default mode; a new file is private
    if (!replaces && ::fchmod(file_.handle(), kPrivateFile) != 0)
        return Failed(QString::fromLocal8Bit(std::strerror(errno)));
    return true;
}

bool TOutputFile::Commit() {
    // the writes' errors (a full disk) surface here; the old file then stays
    if (!file_.commit()) {
        error_ = WriteFailure(path_, file_.errorString());
        return false;
    }
    return true;
}

void TOutputFile::Cancel() {
    if (error_.isEmpty())
        error_ = WriteFailure(path_, file_.errorString());
    file_.cancelWriting();
}

bool WriteWhole(const QString &path, const QString &dataFolder, const QByteArray &bytes,
                QString *error) {
    TOutputFile file(path, dataFolder);
    // a short write makes the commit fail, leaving the old file
    if (file.Open()) {
        file.Device().write(bytes);
        if (file.Commit())
            return true;
    }
    *error = file.Error();
    return false;
}

} // namespace outputfile
