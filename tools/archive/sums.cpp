#include "tools/archive/sums.h"

#include <QList>

namespace archive {

namespace {

constexpr char kHeader[] = "ULVO2007 CRC32C";

} // namespace

QString SumsEntryName() {
    return "Pit3x_2007.sum";
}

QByteArray EncodeSums(const std::vector<Sum> &sums) {
    QByteArray text = QByteArray(kHeader) + "\n";
    for (const Sum &s : sums)
        text += QByteArray::number(s.crc, 16).rightJustified(8, '0') + ' ' +
                QByteArray::number(s.size) + ' ' + s.name.toUtf8() + '\n';
    return text;
}

bool DecodeSums(const QByteArray &text, std::vector<Sum> *sums) {
    sums->clear();
    QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 2 || lines.front() != kHeader || !lines.back().isEmpty())
        return false;
    lines.removeLast();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split(' ');
        if (fields.size() < 3 || fields[0].size() != 8)
            return false;
        bool crcOk = false, sizeOk = false;
        Sum s;
        s.crc = fields[0].toUInt(&crcOk, 16);
        s.size = fields[1].toLongLong(&sizeOk);
        s.name = QString::fromUtf8(lines[i].mid(fields[0].size() + fields[1].size() + 2));
        if (!crcOk || !sizeOk)
            return false;
        sums->push_back(s);
    }
    return true;
}

QString CompareSums(const std::vector<Sum> &read, const std::vector<Sum> &recorded) {
    if (read.size() != recorded.size())
        return QString::fromUtf8("suma kontrolna obejmuje %1 plików, archiwum ma ich %2")
            .arg(recorded.size())
            .arg(read.size());
    for (size_t i = 0; i < read.size(); ++i)
        if (read[i].name != recorded[i].name || read[i].size != recorded[i].size ||
            read[i].crc != recorded[i].crc)
            return QString::fromUtf8("suma kontrolna pliku %1 nie zgadza się").arg(read[i].name);
    return QString();
}

} // namespace archive
