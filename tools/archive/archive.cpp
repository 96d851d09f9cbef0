#include "tools/archive/archive.h"

#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

namespace archive {

namespace {

constexpr const char *kBase = "Pit3x_2007";
constexpr const char *kCodePage = "windows-1250";
constexpr int kSizeOffset = 24;

bool IsPlainFileName(const QString &name) {
    if (name.isEmpty() || name == "." || name == "..")
        return false;
    for (const QChar c : name)
        if (c == '/' || c == '\\' || c.unicode() < 0x20)
            return false;
    return true;
}

bool DecodeRecord(const char *record, Entry *entry, QString *error) {
    const int length = static_cast<unsigned char>(record[0]);
    if (length > kNameBytes) {
        *error = QString::fromUtf8("nazwa pliku ma %1 bajtów").arg(length);
        return false;
    }
    entry->name = QStringDecoder(kCodePage).decode(QByteArrayView(record + 1, length));
    entry->size = qFromLittleEndian<qint32>(record + kSizeOffset);
    if (entry->size < 0) {
        *error = QString::fromUtf8("ujemny rozmiar pliku %1").arg(entry->name);
        return false;
    }
    if (!IsPlainFileName(entry->name)) {
        *error = QString::fromUtf8("\"%1\" nie jest nazwą pliku").arg(entry->name);
        return false;
    }
    return true;
}

} // namespace

QString IndexName() {
    return QString(kBase) + "#.001";
}

QString VolumeName(int k) {
    return QString("%1.%2").arg(kBase).arg(k, 3, 10, QChar('0'));
}

QString WorkIndexName() {
    return QString(kBase) + "#.000";
}

QString WorkDataName() {
    return QString(kBase) + ".000";
}

QByteArray EncodeName(const QString &name) {
    const QByteArray bytes = QStringEncoder(kCodePage).encode(name);
    return bytes.left(kNameBytes);
}

QByteArray EncodeRecord(const Entry &entry) {
    QByteArray record(kRecordSize, '\0');
    const QByteArray name = EncodeName(entry.name);
    record[0] = static_cast<char>(name.size());
    std::copy(name.begin(), name.end(), record.begin() + 1);
    qToLittleEndian<qint32>(static_cast<qint32>(entry.size), record.data() + kSizeOffset);
    return record;
}

bool DecodeIndex(const QByteArray &index, std::vector<Entry> *entries, QString *error) {
    entries->clear();
    if (index.size() % kRecordSize != 0) {
        *error = QString::fromUtf8("długość %1 B nie jest wielokrotnością %2 B")
                     .arg(index.size())
                     .arg(kRecordSize);
        return false;
    }
    QSet<QString> names;
    for (qsizetype at = 0; at < index.size(); at += kRecordSize) {
        Entry entry;
        if (!DecodeRecord(index.constData() + at, &entry, error))
            return false;
        // which of two entries of one name would be the file is anybody's guess
        if (names.contains(entry.name)) {
            *error = QString::fromUtf8("plik %1 występuje w nim więcej niż raz").arg(entry.name);
            return false;
        }
        names.insert(entry.name);
        entries->push_back(entry);
    }
    return true;
}

qint64 TotalSize(const std::vector<Entry> &entries) {
    qint64 total = 0;
    for (const Entry &e : entries)
        total += e.size;
    return total;
}

} // namespace archive
