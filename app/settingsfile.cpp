#include "app/settingsfile.h"

#include "app/globals.h"
#include "app/messages.h"

#include <QSettings>
#include <QStandardPaths>

QString ProgramSettings::Path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Vostrel/Ulvo2007.ini";
}

ProgramSettings ProgramSettings::Read() {
    ProgramSettings s;
    QSettings ini(Path(), QSettings::IniFormat);
    s.bounds = QRect(ini.value("Form/Left", 14).toInt(), ini.value("Form/Top", 5).toInt(),
                     ini.value("Form/Width", 754).toInt(), ini.value("Form/Height", 570).toInt());
    s.boundsStored = ini.contains("Form/Width");
    s.shading = ini.value("Config/Cien", false).toBool();
    s.simplified = ini.value("Config/Uproszczone", false).toBool();
    s.fontSize = ini.value("Font/Size", 10).toInt();
    s.fontName = ini.value("Font/Name", "Arial").toString();
    return s;
}

bool ProgramSettings::Write() const {
    QSettings ini(Path(), QSettings::IniFormat);
    ini.setValue("Form/Top", bounds.top());
    ini.setValue("Form/Left", bounds.left());
    ini.setValue("Form/Width", bounds.width());
    ini.setValue("Form/Height", bounds.height());
    ini.setValue("Config/Cien", shading);
    ini.setValue("Config/Uproszczone", simplified);
    ini.setValue("Font/Size", fontSize);
    ini.setValue("Font/Name", fontName);
    // the file is replaced whole; a write that fails leaves the old one
    ini.sync();
    if (ini.status() == QSettings::NoError)
        return true;
    ShowError(QString::fromUtf8("Nie można zapisać ustawień programu w pliku %1.").arg(Path()));
    return false;
}

void ProgramSettings::ApplyToGlobals() const {
    Settings().PrintShading = shading;
    Settings().PrintFontSize = fontSize;
    Settings().PrintFontName = fontName;
}

void ProgramSettings::TakeFromGlobals() {
    shading = Settings().PrintShading;
    fontSize = Settings().PrintFontSize;
    fontName = Settings().PrintFontName;
}
