#include "tools/backup/workfiles.h"

#include "tools/archive/archive.h"
#include "tools/archive/paths.h"
#include "tools/archive/rawfile.h"
#include "tools/archive/storelock.h"
#include "tools/archive/toolmessages.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

namespace backup {

using archive::JobResult;
using archive::PathIn;
using archive::RawFile;
using archive::Shown;

namespace {

constexpr qint64 kCopyChunk = 8 << 20;

JobResult Fail(const QString &text, const QString &path) {
    ShowInformation(text + Shown(path));
    return JobResult::Failed;
}

struct WorkFiles {
    QString indexPath;
    QString dataPath;
    RawFile index;
    RawFile data;
};

JobResult AppendFile(const QString &path, WorkFiles &work) {
    // The descriptor is opened before the lock is taken and closed after it
    // is released (see StoreReadLock).
    RawFile source = RawFile::OpenRead(path);
    if (!source.IsOpen())
        return Fail(QString::fromUtf8("Błąd otwarcia pliku: "), path);
    archive::StoreReadLock lock;
    QString reason;
    if (archive::IsSqliteDatabase(path) && !lock.Acquire(path, &reason))
        return Fail(QString::fromUtf8("Nie można odczytać bazy danych (%1): ").arg(reason), path);
    const qint64 size = source.Size();
    if (size < 0)
        return Fail(QString::fromUtf8("Błąd otwarcia pliku: "), path);
    if (size > archive::kMaxFileSize)
        return Fail(QString::fromUtf8("Plik jest za duży do archiwizacji: "), path);
    const QByteArray record = archive::EncodeRecord({QFileInfo(path).fileName(), size});
    if (!work.index.Write(record))
        return Fail(QString::fromUtf8("Błąd zapisu do pliku: "), work.indexPath);
    if (work.data.AppendFrom(source, 0, size) != size)
        return Fail(QString::fromUtf8("Błąd zapisu do pliku: "), work.dataPath);
    lock.Release();
    return JobResult::Done;
}

JobResult CopyWorkFile(const QString &workPath, const QString &targetPath,
                       archive::JobReport &report) {
    RawFile source = RawFile::OpenRead(workPath);
    if (!source.IsOpen())
        return Fail(QString::fromUtf8("Błąd otwarcia pliku: "), workPath);
    RawFile target = RawFile::Create(targetPath);
    if (!target.IsOpen())
        return Fail(QString::fromUtf8("Nie można utworzyć pliku: "), targetPath);
    const qint64 size = source.Size();
    for (qint64 done = 0; done < size;) {
        const qint64 chunk = std::min(kCopyChunk, size - done);
        if (target.AppendFrom(source, done, chunk) != chunk)
            return Fail(QString::fromUtf8("Błąd zapisu do pliku: "), targetPath);
        done += chunk;
        report.Progress(done, size);
    }
    if (!target.Close())
        return Fail(QString::fromUtf8("Błąd zapisu do pliku: "), targetPath);
    QFile::remove(workPath);
    return JobResult::Done;
}

} // namespace

JobResult BuildWorkFiles(const QString &dataFolder, const QStringList &files,
                         archive::JobReport &report) {
    for (const QString &name : files)
        if (!QFileInfo(PathIn(dataFolder, name)).isFile())
            return Fail(QString::fromUtf8("Brak pliku: "), PathIn(dataFolder, name));
    WorkFiles work;
    work.indexPath = PathIn(dataFolder, archive::WorkIndexName());
    work.dataPath = PathIn(dataFolder, archive::WorkDataName());
    work.index = RawFile::Create(work.indexPath);
    if (!work.index.IsOpen())
        return Fail(QString::fromUtf8("Błąd otwarcia pliku: "), work.indexPath);
    work.data = RawFile::Create(work.dataPath);
    if (!work.data.IsOpen())
        return Fail(QString::fromUtf8("Błąd otwarcia pliku: "), work.dataPath);
    for (const QString &name : files) {
        report.Status(QString::fromUtf8("Dołączanie pliku: ") + Shown(PathIn(dataFolder, name)));
        if (AppendFile(PathIn(dataFolder, name), work) != JobResult::Done)
            return JobResult::Failed;
    }
    if (!work.index.Close())
        return Fail(QString::fromUtf8("Błąd zapisu do pliku: "), work.indexPath);
    if (!work.data.Close())
        return Fail(QString::fromUtf8("Błąd zapisu do pliku: "), work.dataPath);
    return JobResult::Done;
}

JobResult MoveWorkFile(const QString &workPath, const QString &targetPath,
                       archive::JobReport &report) {
    const qint64 size = QFileInfo(workPath).size();
    report.Progress(0, size);
    if (std::rename(QFile::encodeName(workPath).constData(),
                    QFile::encodeName(targetPath).constData()) == 0) {
        report.Progress(size, size);
        return JobResult::Done;
    }
    if (errno != EXDEV)
        return Fail(QString::fromUtf8("Nie można utworzyć pliku: "), targetPath);
    return CopyWorkFile(workPath, targetPath, report);
}

} // namespace backup
