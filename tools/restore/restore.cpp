#include "tools/restore/restore.h"

#include "app/datafolder.h"
#include "tools/archive/archive.h"
#include "tools/archive/folderarchive.h"
#include "tools/archive/paths.h"
#include "tools/archive/storelock.h"
#include "tools/archive/toolmessages.h"
#include "tools/archive/workfile.h"
#include "tools/restore/extractor.h"

#include <QFile>
#include <QFileInfo>

namespace restore {

using archive::JobReport;
using archive::JobResult;
using archive::PathIn;
using archive::RawFile;
using archive::Shown;

namespace {

const archive::ReadinessQuestions &Questions() {
    static const archive::ReadinessQuestions questions{
        QString::fromUtf8("Brak gotowości stacji: %1 powtórzyć?"),
        QString::fromUtf8("Brak możliwości uaktywnienia stacji: %1 - powtórzyć?")};
    return questions;
}

bool Fail(const QString &text, const QString &path) {
    ShowInformation(text + Shown(path));
    return false;
}

bool DataFolderExists(const QString &dataFolder) {
    return QFileInfo(dataFolder).isDir() ||
           Fail(QString::fromUtf8("Folder danych nie istnieje: "), dataFolder);
}

bool ReadIndex(const QString &path, std::vector<archive::Entry> *entries) {
    if (!QFileInfo(path).isFile())
        return Fail(QString::fromUtf8("Brak pliku: "), path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(QString::fromUtf8("Błąd otwarcia pliku: "), path);
    QString reason;
    if (!archive::DecodeIndex(file.readAll(), entries, &reason))
        return Fail(QString::fromUtf8("Uszkodzony indeks archiwum (%1): ").arg(reason), path);
    return true;
}

bool FeedVolume(Extractor &extractor, const QString &path, JobReport &report) {
    if (!QFileInfo(path).isFile())
        return Fail(QString::fromUtf8("Brak pliku: "), path);
    const RawFile volume = RawFile::OpenRead(path);
    if (!volume.IsOpen())
        return Fail(QString::fromUtf8("Błąd otwarcia pliku: "), path);
    report.Status(QString::fromUtf8("Kopiowanie pliku: ") + Shown(path));
    return extractor.Feed(volume);
}

JobResult Finish(Extractor &extractor, JobReport &report) {
    if (!extractor.Finish())
        return JobResult::Failed;
    report.Status(QString());
    ShowInformation(QString::fromUtf8("Odtworzenie danych zakończyło się pomyślnie."));
    return JobResult::Done;
}

bool InsertDisk(const archive::Drive &drive, int k) {
    ShowInformation(QString::fromUtf8("Włóż dyskietkę nr %1 do stacji dyskietek.").arg(k));
    return archive::WaitUntilReady(drive, Questions());
}

} // namespace

JobResult FromFolder(const QString &dataFolder, const QString &folder, JobReport &report,
                     Unverified unverified) {
    if (folder.isEmpty()) {
        ShowInformation(QString::fromUtf8("Folder źródłowy musi być podany."));
        return JobResult::Failed;
    }
    if (!QFileInfo(folder).isDir()) {
        ShowInformation(QString::fromUtf8("Podana ścieżka nie istnieje."));
        return JobResult::Failed;
    }
    if (!DataFolderExists(dataFolder))
        return JobResult::Failed;
    archive::SweepWorkFiles(dataFolder);
    archive::FolderLock lock; // no backup writes the archive while it is read
    if (!lock.Acquire(folder, archive::kBusyTimeoutMs)) {
        Fail(QString::fromUtf8("Folder jest zajęty przez archiwizację: "), folder);
        return JobResult::Failed;
    }
    archive::FinishInterruptedCommit(folder);
    std::vector<archive::Entry> entries;
    if (!ReadIndex(PathIn(folder, archive::IndexName()), &entries))
        return JobResult::Failed;
    Extractor extractor(dataFolder, std::move(entries), datafolder::StoreFiles(), unverified,
                        report);
    // A folder archive is the single volume 001; when it holds fewer bytes
    // than the index announces, Finish says which file is incomplete.
    if (extractor.Remaining() > 0 &&
        !FeedVolume(extractor, PathIn(folder, archive::VolumeName(1)), report))
        return JobResult::Failed;
    return Finish(extractor, report);
}

JobResult FromDisks(const QString &dataFolder, const archive::Drive &drive, JobReport &report,
                    Unverified unverified) {
    if (!DataFolderExists(dataFolder))
        return JobResult::Failed;
    archive::SweepWorkFiles(dataFolder);
    if (!InsertDisk(drive, 1))
        return JobResult::GaveUp;
    std::vector<archive::Entry> entries;
    if (!ReadIndex(PathIn(drive.Root(), archive::IndexName()), &entries))
        return JobResult::Failed;
    Extractor extractor(dataFolder, std::move(entries), datafolder::StoreFiles(), unverified,
                        report);
    for (int k = 1; extractor.Remaining() > 0; ++k) {
        if (k > 1 && !InsertDisk(drive, k))
            return JobResult::GaveUp;
        if (!FeedVolume(extractor, PathIn(drive.Root(), archive::VolumeName(k)), report))
            return JobResult::Failed;
    }
    return Finish(extractor, report);
}

} // namespace restore
