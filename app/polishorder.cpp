#include "app/polishorder.h"

#include <array>

namespace {

char16_t Weight(QChar c) {
    static const QString alphabet = QString::fromUtf8("AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ");
    const QChar upper = c.toUpper();
    qsizetype letter = alphabet.indexOf(upper);
    bool variant = false;
    if (letter < 0 && upper.decompositionTag() != QChar::NoDecomposition) {
        letter = alphabet.indexOf(upper.decomposition().at(0));
        variant = true;
    }
    if (letter >= 0)
        return char16_t(0x1000 + letter * 2 + variant);
    if (c.isDigit())
        return char16_t(0x0800 + c.digitValue());
    return c.unicode() < 0x0800 ? c.unicode() : char16_t(0x2000);
}

} // namespace

std::u16string PolishKey(const QString &text) {
    static const std::array<char16_t, 0x250> table = [] {
        std::array<char16_t, 0x250> t{};
        for (char16_t c = 0; c < t.size(); ++c)
            t[c] = Weight(QChar(c));
        return t;
    }();
    std::u16string key(size_t(text.size()), u'\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        key[size_t(i)] = c < table.size() ? table[c] : Weight(QChar(c));
    }
    return key;
}
