#include "exchange/cp1250.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace {

const std::array<char16_t, 256> &Table() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        QStringDecoder decoder("windows-1250");
        const QString decoded = decoder(all);
        for (int i = 0; i < 256; ++i)
            t[i] = i < decoded.size() ? decoded[i].unicode() : char16_t(i);
        return t;
    }();
    return table;
}

} // namespace

QString FromCp1250(QByteArrayView bytes) {
    const std::array<char16_t, 256> &table = Table();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char c : bytes)
        *out++ = QChar(table[static_cast<unsigned char>(c)]);
    return text;
}

QByteArray ToCp1250(const QString &text) {
    QStringEncoder encoder("windows-1250");
    QByteArray bytes;
    for (QChar c : text) {
        const QByteArray one = encoder(QString(c));
        bytes += encoder.hasError() || one.size() != 1 ? QByteArray("?") : one;
        encoder.resetState();
    }
    return bytes;
}

bool IsUndefinedCp1250(unsigned char byte) {
    return byte == 0x81 || byte == 0x83 || byte == 0x88 || byte == 0x90 || byte == 0x98;
}
