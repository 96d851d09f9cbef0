#pragma once

#include "tools/archive/drive.h"
#include "tools/archive/jobreport.h"

#include <QStringList>

// The backup tool's work: the listed files of the data folder into an
// archive, in a folder or on a series of disks.
namespace backup {

// The folder as the user typed it; it must be given and exist.
archive::JobResult ToFolder(const QString &dataFolder, const QStringList &files,
                            const QString &folder, archive::JobReport &report);

// The first disk gets the index and volume 001, every further disk one
// volume, each filled up to its free space.
archive::JobResult ToDisks(const QString &dataFolder, const QStringList &files,
                           const archive::Drive &drive, archive::JobReport &report);

} // namespace backup
