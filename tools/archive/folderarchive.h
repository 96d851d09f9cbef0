#pragma once

#include <QString>

// An archive in a folder: its index and its single volume 001, replaced as
// one. A new archive comes in under two pending names; once both are there
// it is complete, and the two renames into the archive's names follow. A run
// killed between those renames is finished by the next run that takes the
// folder, so the folder always holds one whole archive, the old or the new.
namespace archive {

// The hidden name a file of a new archive waits under (".Pit3x_2007.001.nowy").
QString PendingName(const QString &name);

// Brings the new index and volume into their places: the volume's pending
// file first, then the index's. False, with the path that could not be
// replaced in *failed, when a rename fails; when it is the volume, the new
// archive is dropped and the old one stays.
bool CommitFolderArchive(const QString &folder, QString *failed);

// Finishes a commit that a killed run left half done, or drops a new archive
// that was not yet complete. Call with the folder locked.
void FinishInterruptedCommit(const QString &folder);

// Reads the index and the volume back and checks them against each other:
// the index decodes, the volume holds exactly the bytes it announces, and
// the checksum entry is there and agrees with every file. The reason when
// they do not.
bool CheckFolderArchive(const QString &indexPath, const QString &volumePath, QString *reason);

} // namespace archive
