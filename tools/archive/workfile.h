#pragma once

#include "tools/archive/rawfile.h"

#include <QString>

namespace archive {

// Work files mark their run: "odtw" for a restore, "zab" for a backup.
constexpr const char *kRestoreMark = "odtw";
constexpr const char *kBackupMark = "zab";

// A work file of one run: a hidden name of its own in a folder
// (".Ulvo2007.db.1a2b3c4d.odtw"), open for writing and claimed by a lock for
// as long as the object lives, so that a sweep by another run leaves it
// alone. The file is removed with the object unless Keep() was called after
// it was renamed into its place.
class WorkFile {
  public:
    // Invalid when no file could be made in the folder.
    static WorkFile Create(const QString &folder, const QString &name, const char *mark);

    WorkFile() = default;
    WorkFile(WorkFile &&other) noexcept;
    WorkFile &operator=(WorkFile &&other) noexcept;
    ~WorkFile();

    bool IsValid() const { return !path_.isEmpty(); }
    const QString &Path() const { return path_; }
    RawFile &File() { return file_; }
    void Keep(); // it is no work file any more: nothing to remove

  private:
    void Discard();

    QString path_;
    RawFile file_;
    int lock_ = -1;
};

// Removes the work files of runs that ended without removing them (killed,
// or a machine that went down): those of the folder that no live run holds.
void SweepWorkFiles(const QString &folder);

// An exclusive lock on a folder, taken by the runs that write or read an
// archive in it, so that two backups never mix their files and a restore
// reads one whole archive.
class FolderLock {
  public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    // Waits up to the timeout; false when another run keeps the folder.
    bool Acquire(const QString &folder, int timeoutMs);

  private:
    int fd_ = -1;
};

// Flushes a folder's entries (new names, renames) to the disk.
bool SyncFolder(const QString &folder);

} // namespace archive
