#include "tools/backup/backup.h"

#include "app/outputfile.h"
#include "tools/archive/archive.h"
#include "tools/archive/folderarchive.h"
#include "tools/archive/paths.h"
#include "tools/archive/rawfile.h"
#include "tools/archive/storelock.h"
#include "tools/archive/toolmessages.h"
#include "tools/backup/workfiles.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace backup {

using archive::Drive;
using archive::JobReport;
using archive::JobResult;
using archive::PathIn;
using archive::RawFile;
using archive::Shown;

namespace {

constexpr qint64 kDiskChunk = 64 << 10;

const archive::ReadinessQuestions &Questions() {
    static const archive::ReadinessQuestions questions{
        QString::fromUtf8("Brak gotowości stacji: %1 - powtórzyć?"),
        QString::fromUtf8("Brak możliwości uaktywnienia stacji: %1 - powtórzyć?")};
    return questions;
}

JobResult Fail(const QString &text, const QString &path) {
    ShowInformation(text + Shown(path));
    return JobResult::Failed;
}

JobResult Succeed() {
    ShowInformation(QString::fromUtf8("Archiwizacja danych zakończyła się pomyślnie"));
    return JobResult::Done;
}

// Reads a file written to a disk back and compares it with what was meant.
bool SameBytes(const QString &path, const RawFile &source, qint64 at, qint64 length) {
    const RawFile written = RawFile::OpenRead(path);
    if (!written.IsOpen() || written.Size() != length)
        return false;
    quint32 meant = 0, read = 0;
    return archive::CopyWithCrc(source, at, length, nullptr, &meant) == length &&
           archive::CopyWithCrc(written, 0, length, nullptr, &read) == length && meant == read;
}

JobResult CopyIndexToDisk(const QString &workIndex, const QString &target) {
    RawFile source = RawFile::OpenRead(workIndex);
    if (!source.IsOpen())
        return Fail(QString::fromUtf8("Błąd otwarcia pliku: "), workIndex);
    RawFile disk = RawFile::Create(target);
    if (!disk.IsOpen())
        return Fail(QString::fromUtf8("Nie można utworzyć pliku: "), target);
    const qint64 size = source.Size();
    if (disk.AppendFrom(source, 0, size) != size || !disk.Sync() || !disk.Close() ||
        !SameBytes(target, source, 0, size))
        return Fail(QString::fromUtf8("Błąd zapisu do pliku: "), target);
    return JobResult::Done;
}

JobResult FirstDisk(const Drive &drive, const QString &workIndex) {
    const qint64 indexSize = QFileInfo(workIndex).size();
    for (;;) {
        ShowInformation(QString::fromUtf8("Włóż dyskietkę do stacji dysków ") + drive.Name() + ":");
        if (!archive::WaitUntilReady(drive, Questions()))
            return JobResult::GaveUp;
        if (drive.FreeSpace() >= indexSize)
            break;
        ShowError(QString::fromUtf8("Brak miejsca na dyskietce."));
    }
    return CopyIndexToDisk(workIndex, PathIn(drive.Root(), archive::IndexName()));
}

JobResult NextDisk(const Drive &drive) {
    for (;;) {
        ShowInformation(QString::fromUtf8("Włóż dyskietkę do stacji dysków ") + drive.Name());
        if (!archive::WaitUntilReady(drive, Questions()))
            return JobResult::GaveUp;
        if (drive.FreeSpace() > 0)
            return JobResult::Done;
        ShowError(QString::fromUtf8("Brak miejsca na dyskietce."));
    }
}

// Fills one disk from the stream: up to its free space, or less when the
// file system takes its own share (a write that finds the disk full).
JobResult WriteVolume(const Drive &drive, int k, const RawFile &stream, qint64 &copied,
                      JobReport &report) {
    const QString path = PathIn(drive.Root(), archive::VolumeName(k));
    RawFile volume = RawFile::Create(path);
    if (!volume.IsOpen())
        return Fail(QString::fromUtf8("Nie można utworzyć pliku: "), path);
    report.Status(QString::fromUtf8("Kopiowanie pliku: ") + Shown(path));
    const qint64 total = stream.Size(), start = copied;
    for (qint64 free = drive.FreeSpace(); copied < total && free > 0;) {
        const qint64 chunk = std::min({kDiskChunk, free, total - copied});
        const qint64 written = volume.AppendFrom(stream, copied, chunk);
        copied += written;
        free -= written;
        report.Progress(copied, total);
        if (written < chunk && volume.LastError() == ENOSPC)
            break;
        if (written < chunk)
            return Fail(QString::fromUtf8("Błąd zapisu do pliku: "), path);
    }
    if (!volume.Sync() || volume.Size() != copied - start || !volume.Close() ||
        !SameBytes(path, stream, start, copied - start) || !archive::SyncFolder(drive.Root()))
        return Fail(QString::fromUtf8("Błąd zapisu do pliku: "), path);
    return JobResult::Done;
}

JobResult WriteVolumes(const Drive &drive, const QString &workData, JobReport &report) {
    RawFile stream = RawFile::OpenRead(workData);
    if (!stream.IsOpen())
        return Fail(QString::fromUtf8("Błąd otwarcia pliku: "), workData);
    qint64 copied = 0;
    for (int k = 1;; ++k) {
        if (k > 1) {
            const JobResult next = NextDisk(drive);
            if (next != JobResult::Done)
                return next;
        }
        if (WriteVolume(drive, k, stream, copied, report) != JobResult::Done)
            return JobResult::Failed;
        if (copied >= stream.Size())
            return JobResult::Done;
    }
}

// The new archive under its pending names, read back and checked; the
// volume first, so that a complete pending index means a complete archive.
JobResult PlaceNewArchive(Work &work, const QString &folder, JobReport &report) {
    const QString index = PathIn(folder, archive::PendingName(archive::IndexName()));
    const QString volume = PathIn(folder, archive::PendingName(archive::VolumeName(1)));
    report.Status(QString::fromUtf8("Kopiowanie pliku: ") +
                  Shown(PathIn(folder, archive::VolumeName(1))));
    if (MoveWorkFile(work.data, volume, report) != JobResult::Done)
        return JobResult::Failed;
    QString reason;
    if (!archive::CheckFolderArchive(work.index.Path(), volume, &reason)) {
        QFile::remove(volume);
        return Fail(
            QString::fromUtf8("Archiwum nie przeszło kontroli po zapisie (%1): ").arg(reason),
            PathIn(folder, archive::VolumeName(1)));
    }
    if (MoveWorkFile(work.index, index, report) != JobResult::Done) {
        QFile::remove(volume);
        return JobResult::Failed;
    }
    if (!archive::SyncFolder(folder)) {
        QFile::remove(index);
        QFile::remove(volume);
        return Fail(QString::fromUtf8("Błąd zapisu do pliku: "),
                    PathIn(folder, archive::IndexName()));
    }
    return JobResult::Done;
}

} // namespace

