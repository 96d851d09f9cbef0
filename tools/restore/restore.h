#pragma once

#include "tools/archive/drive.h"
#include "tools/archive/jobreport.h"

#include <QString>

// The restore tool's work: an archive of the backup tool back into the data
// folder, replacing the current files.
namespace restore {

// What becomes of an archive without its checksum entry (one of an earlier
// version, or one whose index lost the entry's name): its content cannot be
// verified, so it replaces the data only when the user agrees to that.
enum class Unverified {
    Ask,     // a question, No by default
    Restore, // agreed beforehand (the command line's --unverified)
    Refuse,
};

// The folder as the user typed it; it must be given and exist.
archive::JobResult FromFolder(const QString &dataFolder, const QString &folder,
                              archive::JobReport &report, Unverified unverified = Unverified::Ask);

// Asks for the disks by number: the first holds the index and volume 001.
archive::JobResult FromDisks(const QString &dataFolder, const archive::Drive &drive,
                             archive::JobReport &report, Unverified unverified = Unverified::Ask);

} // namespace restore
