#include "tools/archive/removable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace archive {

namespace {

QStorageInfo MountOf(const QByteArray &device) {
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.device() == device && volume.isValid())
            return volume;
    return QStorageInfo();
}

bool DiskFlaggedRemovable(const QByteArray &device, const QString &sysfsRoot) {
    const QString entry = QDir(sysfsRoot).filePath(QFileInfo(QFile::decodeName(device)).fileName());
    QDir disk(QFileInfo(entry).canonicalFilePath());
    if (disk.path().isEmpty() || !disk.exists())
        return false;
    if (disk.exists("partition"))
        disk.cdUp();
    QFile flag(disk.filePath("removable"));
    return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}

} // namespace

RemovableDrive::RemovableDrive(const QByteArray &device, const QString &root)
    : device_(device), name_(QDir::toNativeSeparators(root)) {}

QString RemovableDrive::Name() const {
    return name_;
}

QString RemovableDrive::Root() const {
    return MountOf(device_).rootPath();
}

DriveState RemovableDrive::State() const {
    const QStorageInfo volume = MountOf(device_);
    if (!volume.isValid() || !volume.isReady())
        return DriveState::NotReady;
    if (volume.isReadOnly() || !QFileInfo(volume.rootPath()).isWritable())
        return DriveState::Unusable;
    return DriveState::Ready;
}

qint64 RemovableDrive::FreeSpace() const {
    const QStorageInfo volume = MountOf(device_);
    return volume.isValid() ? volume.bytesAvailable() : 0;
}

bool IsRemovableVolume(const QByteArray &device, const QString &root, const QString &sysfsRoot) {
    if (root.startsWith("/media/") || root.startsWith("/run/media/"))
        return true;
    return device.startsWith("/dev/") && DiskFlaggedRemovable(device, sysfsRoot);
}

std::vector<std::unique_ptr<Drive>> RemovableDrives() {
    std::vector<std::unique_ptr<Drive>> drives;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && IsRemovableVolume(volume.device(), volume.rootPath()))
            drives.push_back(std::make_unique<RemovableDrive>(volume.device(), volume.rootPath()));
    return drives;
}

} // namespace archive
