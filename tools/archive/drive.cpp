#include "tools/archive/drive.h"

#include "app/messages.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace archive {

FolderDisk::FolderDisk(const QString &folder, qint64 capacity)
    : folder_(folder), capacity_(capacity) {}

QString FolderDisk::Name() const {
    return QDir::toNativeSeparators(folder_);
}

DriveState FolderDisk::State() const {
    const QFileInfo info(folder_);
    if (!info.exists())
        return DriveState::NotReady;
    if (!info.isDir() || !info.isWritable())
        return DriveState::Unusable;
    return DriveState::Ready;
}

qint64 FolderDisk::FreeSpace() const {
    qint64 used = 0;
    QDirIterator it(folder_, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        used += it.fileInfo().size();
    }
    return std::max<qint64>(0, capacity_ - used);
}

bool WaitUntilReady(const Drive &drive, const ReadinessQuestions &questions) {
    for (;;) {
        const DriveState state = drive.State();
        if (state == DriveState::Ready)
            return true;
        const QString &question =
            state == DriveState::NotReady ? questions.notReady : questions.unusable;
        if (!AskConfirm(question.arg(drive.Name())))
            return false;
    }
}

} // namespace archive
