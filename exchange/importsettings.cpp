#include "exchange/importsettings.h"

#include "app/settingsfile.h"

#include <QSettings>

QString LastFolder2006() {
    return QSettings(ProgramSettings::Path(), QSettings::IniFormat)
        .value("Import/Folder2006")
        .toString();
}

void RememberFolder2006(const QString &folder) {
    QSettings(ProgramSettings::Path(), QSettings::IniFormat).setValue("Import/Folder2006", folder);
}
