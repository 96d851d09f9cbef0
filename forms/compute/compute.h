#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The headless `compute` command: loads one form of one taxpayer from the
// store, runs Check and answers the JSON of the form (FormJson). Arguments:
// --podatnik ID --form SYMBOL [--rodz P|M] [--zal N]. Returns an exit code of
// headless::ExitCode; the JSON goes to `out`, a message for stderr to `error`.
int ComputeForm(const QString &dataFolder, const QStringList &args, QByteArray *out,
                QString *error);

// Registers the form commands (compute) with the headless commands.
void RegisterFormCommands();
