#include "exchange/winini.h"

#include "exchange/cp1250.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>
#include <set>

namespace {

constexpr qint64 kMaxSize = 16 * 1024 * 1024;

bool IsControl(unsigned char c) {
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != 0x1a) || c == 0x7f;
}

bool IsUtf(const QByteArray &bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
        bytes.startsWith("\xFE\xFF"))
        return true;
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(bytes); // decoding happens on conversion
    return !utf8.hasError();
}

QString Unquoted(const QString &value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

bool IsCp1250Text(const QByteArray &bytes) {
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (IsControl(b) || IsUndefinedCp1250(b))
            return false;
    }
    return !IsUtf(bytes);
}

void TWinIni::Clear() {
    sections_.clear();
    keyOrder_.clear();
    order_.clear();
    problems_.clear();
    endsInsideLine_ = false;
    endsInsideName_ = false;
    lastSection_.clear();
}

TWinIni::Status TWinIni::Load(const QString &path) {
    Clear();
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > kMaxSize || !file.open(QIODevice::ReadOnly))
        return Status::Unreadable;
    return Parse(file.readAll());
}

TWinIni::Status TWinIni::Parse(const QByteArray &bytes) {
    Clear();
    if (!IsCp1250Text(bytes))
        return Status::NotText;
    endsInsideLine_ = !bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r');
    std::set<QString> seen;
    QHash<QString, QString> *current = nullptr;
    QStringList *keys = nullptr;
    const QStringList lines = FromCp1250(bytes).split('\n');
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        endsInsideName_ = endsInsideLine_ && line.startsWith('[') && !line.contains(']');
        if (line.startsWith('[')) {
            const qsizetype end = line.indexOf(']');
            const QString name = Fold(line.mid(1, end < 0 ? -1 : end - 1));
            const bool first = seen.insert(name).second;
            current = first ? &sections_[name] : nullptr;
            keys = first ? &keyOrder_[name] : nullptr;
            lastSection_ = name;
            if (first)
                order_ << name;
            else
                problems_.push_back({name, QString::fromUtf8("powtórzona sekcja")});
            if (end < 0)
                problems_.push_back({name, QString::fromUtf8("nagłówek sekcji bez \"]\"")});
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        const QString key = eq > 0 ? Fold(line.left(eq)) : QString();
        if (key.isEmpty()) {
            problems_.push_back(
                {lastSection_, QString::fromUtf8("wiersz bez klucza \"%1\"").arg(line)});
            continue;
        }
        if (!current) {
            if (lastSection_.isEmpty())
                problems_.push_back({{}, QString::fromUtf8("wiersz poza sekcją \"%1\"").arg(line)});
            continue; // a repeated section's keys: the section is named already
        }
        if (current->contains(key)) {
            problems_.push_back({lastSection_, QString::fromUtf8("powtórzony klucz %1").arg(key)});
            continue;
        }
        current->insert(key, Unquoted(line.mid(eq + 1).trimmed()));
        *keys << key;
    }
    return Status::Ok;
}

bool TWinIni::HasSection(const QString &section) const {
    return sections_.contains(Fold(section));
}

QString TWinIni::Value(const QString &section, const QString &key, const QString &fallback) const {
    const auto s = sections_.constFind(Fold(section));
    if (s == sections_.cend())
        return fallback;
    return s->value(Fold(key), fallback);
}

QStringList TWinIni::Keys(const QString &section) const {
    return keyOrder_.value(Fold(section));
}
