#pragma once

#include <QDir>
#include <QString>

// The entry of that name directly in the folder, letter case ignored (the
// files come from Windows, where names are compared that way); empty when
// there is none. Names never come from file contents, so nothing outside
// the folder is reached.
QString FindEntry(const QString &folder, const QString &name, QDir::Filters filters = QDir::Files);
