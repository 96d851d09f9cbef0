#include "tools/archive/folderarchive.h"

#include "tools/archive/archive.h"
#include "tools/archive/paths.h"
#include "tools/archive/rawfile.h"
#include "tools/archive/sums.h"
#include "tools/archive/workfile.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <sys/stat.h>

namespace archive {

namespace {

// The new archive file is private, unless its owner gave the one it replaces
// a wider mode.
bool Rename(const QString &from, const QString &to) {
    struct stat old {};
    if (::stat(QFile::encodeName(to).constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::chmod(QFile::encodeName(from).constData(), old.st_mode & 07777);
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool ReadIndexFile(const QString &path, std::vector<Entry> *entries, QString *reason) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return false;
    }
    return DecodeIndex(file.readAll(), entries, reason);
}

// The size and CRC-32C of every entry but the checksum entry, and the
// checksum entry's text.
bool ReadEntries(const RawFile &volume, const std::vector<Entry> &entries, std::vector<Sum> *read,
                 QByteArray *sumsText, QString *reason) {
    qint64 at = 0;
    for (const Entry &e : entries) {
        if (e.name == SumsEntryName()) {
            if (e.size > kMaxSumsSize || !sumsText->isNull()) {
                *reason = QString::fromUtf8("wadliwy wpis sum kontrolnych");
                return false;
            }
            sumsText->resize(e.size);
            if (volume.ReadAt(at, sumsText->data(), e.size) != e.size)
                break;
        } else {
            quint32 crc = 0;
            if (CopyWithCrc(volume, at, e.size, nullptr, &crc) != e.size)
                break;
            read->push_back({e.name, e.size, crc});
        }
        at += e.size;
    }
    if (at != TotalSize(entries)) {
        *reason = QString::fromUtf8("nie można odczytać danych archiwum");
        return false;
    }
    return true;
}

} // namespace

QString PendingName(const QString &name) {
    return "." + name + ".nowy";
}

bool CommitFolderArchive(const QString &folder, QString *failed) {
    const QString index = PathIn(folder, IndexName()), volume = PathIn(folder, VolumeName(1));
    const QString pendingIndex = PathIn(folder, PendingName(IndexName()));
    if (!Rename(PathIn(folder, PendingName(VolumeName(1))), volume)) {
        QFile::remove(pendingIndex);
        QFile::remove(PathIn(folder, PendingName(VolumeName(1))));
        *failed = volume;
        return false;
    }
    // from here on the pending index completes the archive, now or at the next run
    if (!Rename(pendingIndex, index)) {
        *failed = index;
        return false;
    }
    if (!SyncFolder(folder)) {
        *failed = index;
        return false;
    }
    return true;
}

void FinishInterruptedCommit(const QString &folder) {
    const QString pendingIndex = PathIn(folder, PendingName(IndexName()));
    const QString pendingVolume = PathIn(folder, PendingName(VolumeName(1)));
    if (QFileInfo::exists(pendingIndex)) { // complete: the volume came first
        if (QFileInfo::exists(pendingVolume))
            Rename(pendingVolume, PathIn(folder, VolumeName(1)));
        Rename(pendingIndex, PathIn(folder, IndexName()));
    } else {
        QFile::remove(pendingVolume);
    }
    SyncFolder(folder);
}

bool CheckFolderArchive(const QString &indexPath, const QString &volumePath, QString *reason) {
    std::vector<Entry> entries;
    if (!ReadIndexFile(indexPath, &entries, reason))
        return false;
    const RawFile volume = RawFile::OpenRead(volumePath);
    if (!volume.IsOpen() || volume.Size() != TotalSize(entries)) {
        *reason = QString::fromUtf8("wolumen nie ma rozmiaru zapisanego w indeksie");
        return false;
    }
    std::vector<Sum> read, recorded;
    QByteArray sumsText;
    if (!ReadEntries(volume, entries, &read, &sumsText, reason))
        return false;
    if (sumsText.isNull() || !DecodeSums(sumsText, &recorded)) {
        *reason = QString::fromUtf8("brak sum kontrolnych");
        return false;
    }
    *reason = CompareSums(read, recorded);
    return reason->isEmpty();
}

} // namespace archive
