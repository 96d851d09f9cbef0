#include "tools/archive/crc32c.h"
#include "tools/archive/sums.h"

#include <gtest/gtest.h>

namespace {

TEST(Crc32c, GivesTheStandardCheckValues) {
    const std::pair<QByteArray, quint32> cases[] = {
        {"", 0},
        {"123456789", 0xe3069283},
        {QByteArray(32, '\0'), 0x8a9136aa},
        {QByteArray(32, '\xff'), 0x62a8ab43},
    };
    for (const auto &[bytes, crc] : cases)
        EXPECT_EQ(archive::Crc32c(0, bytes.constData(), bytes.size()), crc) << bytes.size();
}

// The definition, one bit at a time.
quint32 BitByBit(const QByteArray &bytes) {
    quint32 crc = 0xffffffff;
    for (char byte : bytes) {
        crc ^= quint8(byte);
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? (crc >> 1) ^ 0x82f63b78 : crc >> 1;
    }
    return ~crc;
}

// Long enough for the blocks that are summed in parallel, and cut inside them.
TEST(Crc32c, ContinuesAcrossPiecesOfAnyLength) {
    QByteArray bytes(40000, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 37 + i / 7);
    const quint32 whole = archive::Crc32c(0, bytes.constData(), bytes.size());
    EXPECT_EQ(whole, BitByBit(bytes));
    for (int cut : {1, 7, 8, 9, 500, 999, 12287, 12288, 30001}) {
        const quint32 first = archive::Crc32c(0, bytes.constData(), cut);
        EXPECT_EQ(archive::Crc32c(first, bytes.constData() + cut, bytes.size() - cut), whole)
            << cut;
    }
}

TEST(ChecksumEntry, ReadsBackWhatWasWrittenAndRefusesOtherText) {
    const std::vector<archive::Sum> written = {{"Ulvo2007.db", 81920, 0x0123abcd},
                                               {QString::fromUtf8("Zażółć z spacją.db"), 0, 0}};
    std::vector<archive::Sum> read;
    ASSERT_TRUE(archive::DecodeSums(archive::EncodeSums(written), &read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(archive::CompareSums(read, written).isEmpty());
    EXPECT_EQ(read[1].name, written[1].name);

    const QByteArray bad[] = {"",
                              "ULVO2007 CRC32C",
                              "ULVO2007 CRC32C\n0123abcd 81920\n",
                              "ULVO2007 CRC32C\n0123abc 81920 a.db\n",
                              "ULVO2007 CRC32C\nxyz12345 81920 a.db\n",
                              "INNE\n"};
    for (const QByteArray &text : bad)
        EXPECT_FALSE(archive::DecodeSums(text, &read)) << text.toStdString();
}

TEST(ChecksumEntry, NamesTheFirstFileThatDiffers) {
    const std::vector<archive::Sum> recorded = {{"a.db", 10, 1}, {"b.db", 20, 2}};
    const std::pair<std::vector<archive::Sum>, const char *> cases[] = {
        {{{"a.db", 10, 1}, {"b.db", 20, 3}}, "suma kontrolna pliku b.db nie zgadza się"},
        {{{"a.db", 11, 1}, {"b.db", 20, 2}}, "suma kontrolna pliku a.db nie zgadza się"},
        {{{"a.db", 10, 1}}, "suma kontrolna obejmuje 2 plików, archiwum ma ich 1"},
    };
    for (const auto &[read, reason] : cases)
        EXPECT_EQ(archive::CompareSums(read, recorded), QString::fromUtf8(reason));
}

} // namespace
