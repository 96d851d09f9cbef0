#include "exchange/paradox.h"
#include "exchange/paradoxwriter.h"
#include "exchange/rok2006gen.h"
#include "tests/exchange/exchange_fixture.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using paradox::ColumnDef;
using paradox::Kind;

namespace {

std::optional<std::int64_t> Raw(double value) {
    const std::optional<Money> m = paradox::MoneyFromDouble(value);
    return m ? std::optional<std::int64_t>(m->Raw()) : std::nullopt;
}

TEST(ParadoxMoney, DoublesBecomeTheNearestTenThousandth) {
    const struct {
        double value;
        std::optional<std::int64_t> raw;
    } cases[] = {
        {0.0, 0},
        {1234.56, 12345600}, // 1234.559999999999945… in binary
        {0.1, 1000},
        {-0.07, -700},
        {19.99, 199900},
        {-1234.5678, -12345678},
        {0.00004, 0},   // under half a ten-thousandth
        {0.00006, 1},   // over it
        {0.03125, 312}, // exactly 312.5 ten-thousandths: the even neighbour
        {0.09375, 938}, // exactly 937.5: the even neighbour
        {-0.03125, -312},
        {1e-300, 0},
        {900000000000000.0, 9000000000000000000LL},
        {1e16, std::nullopt}, // beyond Money's range
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Raw(c.value), c.raw) << c.value;
}

class ParadoxFiles : public ::testing::Test {
  protected:
    QString Path(const QString &name) const { return QDir(dir.path()).filePath(name); }
    QByteArray Bytes(const QString &name) const {
        QFile f(Path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Put(const QString &name, const QByteArray &bytes) const {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

// A table with one field of each kind the import reads, and memos of every
// size: empty, in the record, in a shared block, in blocks of their own.
const std::vector<ColumnDef> kAllKinds = {
    {"Id", Kind::Int, 0, true},  {"Short", Kind::Int, 0, false, true},
    {"Long", Kind::Int},         {"Tekst", Kind::Text, 20},
    {"Notatka", Kind::Memo, 20}, {"Data", Kind::Date},
    {"Kwota", Kind::Amount},     {"Flaga", Kind::Logical},
};

TEST_F(ParadoxFiles, EveryKindOfFieldReadsBackAsWritten) {
    const QString longMemo = QString(U("Długa notatka, wiersz 1\n")).repeated(200);
    const std::vector<QVariantList> rows = {
        {1, -7, 100000, U("Żółć gęślą"), U("krótka"), QDate(1961, 3, 5), "1234.56", true},
        {2, 0, -5, "", U("w bloku wspólnym – ćma"), QDate(2006, 12, 31), "-0.01", false},
        {3, {}, {}, {}, longMemo, {}, {}, {}},
        {4, 32767, 2147483647, "abcdefghijklmnopqrst", "", QDate(1, 1, 1), "0", {}},
    };
    paradox::TParadoxWriter writer;
    ASSERT_TRUE(writer.Create(Path("T.DB"), kAllKinds, Path("T.MB")));
    for (const QVariantList &row : rows)
        ASSERT_TRUE(writer.Append(row)) << writer.Error().toStdString();
    ASSERT_TRUE(writer.Close());

    paradox::TParadoxTable t;
    ASSERT_TRUE(t.Read(Path("T.DB"), Path("T.MB"))) << t.Error().toStdString();
    ASSERT_EQ(t.RecordCount(), 4);
    ASSERT_EQ(t.Fields().size(), kAllKinds.size());
    EXPECT_EQ(t.FieldIndex("notatka"), 4);
    EXPECT_EQ(t.FieldIndex("Brak"), -1);
    const Kind kinds[] = {Kind::Int,  Kind::Int,  Kind::Int,    Kind::Text,
                          Kind::Memo, Kind::Date, Kind::Amount, Kind::Logical};
    for (size_t i = 0; i < kAllKinds.size(); ++i)
        EXPECT_EQ(t.Fields()[i].kind, kinds[i]) << i;

    EXPECT_EQ(t.Value(0, 1), QVariant(qlonglong(-7)));
    EXPECT_EQ(t.Value(0, 2), QVariant(qlonglong(100000)));
    EXPECT_EQ(t.Value(0, 3).toString(), U("Żółć gęślą"));
    EXPECT_EQ(t.Value(0, 4).toString(), U("krótka"));
    EXPECT_EQ(t.Value(0, 5).toDate(), QDate(1961, 3, 5));
    EXPECT_EQ(paradox::AmountOf(t.Value(0, 6)), Money::Of(1234, 56));
    EXPECT_EQ(t.Value(0, 7), QVariant(true));
    EXPECT_EQ(t.Value(1, 1), QVariant(qlonglong(0)));
    EXPECT_EQ(t.Value(1, 4).toString(), U("w bloku wspólnym – ćma"));
    EXPECT_EQ(paradox::AmountOf(t.Value(1, 6)), Money::Of(0, -1));
    EXPECT_EQ(t.Value(1, 7), QVariant(false));
    EXPECT_EQ(t.Value(2, 4).toString(), longMemo);
    for (int field : {1, 2, 3, 5, 6, 7})
        EXPECT_FALSE(t.Value(2, field).isValid()) << field;
    EXPECT_EQ(t.Value(3, 3).toString(), "abcdefghijklmnopqrst");
    EXPECT_FALSE(t.Value(3, 4).isValid());
    EXPECT_EQ(t.Value(3, 5).toDate(), QDate(1, 1, 1));
    EXPECT_EQ(paradox::AmountOf(t.Value(3, 6)), Money());
}

// Writes the table of every kind and returns its two files' bytes.
class DamagedFiles : public ParadoxFiles {
  protected:
    void SetUp() override {
        paradox::TParadoxWriter writer;
        ASSERT_TRUE(writer.Create(Path("T.DB"), kAllKinds, Path("T.MB")));
        for (int i = 1; i <= 40; ++i)
            ASSERT_TRUE(writer.Append({i, i, i, "tekst", QString("memo %1 ").arg(i).repeated(i),
                                       QDate(2006, 1, 1).addDays(i), "1.5", i % 2 == 0}));
        ASSERT_TRUE(writer.Close());
        db = Bytes("T.DB");
        mb = Bytes("T.MB");
        headerSize = quint8(db[2]) | quint8(db[3]) << 8;
        ASSERT_GT(db.size(), headerSize);
    }
    bool ReadsAfter(const QByteArray &newDb, const QByteArray &newMb) {
        Put("D.DB", newDb);
        Put("D.MB", newMb);
        paradox::TParadoxTable t;
        return t.Read(Path("D.DB"), Path("D.MB"));
    }
    static QByteArray With(QByteArray bytes, int at, std::initializer_list<int> values) {
        for (int v : values)
            bytes[at++] = char(v);
        return bytes;
    }
    QByteArray db, mb;
    int headerSize = 0;
};

TEST_F(DamagedFiles, TruncatedOrInconsistentFilesAreRefused) {
    ASSERT_TRUE(ReadsAfter(db, mb));
    const int block = headerSize; // the first data block: next, previous, records' size
    const struct {
        const char *what;
        QByteArray db;
        QByteArray mb;
    } cases[] = {
        {"empty file", QByteArray(), mb},
        {"header cut", db.left(0x50), mb},
        {"header cut after the fields", db.left(0x200), mb},
        {"data block cut", db.left(headerSize + 100), mb},
        {"last byte missing", db.left(db.size() - 1), mb},
        {"one record more than the blocks hold", With(db, 0x06, {41}), mb},
        {"record size not the fields' sum", With(db, 0x00, {db[0] + 1}), mb},
        {"field count too large", With(db, 0x21, {200}), mb},
        {"unknown field type", With(db, 0x78, {0x42}), mb},
        {"primary index instead of a table", With(db, 0x04, {1}), mb},
        {"first block beyond the file", With(db, 0x0E, {9}), mb},
        {"block chained to itself", With(db, block, {1, 0}), mb},
        {"block holding more than fits", With(db, block + 4, {0xF0, 0x7F}), mb},
        {"memo file missing", db, QByteArray()},
        {"memo file cut", db, mb.left(4200)},
        {"memo file zeroed", db, QByteArray(mb.size(), '\0')},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(ReadsAfter(c.db, c.mb)) << c.what;
}

TEST_F(DamagedFiles, RandomDamageNeverCrashes) {
    std::mt19937 random(2006);
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        QByteArray d = db, m = mb;
        QByteArray &target = round % 3 == 2 ? m : d;
        const int flips = 1 + int(random() % 8);
        for (int i = 0; i < flips; ++i)
            target[int(random() % target.size())] = char(random());
        if (!ReadsAfter(d, m))
            ++refused;
    }
    EXPECT_GT(refused, 0); // the damage was seen at least sometimes
}

TEST(ParadoxMemo, DescriptorsPointingAnywhereElseGiveNothing) {
    // a type 3 block at 4096 holding a 20-byte memo at index 0, 16 bytes in
    QByteArray mb(8192, '\0');
    mb[4096] = 3;
    const int entry = 4096 + 12;
    mb[entry] = char(0x15); // data at 0x15 * 16
    mb[entry + 1] = 2;      // two 16-byte chunks
    mb[entry + 4] = 4;      // the last holding 4 bytes
    mb.replace(4096 + 0x150, 20, "0123456789abcdefghij");
    const auto field = [](qint64 pointer, qint64 size) {
        QByteArray f(20, 'x');
        for (int i = 0; i < 4; ++i) {
            f[10 + i] = char(pointer >> (8 * i));
            f[14 + i] = char(size >> (8 * i));
        }
        return f;
    };
    EXPECT_EQ(paradox::MemoBytes(field(4096, 20), mb), QByteArray("0123456789abcdefghij"));
    EXPECT_EQ(paradox::MemoBytes(field(0, 0), mb), QByteArray());
    EXPECT_EQ(paradox::MemoBytes(field(0, 4), mb), QByteArray("xxxx"));
    const struct {
        const char *what;
        qint64 pointer, size;
    } bad[] = {
        {"length differs from the table entry", 4096, 21},
        {"entry index past the table", 4096 + 64, 20},
        {"block beyond the file", 8192 * 4, 20},
        {"pointer into the header block", 0, 20},
        {"single-blob block expected", 4096 + 0xff, 20},
        {"huge length", 4096, 0x7fffffff},
    };
    for (const auto &b : bad)
        EXPECT_EQ(paradox::MemoBytes(field(b.pointer, b.size), mb), std::nullopt) << b.what;
    EXPECT_EQ(paradox::MemoBytes(QByteArray(9, 'x'), mb), std::nullopt) << "field too short";
}

} // namespace
