#pragma once

#include <QStringList>

namespace backup {

// Zabezpiecz [--data DIR] [--to FOLDER]. With --to the data folder is backed
// up into FOLDER without a window.
struct Options {
    QString data; // the data folder as given, empty for the usual one
    QString to;
};
bool ParseArguments(const QStringList &args, Options *options); // args after the program name
QString Usage();

// Exit code 0 done, 1 failed (the message went to the message sink).
int RunHeadless(const Options &options);

} // namespace backup
