#include "app/datafolder.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace datafolder {

QString ReadDataFolder() {
    QSettings user(QSettings::UserScope, "Vostrel", "Dravenok");
    const QString value = user.value("Rok2007/Sciezka").toString(); // falls back to system scope
    return value;
}

QString DefaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           "/Vostrel/Ulvo2007";
}

Choice Resolve(const QString &commandLineFolder) {
    if (!commandLineFolder.isEmpty())
        return {commandLineFolder, false};
    const QString env = qEnvironmentVariable(kEnvironmentVariable);
    if (!env.isEmpty())
        return {env, false};
    const QString stored = ReadDataFolder();
    if (!stored.isEmpty())
        return {stored, false};
    return {DefaultDataFolder(), true};
}

QString DatabasePath(const QString &folder) {
    return QDir(folder).filePath(kDatabaseFile);
}

QStringList StoreFiles() {
    return {kDatabaseFile};
}

} // namespace datafolder
