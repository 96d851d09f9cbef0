#include "tools/archive/workfile.h"

#include "tools/archive/paths.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace archive {

namespace {

constexpr int kNameAttempts = 8;
constexpr int kLockPollMs = 50;

int OpenForLock(const QString &path, int flags) {
    return ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
}

QString WorkName(const QString &name, const char *mark) {
    const quint32 tag = QRandomGenerator::global()->generate();
    return QString(".%1.%2.%3").arg(name).arg(tag, 8, 16, QChar('0')).arg(mark);
}

// Locks the new file; a sweep that took the file between its creation and
// this lock has removed it, which the link count then shows.
int LockNew(const QString &path) {
    const int fd = OpenForLock(path, O_RDONLY);
    struct stat st;
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &st) != 0 || st.st_nlink == 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

WorkFile WorkFile::Create(const QString &folder, const QString &name, const char *mark) {
    WorkFile work;
    for (int attempt = 0; attempt < kNameAttempts && !work.IsValid(); ++attempt) {
        const QString path = PathIn(folder, WorkName(name, mark));
        RawFile file = RawFile::CreateNew(path);
        if (!file.IsOpen())
            continue;
        const int lock = LockNew(path);
        if (lock < 0)
            continue;
        work.path_ = path;
        work.file_ = std::move(file);
        work.lock_ = lock;
    }
    return work;
}

WorkFile::WorkFile(WorkFile &&other) noexcept
    : path_(std::move(other.path_)), file_(std::move(other.file_)), lock_(other.lock_) {
    other.path_.clear();
    other.lock_ = -1;
}

WorkFile &WorkFile::operator=(WorkFile &&other) noexcept {
    if (this != &other) {
        Discard();
        path_ = std::move(other.path_);
        file_ = std::move(other.file_);
        lock_ = other.lock_;
        other.path_.clear();
        other.lock_ = -1;
    }
    return *this;
}

WorkFile::~WorkFile() {
    Discard();
}

void WorkFile::Keep() {
    path_.clear();
}

void WorkFile::Discard() {
    file_.Close();
    if (!path_.isEmpty())
        QFile::remove(path_);
    path_.clear();
    if (lock_ >= 0)
        ::close(lock_);
    lock_ = -1;
}

void SweepWorkFiles(const QString &folder) {
    static const QRegularExpression pattern(
        QString("^\\..+\\.[0-9a-f]{8}\\.(%1|%2)$").arg(kRestoreMark, kBackupMark));
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (!pattern.match(name).hasMatch())
            continue;
        const QString path = PathIn(folder, name);
        const int fd = OpenForLock(path, O_RDONLY);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            QFile::remove(path); // while locked: its run may not come back to it
        ::close(fd);
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool FolderLock::Acquire(const QString &folder, int timeoutMs) {
    fd_ = OpenForLock(folder, O_RDONLY | O_DIRECTORY);
    if (fd_ < 0)
        return true; // a folder that cannot be opened fails at its first use instead
    for (int waited = 0;; waited += kLockPollMs) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK)
            return true; // a file system without locks: nothing to wait for
        if (waited >= timeoutMs)
            return false;
        ::usleep(kLockPollMs * 1000);
    }
}

bool SyncFolder(const QString &folder) {
    RawFile dir = RawFile::OpenRead(folder);
    return dir.IsOpen() && dir.Sync();
}

} // namespace archive
