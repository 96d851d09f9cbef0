#include "exchange/findfile.h"

QString FindEntry(const QString &folder, const QString &name, QDir::Filters filters) {
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(filters | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : names)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}
