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
__attribute__((target("sse4.2"))) quint32 Hardware(quint32 crc, const unsigned char *p,
                                                   qint64 length) {
    quint64 c = crc;
    for (; length >= 8; length -= 8, p += 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        c = _mm_crc32_u64(c, word);
    }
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
