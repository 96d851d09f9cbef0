#include "tools/archive/rawfile.h"

#include "tools/archive/crc32c.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace archive {

namespace {

constexpr qint64 kBufferSize = 1 << 20;

// Archives and work files hold the whole store: private to their owner.
constexpr mode_t kPrivate = 0600;

int OpenPath(const QString &path, int flags) {
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do
        fd = ::open(name.constData(), flags | O_CLOEXEC, kPrivate);
    while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

RawFile RawFile::OpenRead(const QString &path) {
    return RawFile(OpenPath(path, O_RDONLY));
}

RawFile RawFile::Create(const QString &path) {
    // a link planted under the name must not take the write elsewhere
    return RawFile(OpenPath(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW));
}

RawFile RawFile::CreateNew(const QString &path) {
    return RawFile(OpenPath(path, O_WRONLY | O_CREAT | O_EXCL));
}

RawFile::RawFile(RawFile &&other) noexcept : fd_(other.fd_), error_(other.error_) {
    other.fd_ = -1;
}

RawFile &RawFile::operator=(RawFile &&other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.fd_;
        error_ = other.error_;
        other.fd_ = -1;
    }
    return *this;
}

RawFile::~RawFile() {
    Close();
}

qint64 RawFile::Size() const {
    struct stat st;
    if (fd_ < 0 || ::fstat(fd_, &st) != 0)
        return -1;
    return st.st_size;
}

bool RawFile::Write(const QByteArray &bytes) {
    return Write(bytes.constData(), bytes.size());
}

bool RawFile::Write(const char *data, qint64 length) {
    return WriteSome(data, length) == length;
}

qint64 RawFile::ReadAt(qint64 at, char *buffer, qint64 length) const {
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd_, buffer + done, size_t(length - done), off_t(at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

qint64 RawFile::WriteSome(const char *data, qint64 length) {
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::write(fd_, data + done, size_t(length - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error_ = n < 0 ? errno : ENOSPC;
            break;
        }
        done += n;
    }
    return done;
}

qint64 RawFile::AppendFrom(const RawFile &from, qint64 at, qint64 length) {
    error_ = 0;
    bool unsupported = false;
    const qint64 done = CopyInKernel(from, at, length, &unsupported);
    if (!unsupported)
        return done;
    return done + CopyThroughBuffer(from, at + done, length - done);
}

// copy_file_range keeps the data in the kernel (and shares blocks on file
// systems that can); file systems without it fall back to a buffer copy.
qint64 RawFile::CopyInKernel(const RawFile &from, qint64 at, qint64 length, bool *unsupported) {
    qint64 done = 0;
    off_t offset = at;
    while (done < length) {
        const ssize_t n =
            ::copy_file_range(from.fd_, &offset, fd_, nullptr, size_t(length - done), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && done == 0 &&
            (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
            *unsupported = true;
            return 0;
        }
        if (n < 0)
            error_ = errno;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

qint64 RawFile::CopyThroughBuffer(const RawFile &from, qint64 at, qint64 length) {
    std::vector<char> buffer(size_t(std::min(length, kBufferSize)));
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pread(from.fd_, buffer.data(),
                                  size_t(std::min(length - done, kBufferSize)), off_t(at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error_ = errno;
        if (n <= 0)
            break;
        const qint64 written = WriteSome(buffer.data(), n);
        done += written;
        if (written < n)
            break;
    }
    return done;
}

qint64 CopyWithCrc(const RawFile &from, qint64 at, qint64 length, RawFile *to, quint32 *crc) {
    std::vector<char> buffer(size_t(std::min(length, kBufferSize)));
    qint64 done = 0;
    while (done < length) {
        const qint64 n =
            from.ReadAt(at + done, buffer.data(), std::min(length - done, kBufferSize));
        if (n <= 0)
            break;
        *crc = Crc32c(*crc, buffer.data(), n);
        if (to && !to->Write(buffer.data(), n))
            break;
        done += n;
    }
    return done;
}

void RawFile::StartWriteback() {
    ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool RawFile::Sync() {
    if (::fsync(fd_) == 0)
        return true;
    error_ = errno;
    return false;
}

bool RawFile::Close() {
    if (fd_ < 0)
        return true;
    const int result = ::close(fd_);
    fd_ = -1;
    if (result != 0 && errno != EINTR) {
        error_ = errno;
        return false;
    }
    return true;
}

} // namespace archive
