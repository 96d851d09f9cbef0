#include "tools/backup/workfiles.h"

#include "app/datafolder.h"
#include "app/storecheck.h"
#include "tools/archive/archive.h"
#include "tools/archive/paths.h"
#include "tools/archive/storelock.h"
#include "tools/archive/sums.h"
#include "tools/archive/toolmessages.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace backup {

using archive::JobResult;
using archive::PathIn;
using archive::RawFile;
using archive::Shown;
using archive::WorkFile;

namespace {

constexpr qint64 kCopyChunk = 16 << 20;

JobResult Fail(const QString &text, const QString &path) {
    ShowInformation(text + Shown(path));
    return JobResult::Failed;
}

// A backup of something that is not our store would wipe a good store when
// restored: the store's database must be recognised before it is taken.
JobResult CheckStore(const QString &path) {
    if (QFileInfo(path).fileName() != datafolder::kDatabaseFile)
        return JobResult::Done;
    storecheck::RecoverInterruptedPost(path);
    const storecheck::Result store = storecheck::Examine(path);
    if (store.ok())
        return JobResult::Done;
    return Fail(
        QString::fromUtf8("Nie zabezpieczono danych (%1): ").arg(storecheck::Describe(store)),
        path);
}

JobResult AppendRecord(Work &work, const QString &name, qint64 size) {
    if (!work.index.File().Write(archive::EncodeRecord({name, size})))
        return Fail(QString::fromUtf8("Błąd zapisu do pliku: "), work.index.Path());
    return JobResult::Done;
}

// The copy stays in the kernel; the checksum is read from the source apart
// from it, so that reading the archive back checks the copy. Each piece is
// sent on to the disk while the next is copied.
bool AppendData(const RawFile &source, qint64 size, RawFile &data, quint32 *crc) {
    for (qint64 at = 0; at < size;) {
        const qint64 chunk = std::min(kCopyChunk, size - at);
        if (data.AppendFrom(source, at, chunk) != chunk ||
            archive::CopyWithCrc(source, at, chunk, nullptr, crc) != chunk)
            return false;
        data.StartWriteback();
        at += chunk;
    }
    return true;
}

JobResult AppendFile(const QString &path, Work &work, std::vector<archive::Sum> &sums) {
    if (CheckStore(path) != JobResult::Done)
        return JobResult::Failed;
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
    const QString name = QFileInfo(path).fileName();
    if (AppendRecord(work, name, size) != JobResult::Done)
        return JobResult::Failed;
    quint32 crc = 0;
    if (!AppendData(source, size, work.data.File(), &crc))
        return Fail(QString::fromUtf8("Błąd zapisu do pliku: "), work.data.Path());
    lock.Release();
    // the checksum entry names the file as the index gives it back
    std::vector<archive::Entry> recorded;
    archive::DecodeIndex(archive::EncodeRecord({name, size}), &recorded, &reason);
    sums.push_back({recorded.empty() ? name : recorded.front().name, size, crc});
    return JobResult::Done;
}

JobResult AppendSums(Work &work, const std::vector<archive::Sum> &sums) {
    const QByteArray text = archive::EncodeSums(sums);
    if (AppendRecord(work, archive::SumsEntryName(), text.size()) != JobResult::Done)
        return JobResult::Failed;
    if (!work.data.File().Write(text))
        return Fail(QString::fromUtf8("Błąd zapisu do pliku: "), work.data.Path());
    return JobResult::Done;
}

JobResult Flush(WorkFile &file) {
    if (!file.File().Sync() || !file.File().Close())
        return Fail(QString::fromUtf8("Błąd zapisu do pliku: "), file.Path());
    return JobResult::Done;
}

JobResult CopyWorkFile(WorkFile &work, const QString &targetPath, archive::JobReport &report) {
    const QFileInfo target(targetPath);
    WorkFile copy = WorkFile::Create(target.path(), target.fileName(), archive::kBackupMark);
    if (!copy.IsValid())
        return Fail(QString::fromUtf8("Nie można utworzyć pliku: "), targetPath);
    RawFile source = RawFile::OpenRead(work.Path());
    if (!source.IsOpen())
        return Fail(QString::fromUtf8("Błąd otwarcia pliku: "), work.Path());
    const qint64 size = source.Size();
    for (qint64 done = 0; done < size;) {
        const qint64 chunk = std::min(kCopyChunk, size - done);
        if (copy.File().AppendFrom(source, done, chunk) != chunk)
            return Fail(QString::fromUtf8("Błąd zapisu do pliku: "), targetPath);
        done += chunk;
        report.Progress(done, size);
    }
    if (Flush(copy) != JobResult::Done)
        return JobResult::Failed;
    if (std::rename(QFile::encodeName(copy.Path()).constData(),
                    QFile::encodeName(targetPath).constData()) != 0)
        return Fail(QString::fromUtf8("Nie można utworzyć pliku: "), targetPath);
    copy.Keep();
    return JobResult::Done;
}

} // namespace

JobResult BuildWorkFiles(const QString &dataFolder, const QStringList &files,
                         archive::JobReport &report, Work *work) {
    for (const QString &name : files)
        if (!QFileInfo(PathIn(dataFolder, name)).isFile())
            return Fail(QString::fromUtf8("Brak pliku: "), PathIn(dataFolder, name));
    work->index = WorkFile::Create(dataFolder, archive::WorkIndexName(), archive::kBackupMark);
    if (!work->index.IsValid())
        return Fail(QString::fromUtf8("Błąd otwarcia pliku: "),
                    PathIn(dataFolder, archive::WorkIndexName()));
    work->data = WorkFile::Create(dataFolder, archive::WorkDataName(), archive::kBackupMark);
    if (!work->data.IsValid())
        return Fail(QString::fromUtf8("Błąd otwarcia pliku: "),
                    PathIn(dataFolder, archive::WorkDataName()));
    std::vector<archive::Sum> sums;
    for (const QString &name : files) {
        report.Status(QString::fromUtf8("Dołączanie pliku: ") + Shown(PathIn(dataFolder, name)));
        if (AppendFile(PathIn(dataFolder, name), *work, sums) != JobResult::Done)
            return JobResult::Failed;
    }
    if (AppendSums(*work, sums) != JobResult::Done || Flush(work->index) != JobResult::Done ||
        Flush(work->data) != JobResult::Done)
        return JobResult::Failed;
    return JobResult::Done;
}

JobResult MoveWorkFile(WorkFile &work, const QString &targetPath, archive::JobReport &report) {
    const qint64 size = QFileInfo(work.Path()).size();
    report.Progress(0, size);
    if (std::rename(QFile::encodeName(work.Path()).constData(),
                    QFile::encodeName(targetPath).constData()) == 0) {
        work.Keep();
        report.Progress(size, size);
        return JobResult::Done;
    }
    if (errno != EXDEV)
        return Fail(QString::fromUtf8("Nie można utworzyć pliku: "), targetPath);
    return CopyWorkFile(work, targetPath, report);
}

} // namespace backup
