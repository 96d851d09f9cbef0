#pragma once

#include <QString>

// Files the program writes for the user (a PDF of a form, the settings) never
// land on the store: the target is checked before anything is written.
namespace outputfile {

// Why the program must not write to path: it is one of the store's files in
// dataFolder (the database or its journal, -wal or -shm file, also reached
// through a symbolic or hard link), or it exists and is not a regular file.
// Empty when it may be written.
QString Refusal(const QString &path, const QString &dataFolder);

// The message of a write that failed: the file and the system's reason.
QString WriteFailure(const QString &path, const QString &reason);

} // namespace outputfile
