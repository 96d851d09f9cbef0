#include "exchange/paradox.h"

#include "exchange/cp1250.h"
#include "exchange/paradoxlayout.h"

extern "C" {
#include <paradox.h>
}

#include <QDate>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace paradox {

namespace {

// Paradox dates count days from 1 January of year 1 (day 1); Julian day numbers
// count from 4713 BC.
constexpr qint64 kJulianDayOfDayZero = 1721425;
// No table of an installation comes near this; a bigger file is not one of them.
constexpr qint64 kMaxFileSize = 512LL * 1024 * 1024;

QString Decode(const QByteArray &bytes) {
    return FromCp1250(bytes);
}

bool ReadFile(const QString &path, QByteArray *bytes, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + ": " + file.errorString();
        return false;
    }
    if (file.size() > kMaxFileSize) {
        *error = path + ": file too large";
        return false;
    }
    *bytes = file.readAll();
    return true;
}

Kind KindOf(int type) {
    switch (type) {
    case pxfAlpha:
        return Kind::Text;
    case pxfMemoBLOb:
    case pxfFmtMemoBLOb:
        return Kind::Memo;
    case pxfShort:
    case pxfLong:
    case pxfAutoInc:
        return Kind::Int;
    case pxfLogical:
        return Kind::Logical;
    case pxfDate:
        return Kind::Date;
    case pxfCurrency:
    case pxfNumber:
        return Kind::Amount;
    default:
        return Kind::Other;
    }
}

// pxlib's messages go nowhere: a failure is reported by the return values.
void Quiet(pxdoc_t *, int, const char *, void *) {}

struct PxDeleter {
    void operator()(pxdoc_t *px) const { PX_delete(px); }
};
struct FileCloser {
    void operator()(FILE *f) const { std::fclose(f); }
};

// A field of all zero bytes is empty. Checked here: pxlib's own test for an
// empty long integer or date reads past the field on 64-bit systems.
bool Empty(const char *data, int length) {
    return std::all_of(data, data + length, [](char c) { return c == 0; });
}

// One field of a record, decoded by pxlib; memo texts come from the memo file.
QVariant FieldValue(pxdoc_t *px, int type, char *data, int length, const QByteArray &mb, bool *ok) {
    if (Empty(data, length))
        return {};
    long number = 0;
    short small = 0;
    double real = 0;
    char flag = 0;
    switch (type) {
    case pxfAlpha: {
        char *text = nullptr;
        if (PX_get_data_alpha(px, data, length, &text) <= 0 || !text)
            return {};
        const QString value = Decode(QByteArray(text));
        px->free(px, text);
        return value;
    }
    case pxfMemoBLOb:
    case pxfFmtMemoBLOb: {
        const std::optional<QByteArray> bytes = MemoBytes(QByteArray(data, length), mb);
        *ok = bytes.has_value();
        if (!bytes || bytes->isEmpty())
            return {};
        return Decode(*bytes).replace("\r\n", "\n");
    }
    case pxfShort:
        return PX_get_data_short(px, data, length, &small) > 0 ? QVariant(qlonglong(small))
                                                               : QVariant();
    case pxfLong:
    case pxfAutoInc:
        return PX_get_data_long(px, data, length, &number) > 0 ? QVariant(qlonglong(number))
                                                               : QVariant();
    case pxfDate:
        return PX_get_data_long(px, data, length, &number) > 0 && number > 0
                   ? QVariant(QDate::fromJulianDay(number + kJulianDayOfDayZero))
                   : QVariant();
    case pxfLogical:
        return PX_get_data_byte(px, data, length, &flag) > 0 ? QVariant(flag != 0) : QVariant();
    case pxfCurrency:
    case pxfNumber:
        return PX_get_data_double(px, data, length, &real) > 0 ? QVariant(real) : QVariant();
    default:
        return {};
    }
}

} // namespace

std::optional<Money> MoneyFromDouble(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    if (value == 0)
        return Money();
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent); // value = fraction * 2^exponent
    // value = mantissa * 2^shift exactly, the mantissa a 53-bit integer
    const auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 53));
    const int shift = exponent - 53;
    Int128 scaled = Int128(mantissa) * Money::kScale;
    const bool negative = scaled < 0;
    if (negative)
        scaled = -scaled;
    const Int128 limit = INT64_MAX;
    if (shift >= 0) {
        if (shift > 62 || scaled > (limit >> shift))
            return std::nullopt;
        scaled <<= shift;
    } else if (-shift > 70) {
        scaled = 0; // below half a ten-thousandth
    } else {
        const int k = -shift;
        Int128 quotient = scaled >> k;
        const Int128 rest = scaled - (quotient << k);
        const Int128 half = Int128(1) << (k - 1);
        if (rest > half || (rest == half && (quotient & 1)))
            ++quotient;
        scaled = quotient;
    }
    if (scaled > limit)
        return std::nullopt;
    const auto raw = static_cast<std::int64_t>(scaled);
    return Money::FromRaw(negative ? -raw : raw);
}

