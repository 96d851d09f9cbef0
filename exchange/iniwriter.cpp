#include "exchange/iniwriter.h"

#include "app/outputfile.h"
#include "exchange/cp1250.h"

namespace {

constexpr char kLineFeed = char(0xFE);
constexpr char kCarriageReturn = char(0xFF);

// The characters that Windows-1250 writes as 0xFE and 0xFF.
bool IsSeparatorChar(QChar c) {
    return c == QChar(0x0163) || c == QChar(0x02D9);
}

bool NeedsQuotes(const QByteArray &v) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (blank(v.front()) || blank(v.back()))
        return true;
    return v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front();
}

QString OneLine(QString text) {
    return text.replace('\r', ' ').replace('\n', ' ');
}

} // namespace

QByteArray TIniWriter::Encode(const QString &section, const QString &key, const QString &text,
                              bool separators) {
    const QByteArray bytes = ToCp1250(text);
    QString lost;
    qsizetype i = 0;
    for (QChar c : text) {
        // ToCp1250 gives one byte per UTF-16 unit: a '?' for a character it lacks
        const bool missing = bytes[i] == '?' && c != '?';
        if (missing || (separators && IsSeparatorChar(c)))
            lost += QString("%1 (U+%2) ")
                        .arg(c)
                        .arg(QString::number(c.unicode(), 16).rightJustified(4, '0').toUpper());
        ++i;
    }
    if (lost.isEmpty())
        return bytes;
    lossy_ << "[" + section + "] " + key + ": " + lost.trimmed();
    QByteArray safe = bytes;
    if (separators)
        for (qsizetype j = 0; j < safe.size(); ++j)
            if (safe[j] == kLineFeed || safe[j] == kCarriageReturn)
                safe[j] = '?';
    return safe;
}

void TIniWriter::Put(const QString &section, const QString &key, QByteArray value) {
    if (value.trimmed().isEmpty())
        return;
    if (NeedsQuotes(value))
        value = '"' + value + '"';
    auto it = index_.constFind(section);
    if (it == index_.cend()) {
        it = index_.insert(section, sections_.size());
        sections_.push_back({section, {}});
    }
    auto &keys = sections_[*it].keys;
    for (auto &[k, v] : keys)
        if (k == key) {
            v = value;
            return;
        }
    keys.emplace_back(key, value);
    ++keys_;
}

void TIniWriter::Text(const QString &section, const QString &key, const QString &text) {
    Put(section, key, Encode(section, key, OneLine(text), false));
}

void TIniWriter::Memo(const QString &section, const QString &key, const QString &text) {
    QString lines = text;
    lines.replace("\r\n", "\n").replace('\r', '\n');
    QByteArray value;
    const QStringList parts = lines.split('\n');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            value += QByteArray() + kCarriageReturn + kLineFeed;
        value += Encode(section, key, parts[i], true);
    }
    Put(section, key, value);
}

void TIniWriter::Items(const QString &section, const QString &key,
                       const std::vector<std::pair<QString, QString>> &items) {
    QByteArray value;
    for (const auto &[description, amount] : items)
        value += Encode(section, key, OneLine(description), true) + kLineFeed + ToCp1250(amount) +
                 kLineFeed;
    Put(section, key, value);
}

QByteArray TIniWriter::Bytes() const {
    QByteArray out;
    for (const Section &s : sections_) {
        out += "[" + ToCp1250(s.name) + "]\r\n";
        for (const auto &[k, v] : s.keys)
            out += ToCp1250(k) + "=" + v + "\r\n";
    }
    return out;
}

bool TIniWriter::Save(const QString &path, const QString &dataFolder, QString *error) const {
    return outputfile::WriteWhole(path, dataFolder, Bytes(), error);
}
