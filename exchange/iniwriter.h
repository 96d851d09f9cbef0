#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Writes a Windows INI file the way the Windows profile functions leave it:
// Windows-1250 bytes without a byte-order mark, CR LF line ends, sections
// and keys in the order first written, names spelled as given. A blank value
// is not written. A value that Windows would trim or unquote is put in quotes,
// so it reads back as written.
class TIniWriter {
  public:
    // A one-line text; a CR or LF in it becomes a blank, so that it cannot
    // start a key of its own.
    void Text(const QString &section, const QString &key, const QString &text);
    // A multi-line text: each line break as the bytes 0xFF 0xFE (CR LF).
    void Memo(const QString &section, const QString &key, const QString &text);
    // Described amounts: each as description, 0xFE, amount, 0xFE.
    void Items(const QString &section, const QString &key,
               const std::vector<std::pair<QString, QString>> &items);

    // The number of keys written so far (a key written again counts once).
    int KeyCount() const { return keys_; }

    QByteArray Bytes() const;
    // Writes to a temporary file beside `path` and puts it in place only when
    // it is whole, never onto the store of dataFolder; false with the reason
    // otherwise (the old file stays).
    bool Save(const QString &path, const QString &dataFolder, QString *error) const;

    // What could not be written as it is: "[section] key: characters", each
    // character shown as itself and as U+XXXX; they were written as "?".
    const QStringList &Lossy() const { return lossy_; }

  private:
    // The text's bytes; characters Windows-1250 lacks (and, in memos and
    // items, the two separator bytes' characters) become '?' and are noted.
    QByteArray Encode(const QString &section, const QString &key, const QString &text,
                      bool separators);
    void Put(const QString &section, const QString &key, QByteArray value);

    struct Section {
        QString name;
        std::vector<std::pair<QString, QByteArray>> keys;
    };
    std::vector<Section> sections_;
    QHash<QString, size_t> index_;
    int keys_ = 0;
    QStringList lossy_;
};
