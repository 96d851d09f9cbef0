#pragma once

#include "tools/archive/jobreport.h"

#include <QStringList>

namespace backup {

// Builds the work index and the work data file in the data folder: one index
// record and the whole content of each listed file, in list order. Every
// listed file must exist, else nothing is built. A database is read under
// its shared lock, so the copy is one committed state of it even while the
// main program writes.
archive::JobResult BuildWorkFiles(const QString &dataFolder, const QStringList &files,
                                  archive::JobReport &report);

// Moves a work file to the target (a rename when both are on one file
// system, else a copy with progress and the work file deleted).
archive::JobResult MoveWorkFile(const QString &workPath, const QString &targetPath,
                                archive::JobReport &report);

} // namespace backup
