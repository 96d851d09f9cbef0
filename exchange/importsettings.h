#pragma once

#include <QString>

// The folder of the previous year's installation chosen last, kept in the
// program's settings file Ulvo2007.ini (section Import, key Folder2006).
QString LastFolder2006();
void RememberFolder2006(const QString &folder);
