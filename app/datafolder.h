#pragma once

#include <QString>
#include <QStringList>

// Where the data folder is: --data DIR, else the environment variable
// ULVO2007_DATA, else the stored setting Rok2007/Sciezka of Vostrel/Dravenok
// (user scope, then system scope), else the per-user default folder.
namespace datafolder {

constexpr const char *kDatabaseFile = "Ulvo2007.db";
constexpr const char *kEnvironmentVariable = "ULVO2007_DATA";

QString ReadDataFolder(); // the stored setting, or an empty text
QString DefaultDataFolder();
// The folder to use and whether it is the per-user default (which may be
// created on first run; a folder named by the user must already exist).
struct Choice {
    QString folder;
    bool isDefault = false;
};
Choice Resolve(const QString &commandLineFolder);
QString DatabasePath(const QString &folder);
// The files that make up the data store in the data folder; the backup tool
// copies exactly these.
QStringList StoreFiles();

} // namespace datafolder
