#pragma once

#include <QMap>
#include <QStringList>

namespace archive {

// Exit codes of the tools run from the command line.
enum ExitCode { kExitDone = 0, kExitFailed = 1, kExitUsage = 2 };

// Reads "--name VALUE" (or "--name=VALUE") for the valued names and "--name"
// for the flags, flags mapping to "1". False on anything else, a missing
// value, or an option given twice.
bool ParseOptions(const QStringList &args, const QStringList &valued, const QStringList &flags,
                  QMap<QString, QString> *options);

// The command line without the program's name.
QStringList Arguments(int argc, char **argv);

} // namespace archive
