#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// The backup archive: one index file of 28-byte records (one per archived
// file) and numbered data volumes holding the files' contents one after
// another. Every name starts with "Pit3x_2007".
namespace archive {

constexpr int kRecordSize = 28;
constexpr int kNameBytes = 20;              // names are cut to this many bytes
constexpr qint64 kMaxFileSize = 0x7fffffff; // sizes are signed 32-bit

QString IndexName();       // "Pit3x_2007#.001", the index on the archive medium
QString VolumeName(int k); // "Pit3x_2007.001" for k = 1, …
QString WorkIndexName();   // "Pit3x_2007#.000", built in the data folder
QString WorkDataName();    // "Pit3x_2007.000", built in the data folder

// One archived file: its name without a folder and its size in bytes.
struct Entry {
    QString name;
    qint64 size = 0;
};

// The name in Windows-1250, cut to 20 bytes.
QByteArray EncodeName(const QString &name);
// One index record: name length, 20 name bytes (zero-padded), 3 zero bytes,
// the size as a little-endian signed 32-bit integer.
QByteArray EncodeRecord(const Entry &entry);

// Reads a whole index. False, with the reason in *error, when its length is
// not a multiple of 28, a name length is over 20, a size is negative, a name
// is not a plain file name (empty, ".", "..", or holding a folder separator),
// which would let an archive write outside the data folder, or a name comes
// twice.
bool DecodeIndex(const QByteArray &index, std::vector<Entry> *entries, QString *error);

qint64 TotalSize(const std::vector<Entry> &entries); // the data stream's length

} // namespace archive