std::optional<QByteArray> MemoBytes(const QByteArray &field, const QByteArray &mb) {
    const auto byte = [](const QByteArray &b, qsizetype at) {
        return static_cast<qint64>(static_cast<unsigned char>(b[at]));
    };
    const auto u32 = [&](const QByteArray &b, qsizetype at) {
        return byte(b, at) | byte(b, at + 1) << 8 | byte(b, at + 2) << 16 | byte(b, at + 3) << 24;
    };
    const qsizetype leader = field.size() - 10;
    if (leader < 0)
        return std::nullopt;
    const qint64 pointer = u32(field, leader);
    const qint64 size = u32(field, leader + 4);
    if (size == 0)
        return QByteArray();
    if (size <= leader)
        return field.left(size);
    const qint64 block = pointer & 0xffffff00;
    const qint64 index = pointer & 0xff;
    if (block == 0 || block + 12 > mb.size())
        return std::nullopt;
    if (byte(mb, block) == 2) { // one memo in whole blocks: a 9-byte head, then the text
        if (index != 0xff || u32(mb, block + 3) != size || block + 9 + size > mb.size())
            return std::nullopt;
        return mb.mid(block + 9, size);
    }
    if (byte(mb, block) == 3) { // small memos sharing a 4 KB block, found through a table
        const qint64 entry = block + 12 + index * 5;
        if (index > 63 || entry + 5 > mb.size())
            return std::nullopt;
        const qint64 start = byte(mb, entry) * 16;
        const qint64 chunks = byte(mb, entry + 1);
        if (chunks == 0 || (chunks - 1) * 16 + byte(mb, entry + 4) != size || start + size > 4096 ||
            block + start + size > mb.size())
            return std::nullopt;
        return mb.mid(block + start, size);
    }
    return std::nullopt;
}

bool TParadoxTable::Fail(const QString &error) {
    error_ = error;
    fields_.clear();
    byName_.clear();
    records_.clear();
    return false;
}

int TParadoxTable::FieldIndex(const QString &name) const {
    return byName_.value(name.toUpper(), -1);
}

bool TParadoxTable::Read(const QString &dbPath, const QString &mbPath) {
    error_.clear();
    fields_.clear();
    byName_.clear();
    records_.clear();
    QByteArray mb;
    if (!mbPath.isEmpty() && !ReadFile(mbPath, &mb, &error_))
        return Fail(error_);
    return ReadRecords(dbPath, mb);
}

// The file's structure is checked here first, so pxlib reads only a file
// whose header and blocks are consistent; it then gives the field names and
// decodes each value. The .MB file is not handed to pxlib: its memo-file
// opening overruns a stack buffer in the version we build against.
bool TParadoxTable::ReadRecords(const QString &dbPath, const QByteArray &mb) {
    QByteArray file;
    Layout layout;
    QString error;
    if (!ReadFile(dbPath, &file, &error))
        return Fail(error);
    if (!ReadLayout(file, &layout, &error))
        return Fail(dbPath + ": " + error);
    std::unique_ptr<pxdoc_t, PxDeleter> px(PX_new2(Quiet, nullptr, nullptr, nullptr));
    std::unique_ptr<FILE, FileCloser> stream(fmemopen(file.data(), file.size(), "rb"));
    if (!px || !stream)
        return Fail(dbPath + ": out of memory");
    if (PX_open_fp(px.get(), stream.get()) < 0) {
        // a failed opening frees the block index but leaves its pointer behind
        px->px_indexdata = nullptr;
        return Fail(dbPath + ": not a Paradox table");
    }
    px->px_stream->close = px_true; // PX_delete closes the stream and frees it
    stream.release();
    if (PX_get_num_fields(px.get()) != int(layout.fieldTypes.size()))
        return Fail(dbPath + ": not a Paradox table");
    for (size_t i = 0; i < layout.fieldTypes.size(); ++i) {
        const pxfield_t *f = PX_get_field(px.get(), int(i));
        fields_.push_back({Decode(QByteArray(f->px_fname)), KindOf(layout.fieldTypes[i]),
                           layout.fieldLengths[i]});
        const QString key = fields_.back().name.toUpper();
        if (!byName_.contains(key)) // of two fields of one name the first counts
            byName_.insert(key, int(i));
    }
    for (int offset : layout.records) {
        std::vector<QVariant> row;
        char *data = file.data() + offset;
        for (size_t i = 0; i < fields_.size(); ++i) {
            bool ok = true;
            row.push_back(
                FieldValue(px.get(), layout.fieldTypes[i], data, layout.fieldLengths[i], mb, &ok));
            if (!ok)
                return Fail(dbPath + ": damaged memo of field " + fields_[i].name);
            data += layout.fieldLengths[i];
        }
        records_.push_back(std::move(row));
    }
    return true;
}

QString TextOf(const QVariant &value) {
    return value.isValid() ? value.toString() : QString("");
}

std::optional<Money> AmountOf(const QVariant &value) {
    if (value.typeId() != QMetaType::Double)
        return std::nullopt;
    return MoneyFromDouble(value.toDouble());
}

} // namespace paradox
