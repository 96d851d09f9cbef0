#pragma once

#include <QString>
#include <QStringList>

// The headless commands of the data-set files:
//   export --out FILE [--podatnik ID …]   every taxpayer when no id is given
//   import --in FILE
// Each prints its counts to stdout and its warnings to stderr.
namespace zestaw {

int ExportCommand(const QString &dataFolder, const QStringList &args, QString *out, QString *error);
int ImportCommand(const QString &dataFolder, const QStringList &args, QString *out, QString *error);
void RegisterCommands();

} // namespace zestaw
