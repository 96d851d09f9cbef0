#include "tools/backup/backup.h"

#include "tools/archive/archive.h"
#include "tools/archive/paths.h"
#include "tools/archive/rawfile.h"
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

JobResult CopyIndexToDisk(const QString &workIndex, const QString &target) {
    RawFile source = RawFile::OpenRead(workIndex);
    if (!source.IsOpen())
        return Fail(QString::fromUtf8("Błąd otwarcia pliku: "), workIndex);
    RawFile disk = RawFile::Create(target);
    if (!disk.IsOpen())
        return Fail(QString::fromUtf8("Nie można utworzyć pliku: "), target);
    const qint64 size = source.Size();
    if (disk.AppendFrom(source, 0, size) != size || !disk.Sync() || !disk.Close())
        return Fail(QString::fromUtf8("Błąd zapisu do pliku: "), target);
    QFile::remove(workIndex);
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
    if (!volume.Sync() || volume.Size() != copied - start || !volume.Close())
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
    if (BuildWorkFiles(dataFolder, files, report) != JobResult::Done)
        return JobResult::Failed;
    if (MoveWorkFile(PathIn(dataFolder, archive::WorkIndexName()),
                     PathIn(folder, archive::IndexName()), report) != JobResult::Done)
        return JobResult::Failed;
    const QString volume = PathIn(folder, archive::VolumeName(1));
    report.Status(QString::fromUtf8("Kopiowanie pliku: ") + Shown(volume));
    if (MoveWorkFile(PathIn(dataFolder, archive::WorkDataName()), volume, report) !=
        JobResult::Done)
        return JobResult::Failed;
    return Succeed();
}

JobResult ToDisks(const QString &dataFolder, const QStringList &files, const Drive &drive,
                  JobReport &report) {
    if (BuildWorkFiles(dataFolder, files, report) != JobResult::Done)
        return JobResult::Failed;
    const JobResult first = FirstDisk(drive, PathIn(dataFolder, archive::WorkIndexName()));
    if (first != JobResult::Done)
        return first;
    const QString workData = PathIn(dataFolder, archive::WorkDataName());
    const JobResult volumes = WriteVolumes(drive, workData, report);
    if (volumes != JobResult::Done)
        return volumes;
    QFile::remove(workData);
    return Succeed();
}

} // namespace backup
