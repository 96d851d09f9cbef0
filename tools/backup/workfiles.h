#pragma once

#include "tools/archive/jobreport.h"
#include "tools/archive/workfile.h"

#include <QStringList>

namespace backup {

// The index and the data stream of one backup run, built in the data folder
// under names of their own; they are removed when the run ends.
struct Work {
    archive::WorkFile index;
    archive::WorkFile data;
};

// Builds the work index and the work data file in the data folder: one index
// record and the whole content of each listed file, in list order, and last
// the checksum entry. Every listed file must exist and the store's database
// must be a store of this program, else nothing is built. A database is read
// under its shared lock, so the copy is one committed state of it even while
// the main program writes. Both files are on disk when it returns Done.
archive::JobResult BuildWorkFiles(const QString &dataFolder, const QStringList &files,
                                  archive::JobReport &report, Work *work);

// Moves a work file to the target (a rename when both are on one file
// system, else a copy with progress into a work file of the target folder,
// renamed when it is complete and on disk).
archive::JobResult MoveWorkFile(archive::WorkFile &work, const QString &targetPath,
                                archive::JobReport &report);

} // namespace backup
