#pragma once

#include "tools/archive/drive.h"

#include <memory>
#include <vector>

namespace archive {

// Removable media mounted on this machine (memory sticks, memory cards,
// floppy disks), in place of the drives A: and B:.
class RemovableDrive : public Drive {
  public:
    // The drive is the device; the disk in it is found by where that device
    // is mounted now, so a disk swapped for another is followed.
    RemovableDrive(const QByteArray &device, const QString &root);
    QString Name() const override;
    QString Root() const override;
    DriveState State() const override;
    qint64 FreeSpace() const override;

  private:
    QByteArray device_;
    QString name_;
};

// Whether a mounted device is removable: the kernel flags its disk as
// removable (read under sysfsRoot, normally /sys/class/block), or the desktop
// mounted it as removable media under /media or /run/media.
bool IsRemovableVolume(const QByteArray &device, const QString &root,
                       const QString &sysfsRoot = "/sys/class/block");

std::vector<std::unique_ptr<Drive>> RemovableDrives();

} // namespace archive