JobResult ToFolder(const QString &dataFolder, const QStringList &files, const QString &folder,
                   JobReport &report) {
    if (folder.isEmpty()) {
        ShowInformation(QString::fromUtf8("Folder docelowy musi być podany."));
        return JobResult::Failed;
    }
    if (!QFileInfo(folder).isDir()) {
        ShowInformation(QString::fromUtf8("Podana ścieżka nie istnieje."));
        return JobResult::Failed;
    }
    if (const QString refusal = outputfile::FolderRefusal(folder, dataFolder); !refusal.isEmpty()) {
        ShowInformation(refusal);
        return JobResult::Failed;
    }
    archive::SweepWorkFiles(dataFolder);
    Work work;
    if (BuildWorkFiles(dataFolder, files, report, &work) != JobResult::Done)
        return JobResult::Failed;
    archive::FolderLock lock;
    if (!lock.Acquire(folder, archive::kBusyTimeoutMs))
        return Fail(QString::fromUtf8("Folder jest zajęty przez inną archiwizację: "), folder);
    archive::FinishInterruptedCommit(folder);
    archive::SweepWorkFiles(folder);
    if (PlaceNewArchive(work, folder, report) != JobResult::Done)
        return JobResult::Failed;
    QString failed;
    if (!archive::CommitFolderArchive(folder, &failed))
        return Fail(QString::fromUtf8("Nie można utworzyć pliku: "), failed);
    return Succeed();
}

JobResult ToDisks(const QString &dataFolder, const QStringList &files, const Drive &drive,
                  JobReport &report) {
    archive::SweepWorkFiles(dataFolder);
    Work work;
    if (BuildWorkFiles(dataFolder, files, report, &work) != JobResult::Done)
        return JobResult::Failed;
    const JobResult first = FirstDisk(drive, work.index.Path());
    if (first != JobResult::Done)
        return first;
    const JobResult volumes = WriteVolumes(drive, work.data.Path(), report);
    if (volumes != JobResult::Done)
        return volumes;
    return Succeed();
}

} // namespace backup
