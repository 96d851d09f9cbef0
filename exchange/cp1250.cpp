#include "exchange/cp1250.h"

#include <QHash>
#include <QStringDecoder>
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
    // the reverse of the decoding table, built once
    static const QHash<char16_t, char> bytes = [] {
        QHash<char16_t, char> b;
        const std::array<char16_t, 256> &table = Table();
        for (int i = 0x80; i < 256; ++i)
            if (!IsUndefinedCp1250(static_cast<unsigned char>(i)))
                b.insert(table[i], char(i));
        return b;
    }();
    QByteArray out(text.size(), Qt::Uninitialized);
    char *p = out.data();
    for (QChar c : text)
        *p++ = c.unicode() < 0x80 ? char(c.unicode()) : bytes.value(c.unicode(), '?');
    return out;
}

bool IsUndefinedCp1250(unsigned char byte) {
    return byte == 0x81 || byte == 0x83 || byte == 0x88 || byte == 0x90 || byte == 0x98;
}
