#include "tools/archive/batchvfs.h"

#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace archive {

namespace {

// The system VFS cuts a single write at 128 KiB.
constexpr int kBatchBytes = 64 << 10;
constexpr sqlite3_int64 kWritebackBytes = 8 << 20;

// SQLite allocates the file object: a plain struct, the system VFS's own
// file object behind it.
struct BatchFile {
    sqlite3_file base; // first: SQLite sees a BatchFile as an sqlite3_file
    sqlite3_file *real;
    char *batch; // null: writes go straight through
    sqlite3_int64 batchAt;
    int batchLength;
    int writebackFd;      // a descriptor of the journal of its own, or -1
    sqlite3_int64 unsent; // bytes handed on since the last writeback started
};

constexpr std::size_t kRealOffset = (sizeof(BatchFile) + alignof(std::max_align_t) - 1) /
                                    alignof(std::max_align_t) * alignof(std::max_align_t);

sqlite3_vfs *g_system = nullptr;

BatchFile *Of(sqlite3_file *file) {
    return reinterpret_cast<BatchFile *>(file);
}

const sqlite3_io_methods *Real(BatchFile *f) {
    return f->real->pMethods;
}

// The journal's descriptor of our own only starts the writing out; SQLite
// takes no locks on a journal, so opening and closing it disturbs none.
void StartWriteback(BatchFile *f, int bytes) {
    f->unsent += bytes;
    if (f->writebackFd < 0 || f->unsent < kWritebackBytes)
        return;
    ::sync_file_range(f->writebackFd, 0, 0, SYNC_FILE_RANGE_WRITE);
    f->unsent = 0;
}

int WriteThrough(BatchFile *f, const void *data, int amount, sqlite3_int64 offset) {
    const int rc = Real(f)->xWrite(f->real, data, amount, offset);
    if (rc == SQLITE_OK)
        StartWriteback(f, amount);
    return rc;
}

// Hands the gathered writes on.
int Send(BatchFile *f) {
    if (f->batchLength == 0)
        return SQLITE_OK;
    const int length = f->batchLength;
    f->batchLength = 0;
    return WriteThrough(f, f->batch, length, f->batchAt);
}

int Write(sqlite3_file *file, const void *data, int amount, sqlite3_int64 offset) {
    BatchFile *f = Of(file);
    if (!f->batch)
        return WriteThrough(f, data, amount, offset);
    const bool follows = offset == f->batchAt + f->batchLength;
    if (f->batchLength > 0 && (!follows || f->batchLength + amount > kBatchBytes))
        if (const int rc = Send(f); rc != SQLITE_OK)
            return rc;
    if (amount > kBatchBytes)
        return WriteThrough(f, data, amount, offset);
    if (f->batchLength == 0)
        f->batchAt = offset;
    std::memcpy(f->batch + f->batchLength, data, std::size_t(amount));
    f->batchLength += amount;
    return SQLITE_OK;
}

int Close(sqlite3_file *file) {
    BatchFile *f = Of(file);
    const int sent = Send(f);
    const int rc = Real(f)->xClose(f->real);
    if (f->writebackFd >= 0)
        ::close(f->writebackFd);
    sqlite3_free(f->batch);
    return sent != SQLITE_OK ? sent : rc;
}

int Read(sqlite3_file *file, void *data, int amount, sqlite3_int64 offset) {
    BatchFile *f = Of(file);
    const int rc = Send(f);
    return rc != SQLITE_OK ? rc : Real(f)->xRead(f->real, data, amount, offset);
}

int Truncate(sqlite3_file *file, sqlite3_int64 size) {
    BatchFile *f = Of(file);
    const int rc = Send(f);
    return rc != SQLITE_OK ? rc : Real(f)->xTruncate(f->real, size);
}

int Sync(sqlite3_file *file, int flags) {
    BatchFile *f = Of(file);
    const int rc = Send(f);
    return rc != SQLITE_OK ? rc : Real(f)->xSync(f->real, flags);
}

int FileSize(sqlite3_file *file, sqlite3_int64 *size) {
    BatchFile *f = Of(file);
    const int rc = Send(f);
    return rc != SQLITE_OK ? rc : Real(f)->xFileSize(f->real, size);
}

int Lock(sqlite3_file *file, int level) {
    BatchFile *f = Of(file);
    const int rc = Send(f);
    return rc != SQLITE_OK ? rc : Real(f)->xLock(f->real, level);
}

int Unlock(sqlite3_file *file, int level) {
    BatchFile *f = Of(file);
    const int rc = Send(f);
    return rc != SQLITE_OK ? rc : Real(f)->xUnlock(f->real, level);
}

int CheckReservedLock(sqlite3_file *file, int *reserved) {
    BatchFile *f = Of(file);
    return Real(f)->xCheckReservedLock(f->real, reserved);
}

int FileControl(sqlite3_file *file, int op, void *arg) {
    BatchFile *f = Of(file);
    const int rc = Send(f);
    return rc != SQLITE_OK ? rc : Real(f)->xFileControl(f->real, op, arg);
}

int SectorSize(sqlite3_file *file) {
    BatchFile *f = Of(file);
    return Real(f)->xSectorSize(f->real);
}

int DeviceCharacteristics(sqlite3_file *file) {
    BatchFile *f = Of(file);
    return Real(f)->xDeviceCharacteristics(f->real);
}

// A journal is never mapped nor shared: the first version of the methods.
constexpr sqlite3_io_methods kMethods = {
    1,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    nullptr, // xShmMap and on: not in the first version
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int Open(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *outFlags) {
    // the store itself and temporary files are the system's own
    if (!(flags & SQLITE_OPEN_MAIN_JOURNAL))
        return g_system->xOpen(g_system, name, file, flags, outFlags);
    BatchFile *f = Of(file);
    std::memset(f, 0, sizeof *f);
    f->writebackFd = -1;
    f->real = reinterpret_cast<sqlite3_file *>(reinterpret_cast<char *>(file) + kRealOffset);
    std::memset(f->real, 0, std::size_t(g_system->szOsFile));
    const int rc = g_system->xOpen(g_system, name, f->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        if (f->real->pMethods)
            f->real->pMethods->xClose(f->real);
        return rc; // pMethods stays null: SQLite calls no Close
    }
    f->batch = static_cast<char *>(sqlite3_malloc(kBatchBytes));
    if (name)
        f->writebackFd = ::open(name, O_RDONLY | O_CLOEXEC);
    f->base.pMethods = &kMethods;
    return SQLITE_OK;
}

const char *Register() {
    static sqlite3_vfs vfs;
    g_system = sqlite3_vfs_find(nullptr);
    if (!g_system)
        return nullptr;
    // the system VFS's other operations take no state of their own from it
    vfs = *g_system;
    vfs.pNext = nullptr;
    vfs.zName = "ulvo-batch";
    vfs.szOsFile = int(kRealOffset) + g_system->szOsFile;
    vfs.xOpen = Open;
    return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK ? vfs.zName : nullptr;
}

} // namespace

const char *BatchingVfs() {
    static const char *const name = Register();
    return name;
}

} // namespace archive
