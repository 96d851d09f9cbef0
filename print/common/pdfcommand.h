#pragma once

#include <QString>
#include <QStringList>

// The headless `pdf` command: one form of one taxpayer written to a PDF file,
// in full or, with --overprint, the values alone as they go onto the
// pre-printed form. Returns an exit code of headless::ExitCode.
int PrintFormToPdf(const QString &dataFolder, const QStringList &args, QString *error);

// Registers the printouts of the forms and the `pdf` and `pdf-all` commands.
void RegisterPrintCommands();
