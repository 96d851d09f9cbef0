#include "exchange/paradoxwriter.h"

#include "app/outputfile.h"
#include "exchange/cp1250.h"

extern "C" {
#include <paradox.h>
}

#include <QDate>
#include <QFileInfo>
#include <cstdlib>
#include <cstring>

namespace paradox {

namespace {

constexpr qint64 kJulianDayOfDayZero = 1721425; // see the reader
// Room for a table being built: untouched pages of the zeroed allocation cost nothing.
constexpr size_t kCapacity = 256u * 1024 * 1024;

char TypeOf(const ColumnDef &c) {
    switch (c.kind) {
    case Kind::Text:
        return pxfAlpha;
    case Kind::Memo:
        return pxfMemoBLOb;
    case Kind::Int:
        return c.autoIncrement ? pxfAutoInc : c.int16 ? pxfShort : pxfLong;
    case Kind::Logical:
        return pxfLogical;
    case Kind::Date:
        return pxfDate;
    case Kind::Amount:
        return pxfCurrency;
    case Kind::Other:
        break;
    }
    return pxfBytes;
}

int LengthOf(const ColumnDef &c) {
    switch (TypeOf(c)) {
    case pxfShort:
        return 2;
    case pxfLong:
    case pxfAutoInc:
    case pxfDate:
        return 4;
    case pxfLogical:
        return 1;
    case pxfCurrency:
        return 8;
    default:
        return c.length;
    }
}

void Quiet(pxdoc_t *, int, const char *, void *) {}

} // namespace

bool TParadoxWriter::MemoryFile::Open() {
    buffer.reset(static_cast<char *>(std::calloc(kCapacity, 1)));
    stream = buffer ? fmemopen(buffer.get(), kCapacity, "w+") : nullptr;
    return stream != nullptr;
}

bool TParadoxWriter::MemoryFile::Save() const {
    if (!stream)
        return true;
    std::fflush(stream);
    std::fseek(stream, 0, SEEK_END);
    const long size = std::ftell(stream);
    QString error;
    return size >= 0 && size_t(size) < kCapacity &&
           outputfile::WriteWhole(path, {}, QByteArray(buffer.get(), qsizetype(size)), &error);
}

void TParadoxWriter::MemoryFile::Discard() {
    if (stream)
        std::fclose(stream);
    stream = nullptr;
    buffer.reset();
}

TParadoxWriter::TParadoxWriter() = default;

TParadoxWriter::~TParadoxWriter() {
    Release();
    db_.Discard();
    mb_.Discard();
}

bool TParadoxWriter::Create(const QString &dbPath, const std::vector<ColumnDef> &columns,
                            const QString &mbPath) {
    Release();
    db_.Discard();
    mb_.Discard();
    columns_ = columns;
    db_.path = dbPath;
    mb_.path = mbPath;
    px_ = PX_new2(Quiet, nullptr, nullptr, nullptr);
    // pxlib keeps the field array and frees it, with the names, in PX_delete
    auto *fields = static_cast<pxfield_t *>(std::calloc(columns.size(), sizeof(pxfield_t)));
    for (size_t i = 0; i < columns.size(); ++i) {
        fields[i].px_fname = strdup(ToCp1250(columns[i].name).constData());
        fields[i].px_ftype = TypeOf(columns[i]);
        fields[i].px_flen = LengthOf(columns[i]);
    }
    if (!db_.Open() ||
        PX_create_fp(px_, fields, int(columns.size()), db_.stream, pxfFileTypNonIndexDB) < 0) {
        error_ = "cannot create " + dbPath;
        Release();
        return false;
    }
    PX_set_tablename(px_, QFileInfo(dbPath).fileName().toLatin1().constData());
    if (!mbPath.isEmpty()) {
        pxblob_t *blob = PX_new_blob(px_);
        if (!blob || !mb_.Open() || PX_create_blob_fp(blob, mb_.stream) < 0) {
            error_ = "cannot create " + mbPath;
            Release();
            return false;
        }
    }
    return true;
}

void TParadoxWriter::PutValue(const ColumnDef &column, char *data, const QVariant &value) {
    const int length = LengthOf(column);
    const bool empty = !value.isValid() || value.isNull();
    switch (TypeOf(column)) {
    case pxfAlpha: {
        QByteArray bytes = ToCp1250(value.toString());
        PX_put_data_alpha(px_, data, length, empty ? nullptr : bytes.data());
        break;
    }
    case pxfMemoBLOb: {
        QByteArray bytes = ToCp1250(value.toString().replace("\n", "\r\n"));
        if (PX_put_data_blob(px_, data, length, bytes.data(), int(bytes.size())) < 0)
            error_ = "cannot write memo " + column.name;
        break;
    }
    case pxfShort:
        PX_put_data_short(px_, data, empty ? 0 : 2, short(value.toInt()));
        break;
    case pxfLong:
    case pxfAutoInc:
        PX_put_data_long(px_, data, empty ? 0 : 4, value.toInt());
        break;
    case pxfDate: {
        const QDate date = value.toDate();
        PX_put_data_long(px_, data, date.isValid() ? 4 : 0,
                         int(date.toJulianDay() - kJulianDayOfDayZero));
        break;
    }
    case pxfLogical:
        PX_put_data_byte(px_, data, empty ? 0 : 1, char(value.toBool() ? 1 : 0));
        break;
    case pxfCurrency:
        // the file format stores amounts as doubles
        PX_put_data_double(px_, data, empty ? 0 : 8, value.toString().toDouble());
        break;
    default:
        break;
    }
}

bool TParadoxWriter::Append(const QVariantList &values) {
    if (!px_ || values.size() != qsizetype(columns_.size())) {
        error_ = "wrong number of values";
        return false;
    }
    QByteArray record(PX_get_recordsize(px_), '\0');
    char *data = record.data();
    error_.clear();
    for (size_t i = 0; i < columns_.size(); ++i) {
        PutValue(columns_[i], data, values[qsizetype(i)]);
        data += LengthOf(columns_[i]);
    }
    if (error_.isEmpty() && PX_put_record(px_, record.data()) < 0)
        error_ = "cannot write a record";
    return error_.isEmpty();
}

void TParadoxWriter::Release() {
    if (!px_)
        return;
    if (px_->px_blob) {
        PX_delete_blob(px_->px_blob);
        px_->px_blob = nullptr;
    }
    PX_delete(px_);
    px_ = nullptr;
}

bool TParadoxWriter::Close() {
    if (!px_)
        return false;
    pxblob_t *blob = px_->px_blob;
    px_->px_blob = nullptr;
    // writes the data block pxlib keeps in memory; a stream pxlib did not
    // open stays open
    PX_close(px_);
    const bool ok = db_.Save() && mb_.Save();
    if (!ok)
        error_ = "cannot write " + db_.path;
    if (blob) { // pxlib closes the memo stream and frees what it keeps for it
        blob->mb_stream->close = px_true;
        PX_delete_blob(blob);
        mb_.stream = nullptr;
    }
    Release();
    db_.Discard();
    mb_.Discard();
    return ok;
}

} // namespace paradox
