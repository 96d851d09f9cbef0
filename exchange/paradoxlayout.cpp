#include "exchange/paradoxlayout.h"

#include <set>

namespace paradox {

namespace {

// Offsets in the common header of a table file.
constexpr int kRecordSize = 0x00, kHeaderSize = 0x02, kFileType = 0x04, kBlockKb = 0x05,
              kRecordCount = 0x06, kFileBlocks = 0x0C, kFirstBlock = 0x0E, kFieldCount = 0x21,
              kVersion = 0x39, kEncryption = 0x25, kEncryption2 = 0x5C;
constexpr int kBlockHead = 6; // next block, previous block, size of the data after the first record

int U8(const QByteArray &b, qsizetype at) {
    return static_cast<unsigned char>(b[at]);
}
int U16(const QByteArray &b, qsizetype at) {
    return U8(b, at) | U8(b, at + 1) << 8;
}
int S16(const QByteArray &b, qsizetype at) {
    return static_cast<short>(U16(b, at));
}
long long U32(const QByteArray &b, qsizetype at) {
    return static_cast<long long>(U16(b, at)) | static_cast<long long>(U16(b, at + 2)) << 16;
}

// Record length of a field: the size byte, except for BCD whose size byte
// counts decimals and which always takes 17 bytes.
int FieldBytes(int type, int size) {
    return type == 0x17 ? 17 : size;
}

bool KnownType(int type) {
    static const std::set<int> known = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x09, 0x0C, 0x0D,
                                        0x0E, 0x0F, 0x10, 0x14, 0x15, 0x16, 0x17, 0x18};
    return known.count(type) > 0;
}

// A password-protected table is scrambled; the old program never protected its tables.
bool Encrypted(const QByteArray &file) {
    const long long first = U32(file, kEncryption);
    return first == 0xFF00FF00LL ? U32(file, kEncryption2) != 0 : first != 0;
}

bool ReadFields(const QByteArray &file, int headerSize, Layout *layout, QString *error) {
    const int count = U16(file, kFieldCount);
    const int version = U8(file, kVersion);
    const int start = version >= 5 ? 0x78 : 0x58; // Paradox 4 and later add a data header
    if (count < 1 || count > 1024 || start + 2 * count > headerSize) {
        *error = "bad field count";
        return false;
    }
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        const int type = U8(file, start + 2 * i);
        const int bytes = FieldBytes(type, U8(file, start + 2 * i + 1));
        if (!KnownType(type) || bytes < 1) {
            *error = QString("unknown field type %1").arg(type);
            return false;
        }
        layout->fieldTypes.push_back(type);
        layout->fieldLengths.push_back(bytes);
        sum += bytes;
    }
    if (sum != layout->recordSize) {
        *error = "fields do not add up to the record size";
        return false;
    }
    return true;
}

bool ReadBlocks(const QByteArray &file, int headerSize, int blockSize, Layout *layout,
                QString *error) {
    const int fileBlocks = U16(file, kFileBlocks);
    const long long declared = U32(file, kRecordCount);
    const int perBlock = (blockSize - kBlockHead) / layout->recordSize;
    if (headerSize + static_cast<long long>(fileBlocks) * blockSize > file.size()) {
        *error = "file is shorter than its blocks";
        return false;
    }
    std::set<int> seen;
    for (int block = fileBlocks ? U16(file, kFirstBlock) : 0; block != 0;) {
        if (block > fileBlocks || !seen.insert(block).second) {
            *error = "broken chain of data blocks";
            return false;
        }
        const qsizetype at = headerSize + static_cast<qsizetype>(block - 1) * blockSize;
        const int more = S16(file, at + 4);
        const int count = more < 0 ? 0 : more / layout->recordSize + 1;
        if ((more >= 0 && more % layout->recordSize) || count > perBlock) {
            *error = "damaged data block";
            return false;
        }
        for (int r = 0; r < count; ++r)
            layout->records.push_back(int(at + kBlockHead + r * layout->recordSize));
        block = U16(file, at);
    }
    if (static_cast<long long>(layout->records.size()) != declared) {
        *error = "record count does not match the data blocks";
        return false;
    }
    return true;
}

} // namespace

bool ReadLayout(const QByteArray &file, Layout *layout, QString *error) {
    *layout = Layout();
    if (file.size() < 0x78) {
        *error = "file too short";
        return false;
    }
    const int type = U8(file, kFileType);
    const int version = U8(file, kVersion);
    const int blockKb = U8(file, kBlockKb);
    const int headerSize = U16(file, kHeaderSize);
    layout->recordSize = U16(file, kRecordSize);
    if ((type != 0 && type != 2) || version < 3 || version > 15) {
        *error = "not a Paradox table";
        return false;
    }
    if (Encrypted(file)) {
        *error = "password-protected table";
        return false;
    }
    if (blockKb < 1 || blockKb > 32 || layout->recordSize < 1 || headerSize < 0x78 ||
        headerSize > file.size() || layout->recordSize > blockKb * 1024 - kBlockHead) {
        *error = "damaged header";
        return false;
    }
    return ReadFields(file, headerSize, layout, error) &&
           ReadBlocks(file, headerSize, blockKb * 1024, layout, error);
}

} // namespace paradox
