#pragma once

#include <QSaveFile>
#include <QString>

// Every file and folder the program writes for the user (a data-set file, a
// PDF, a folder of PDFs, a backup archive) passes this guard: it never lands
// on the store, never replaces what is not a regular file, is written whole
// or not at all, and is private to its owner, since all of them hold PESELs,
// NIPs, addresses and incomes.
namespace outputfile {

// Why the program must not write to path: it is one of the store's files in
// dataFolder (the database or its journal, -wal or -shm file, also reached
// through a symbolic or hard link, a linked folder or "..") or it exists and
// is not a regular file (a folder, a device). Empty when it may be written.
QString Refusal(const QString &path, const QString &dataFolder);

// The same for a folder that the program writes files into: it must not be
// one of the store's files' names and must be a folder when it exists.
QString FolderRefusal(const QString &folder, const QString &dataFolder);

// Creates the folder and its missing parents, each private (0700). False with
// the message (when error is given) when it is refused or cannot be created or
// written.
bool MakeFolder(const QString &folder, const QString &dataFolder, QString *error);

// The message of a write that failed: the file and the system's reason.
QString WriteFailure(const QString &path, const QString &reason);

// A file written under a temporary name beside its place and put there by
// Commit when whole. A new file is private (0600); one that replaces an
// existing file keeps that file's mode, as its owner chose it.
class TOutputFile {
  public:
    TOutputFile(const QString &path, const QString &dataFolder);
    // Checks the target and opens the temporary file; false with Error() set.
    bool Open();
    QIODevice &Device() { return file_; }
    // Puts the file in place; false (and the old file left as it was) when
    // any write failed.
    bool Commit();
    // Drops what was written; the old file stays.
    void Cancel();
    const QString &Error() const { return error_; }

  private:
    bool Failed(const QString &reason);

    QString path_, dataFolder_, error_;
    QSaveFile file_;
};

// Writes bytes to path through TOutputFile.
bool WriteWhole(const QString &path, const QString &dataFolder, const QByteArray &bytes,
                QString *error);

} // namespace outputfile
