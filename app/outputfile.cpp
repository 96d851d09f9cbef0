#include "app/outputfile.h"

#include "app/datafolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace outputfile {

namespace {

constexpr int kMaxLinks = 40;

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

} // namespace

QString Refusal(const QString &path, const QString &dataFolder) {
    if (!dataFolder.isEmpty() && IsStoreFile(path, dataFolder))
        return QString::fromUtf8("Nie można zapisać pliku %1: to plik bazy danych programu.")
            .arg(path);
    const QFileInfo target(Destination(path));
    if (target.exists() && !target.isFile())
        return QString::fromUtf8("Nie można zapisać pliku %1: to nie jest zwykły plik.").arg(path);
    return {};
}

QString WriteFailure(const QString &path, const QString &reason) {
    return QString::fromUtf8("Nie można zapisać pliku %1: %2").arg(path, reason);
}

} // namespace outputfile
