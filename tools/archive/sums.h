#pragma once

#include "tools/archive/archive.h"

#include <QByteArray>
#include <vector>

// The checksum entry: one more entry of the archive, after the files, holding
// the size and the CRC-32C of every other entry as text lines in index order.
// Its name is no file of the data store, so a restore that does not know it
// makes a stray file of it and changes nothing of the data.
namespace archive {

QString SumsEntryName(); // "Pit3x_2007.sum"
constexpr qint64 kMaxSumsSize = 1 << 20;

struct Sum {
    QString name;
    qint64 size = 0;
    quint32 crc = 0;
};

QByteArray EncodeSums(const std::vector<Sum> &sums);
// False when the text is not a checksum entry.
bool DecodeSums(const QByteArray &text, std::vector<Sum> *sums);

// Compares what was read from an archive with its checksum entry; the first
// difference as a reason for a message, or an empty text when they agree.
QString CompareSums(const std::vector<Sum> &read, const std::vector<Sum> &recorded);

} // namespace archive
