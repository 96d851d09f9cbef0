#pragma once

#include <QString>

namespace archive {

enum class DriveState {
    Ready,
    NotReady, // no medium: the drive is empty or the medium is not mounted
    Unusable, // a medium that cannot be written (read-only, not a folder)
};

// A drive for removable disks: the backup tool fills one disk after another,
// the restore tool reads them back in the same order.
class Drive {
  public:
    virtual ~Drive() = default;
    virtual QString Name() const = 0; // how the prompts call the drive
    virtual QString Root() const = 0; // the folder of the disk now in the drive
    virtual DriveState State() const = 0;
    virtual qint64 FreeSpace() const = 0; // bytes that can still be written
};

// A folder that behaves as a disk of the given capacity: its free space is
// the capacity less the files in it. It is ready while the folder exists.
class FolderDisk : public Drive {
  public:
    FolderDisk(const QString &folder, qint64 capacity);
    QString Name() const override;
    QString Root() const override { return folder_; }
    DriveState State() const override;
    qint64 FreeSpace() const override;

  private:
    QString folder_;
    qint64 capacity_;
};

// The questions asked while a drive is not ready; %1 is the drive's name.
struct ReadinessQuestions {
    QString notReady;
    QString unusable;
};
// Asks until the drive is ready (true) or the user answers No (false).
bool WaitUntilReady(const Drive &drive, const ReadinessQuestions &questions);

} // namespace archive
