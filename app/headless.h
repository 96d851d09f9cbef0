#pragma once

#include <QStringList>
#include <functional>

// Commands of Ulvo2006 that run without windows. Exit codes: 0 done, 2 wrong
// usage, 3 the data store cannot be opened, 4 no such taxpayer or form row,
// 5 the output file cannot be written (or is one of the store's files), 6 the
// input file is missing or cannot be read, 7 the form's own checks refuse to
// print it (the transfer slip).
namespace headless {

enum ExitCode {
    kDone = 0,
    kUsage = 2,
    kStoreError = 3,
    kNotFound = 4,
    kWriteError = 5,
    kReadError = 6,
    kRefused = 7
};

// A command gets the data folder (as given or resolved) and its own arguments.
using Command = std::function<int(const QString &dataFolder, const QStringList &args)>;
void Register(const QString &name, Command command);
// Registers the commands of the data store itself (init).
void RegisterBuiltins();
bool IsCommand(const QString &name);
int Run(const QString &name, const QString &dataFolder, const QStringList &args);

// Splits the program's arguments: --data DIR, then an optional command and its
// arguments. False on a malformed --data.
struct Arguments {
    QString dataFolder;
    QString command;
    QStringList rest;
};
bool Parse(const QStringList &argv, Arguments *out);

} // namespace headless
