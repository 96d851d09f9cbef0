#include "tools/archive/archive.h"

#include <gtest/gtest.h>

namespace {

using archive::Entry;

QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(v));
    return bytes;
}

TEST(ArchiveNames, FollowTheBaseName) {
    EXPECT_EQ(archive::IndexName(), "Pit3x_2007#.001");
    EXPECT_EQ(archive::WorkIndexName(), "Pit3x_2007#.000");
    EXPECT_EQ(archive::WorkDataName(), "Pit3x_2007.000");
    EXPECT_EQ(archive::VolumeName(1), "Pit3x_2007.001");
    EXPECT_EQ(archive::VolumeName(12), "Pit3x_2007.012");
    EXPECT_EQ(archive::VolumeName(345), "Pit3x_2007.345");
}

struct RecordCase {
    const char *name; // UTF-8
    qint64 size;
    QByteArray nameBytes; // as stored, Windows-1250, at most 20
    QByteArray sizeBytes; // little-endian
};

TEST(ArchiveRecord, HoldsLengthNamePaddingAndLittleEndianSize) {
    const RecordCase cases[] = {
        {"Ulvo2007.db", 300000, "Ulvo2007.db", Bytes({0xe0, 0x93, 0x04, 0x00})},
        {"pusty.db", 0, "pusty.db", Bytes({0, 0, 0, 0})},
        {"Zażółć.db", 0x7fffffff, Bytes({'Z', 'a', 0xbf, 0xf3, 0xb3, 0xe6, '.', 'd', 'b'}),
         Bytes({0xff, 0xff, 0xff, 0x7f})},
        {"DwadziesciaZnakow.db", 1, "DwadziesciaZnakow.db", Bytes({1, 0, 0, 0})},
        {"BardzoDlugaNazwaPliku2007.db", 258, "BardzoDlugaNazwaPlik", Bytes({2, 1, 0, 0})},
    };
    for (const RecordCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray record = archive::EncodeRecord({QString::fromUtf8(c.name), c.size});
        ASSERT_EQ(record.size(), 28);
        EXPECT_EQ(record[0], char(c.nameBytes.size()));
        EXPECT_EQ(record.mid(1, c.nameBytes.size()), c.nameBytes);
        EXPECT_EQ(record.mid(1 + c.nameBytes.size(), 23 - c.nameBytes.size()),
                  QByteArray(23 - c.nameBytes.size(), '\0'));
        EXPECT_EQ(record.mid(24), c.sizeBytes);
    }
}

TEST(ArchiveIndex, ReadsBackWhatWasWritten) {
    const std::vector<Entry> written = {{"Ulvo2007.db", 300000},
                                        {QString::fromUtf8("Zażółć.db"), 0},
                                        {"BardzoDlugaNazwaPliku2007.db", 17}};
    QByteArray index;
    for (const Entry &e : written)
        index += archive::EncodeRecord(e);
    std::vector<Entry> read;
    QString error;
    ASSERT_TRUE(archive::DecodeIndex(index, &read, &error)) << error.toStdString();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].name, "Ulvo2007.db");
    EXPECT_EQ(read[0].size, 300000);
    EXPECT_EQ(read[1].name, QString::fromUtf8("Zażółć.db"));
    EXPECT_EQ(read[1].size, 0);
    EXPECT_EQ(read[2].name, "BardzoDlugaNazwaPlik");
    EXPECT_EQ(archive::TotalSize(read), 300017);
}

TEST(ArchiveIndex, IgnoresTheBytesBeyondTheNameAndThePadding) {
    QByteArray record = archive::EncodeRecord({"a.db", 5});
    for (int i = 5; i < 24; ++i)
        record[i] = 'x';
    std::vector<Entry> read;
    QString error;
    ASSERT_TRUE(archive::DecodeIndex(record, &read, &error));
    EXPECT_EQ(read[0].name, "a.db");
    EXPECT_EQ(read[0].size, 5);
}

TEST(ArchiveIndex, RefusesDamagedRecordsAndNamesOutsideTheFolder) {
    auto named = [](const QByteArray &name) {
        QByteArray record = archive::EncodeRecord({"x", 1});
        record[0] = char(name.size());
        record.replace(1, name.size(), name);
        return record;
    };
    QByteArray tooLong = archive::EncodeRecord({"x", 1});
    tooLong[0] = char(21);
    const QByteArray negative = archive::EncodeRecord({"x", -1});
    const std::pair<const char *, QByteArray> cases[] = {
        {"partial record", archive::EncodeRecord({"x", 1}).left(27)},
        {"name length 21", tooLong},
        {"negative size", negative},
        {"parent folder", named("..")},
        {"current folder", named(".")},
        {"empty name", named("")},
        {"slash", named("../Ulvo2007.db")},
        {"backslash", named("..\\Ulvo2007.db")},
        {"control character", named("a\x1a.db")},
        {"name twice", archive::EncodeRecord({"a.db", 1}) + archive::EncodeRecord({"a.db", 2})},
    };
    for (const auto &[what, index] : cases) {
        std::vector<Entry> read;
        QString error;
        EXPECT_FALSE(archive::DecodeIndex(index, &read, &error)) << what;
        EXPECT_FALSE(error.isEmpty()) << what;
    }
}

} // namespace
