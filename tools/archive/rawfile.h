#pragma once

#include <QString>

namespace archive {

// A file opened by its descriptor. The tools copy with the kernel's in-place
// copy where the file systems allow it, and see a full disk as a short write.
class RawFile {
  public:
    static RawFile OpenRead(const QString &path);
    static RawFile Create(const QString &path);    // truncates an existing file
    static RawFile CreateNew(const QString &path); // fails when the file exists

    RawFile() = default;
    RawFile(RawFile &&other) noexcept;
    RawFile &operator=(RawFile &&other) noexcept;
    RawFile(const RawFile &) = delete;
    RawFile &operator=(const RawFile &) = delete;
    ~RawFile();

    bool IsOpen() const { return fd_ >= 0; }
    qint64 Size() const; // -1 when it cannot be read
    bool Write(const QByteArray &bytes);
    bool Write(const char *data, qint64 length);
    // Reads up to `length` bytes at offset `at`; fewer at the end of the file,
    // -1 on an error.
    qint64 ReadAt(qint64 at, char *buffer, qint64 length) const;
    // Appends `length` bytes of `from`, read at offset `at`. Returns the bytes
    // appended; fewer when `from` ends early or writing fails (LastError()
    // then holds errno, ENOSPC for a full disk).
    qint64 AppendFrom(const RawFile &from, qint64 at, qint64 length);
    bool Sync();
    // Starts writing the file's changed pages to the disk without waiting, so
    // that a later Sync has less to wait for.
    void StartWriteback();
    bool Close(); // false when the last writes failed to reach the file
    int LastError() const { return error_; }

  private:
    explicit RawFile(int fd) : fd_(fd) {}
    qint64 WriteSome(const char *data, qint64 length);
    qint64 CopyInKernel(const RawFile &from, qint64 at, qint64 length, bool *unsupported);
    qint64 CopyThroughBuffer(const RawFile &from, qint64 at, qint64 length);

    int fd_ = -1;
    int error_ = 0;
};

// Copies `length` bytes of `from`, read at offset `at`, to the end of `to`
// (nowhere when `to` is null) and continues the CRC-32C in *crc with them.
// Returns the bytes taken; fewer when `from` ends early or writing fails.
qint64 CopyWithCrc(const RawFile &from, qint64 at, qint64 length, RawFile *to, quint32 *crc);

} // namespace archive
