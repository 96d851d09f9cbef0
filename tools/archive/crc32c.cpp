#include "tools/archive/crc32c.h"

#include <array>
#include <cstring>

#if defined(__x86_64__)
#include <nmmintrin.h>
#endif

namespace archive {

namespace {

constexpr quint32 kPolynomial = 0x82f63b78; // reflected

constexpr std::array<quint32, 256> MakeTable() {
    std::array<quint32, 256> table{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (c >> 1) ^ kPolynomial : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<quint32, 256> kTable = MakeTable();

quint32 Software(quint32 crc, const unsigned char *p, qint64 length) {
    for (qint64 i = 0; i < length; ++i)
        crc = kTable[(crc ^ p[i]) & 0xff] ^ (crc >> 8);
    return crc;
}

#if defined(__x86_64__)
// Three runs of the instruction over the three thirds of a block hide its
// latency; their results are then joined: a CRC carried over n zero bytes
// is a linear map of it, applied through tables.
constexpr qint64 kLane = 4096;

struct ZeroBytes {
    std::array<std::array<quint32, 256>, 4> table;
    quint32 operator()(quint32 crc) const {
        return table[0][crc & 0xff] ^ table[1][(crc >> 8) & 0xff] ^ table[2][(crc >> 16) & 0xff] ^
               table[3][crc >> 24];
    }
};

__attribute__((target("sse4.2"))) quint32 OverZeros(quint32 crc, qint64 length) {
    quint64 c = crc;
    for (qint64 i = 0; i < length; i += 8)
        c = _mm_crc32_u64(c, 0);
    return quint32(c);
}

ZeroBytes MakeZeroBytes(qint64 length) {
    std::array<quint32, 32> column{};
    for (int bit = 0; bit < 32; ++bit)
        column[bit] = OverZeros(1u << bit, length);
    ZeroBytes z{};
    for (int k = 0; k < 4; ++k)
        for (int b = 0; b < 256; ++b)
            for (int bit = 0; bit < 8; ++bit)
                if (b >> bit & 1)
                    z.table[k][b] ^= column[8 * k + bit];
    return z;
}

quint64 Word(const unsigned char *p) {
    quint64 word;
    std::memcpy(&word, p, 8);
    return word;
}

__attribute__((target("sse4.2"))) quint32 Hardware(quint32 crc, const unsigned char *p,
                                                   qint64 length) {
    static const ZeroBytes oneLane = MakeZeroBytes(kLane), twoLanes = MakeZeroBytes(2 * kLane);
    quint64 c = crc;
    for (; length >= 3 * kLane; length -= 3 * kLane, p += 3 * kLane) {
        quint64 c1 = 0, c2 = 0;
        for (qint64 i = 0; i < kLane; i += 8) {
            c = _mm_crc32_u64(c, Word(p + i));
            c1 = _mm_crc32_u64(c1, Word(p + kLane + i));
            c2 = _mm_crc32_u64(c2, Word(p + 2 * kLane + i));
        }
        c = twoLanes(quint32(c)) ^ oneLane(quint32(c1)) ^ quint32(c2);
    }
    for (; length >= 8; length -= 8, p += 8)
        c = _mm_crc32_u64(c, Word(p));
    quint32 c32 = quint32(c);
    for (; length > 0; --length, ++p)
        c32 = _mm_crc32_u8(c32, *p);
    return c32;
}

bool HasInstruction() {
    static const bool has = __builtin_cpu_supports("sse4.2");
    return has;
}
#endif

} // namespace

quint32 Crc32c(quint32 crc, const char *data, qint64 length) {
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    crc = ~crc;
#if defined(__x86_64__)
    if (HasInstruction())
        return ~Hardware(crc, p, length);
#endif
    return ~Software(crc, p, length);
}

} // namespace archive
