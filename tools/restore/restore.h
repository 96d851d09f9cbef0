#pragma once

#include "tools/archive/drive.h"
#include "tools/archive/jobreport.h"

#include <QString>

// The restore tool's work: an archive of the backup tool back into the data
// folder, replacing the current files.
namespace restore {

// The folder as the user typed it; it must be given and exist.
archive::JobResult FromFolder(const QString &dataFolder, const QString &folder,
                              archive::JobReport &report);

// Asks for the disks by number: the first holds the index and volume 001.
archive::JobResult FromDisks(const QString &dataFolder, const archive::Drive &drive,
                             archive::JobReport &report);

} // namespace restore
