#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The headless `pdf-all` command: the whole return of every taxpayer in
// register order, or of the given ones, each to its own PDF file in a folder;
// one line per taxpayer as the files are written (in the taxpayers' order)
// and a summary line. Exit codes of headless::ExitCode: 4 when a given
// taxpayer does not exist (the others are still written), 5 when a file or
// the folder cannot be written.
struct CommandStreams {
    std::function<void(const QString &line)> out, err;
};
int PdfAll(const QString &dataFolder, const QStringList &args, const CommandStreams &streams,
           int workers);

void RegisterPdfAllCommand();
