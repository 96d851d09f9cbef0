#pragma once

#include <QStringList>

namespace restore {

// Odtworz [--data DIR] [--from FOLDER --yes [--unverified]]. With --from the
// archive in FOLDER replaces the data without a window; --yes answers the
// question whether to replace the current data, --unverified the one whether
// an archive without checksums may replace it.
struct Options {
    QString data; // the data folder as given, empty for the usual one
    QString from;
    bool yes = false;
    bool unverified = false;
};
bool ParseArguments(const QStringList &args, Options *options); // args after the program name
QString Usage();

// Exit code 0 done, 1 failed (the message went to the message sink).
int RunHeadless(const Options &options);

} // namespace restore
