#include "app/newstorefile.h"

#include "app/datafolder.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString kPrefix = QStringLiteral(".%1.init-").arg(datafolder::kDatabaseFile);

QByteArray Native(const QString &path) {
    return QFile::encodeName(path);
}

QString SystemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool SyncFolder(const QString &folder) {
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

TNewStoreFile::TNewStoreFile(const QString &folder) : folder_(folder) {
    QByteArray name = Native(QDir(folder).filePath(kPrefix + "XXXXXX"));
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) {
        error_ = SystemError();
        return;
    }
    path_ = QFile::decodeName(name);
    // the lock tells a sweep that this build is alive; the engine's own locks
    // are of another kind and do not meet it
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        error_ = SystemError();
        Remove();
    }
}

TNewStoreFile::~TNewStoreFile() {
    Remove();
}

void TNewStoreFile::Remove() {
    if (fd_ < 0)
        return;
    ::unlink(Native(path_ + "-journal").constData());
    ::unlink(Native(path_).constData());
    ::close(fd_);
    fd_ = -1;
}

bool TNewStoreFile::Publish(const QString &target) {
    if (fd_ < 0)
        return false;
    if (::fsync(fd_) != 0) {
        error_ = SystemError();
        return false;
    }
    // a hard link never replaces a store that appeared meanwhile
    if (::link(Native(path_).constData(), Native(target).constData()) != 0) {
        error_ = SystemError();
        return false;
    }
    ::unlink(Native(path_).constData());
    ::close(fd_);
    fd_ = -1;
    if (!SyncFolder(folder_)) {
        error_ = SystemError();
        return false;
    }
    return true;
}

void TNewStoreFile::SweepUnfinished(const QString &folder) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({kPrefix + "??????"}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        const int fd = ::open(Native(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(Native(path + "-journal").constData());
            ::unlink(Native(path).constData());
        }
        ::close(fd);
    }
}
