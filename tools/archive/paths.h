#pragma once

#include <QDir>
#include <QString>

namespace archive {

// A file in a folder, and the same path as the messages show it.
inline QString PathIn(const QString &folder, const QString &name) {
    return QDir(folder).filePath(name);
}
inline QString Shown(const QString &path) {
    return QDir::toNativeSeparators(path);
}

} // namespace archive
