#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// A Windows INI file in Windows-1250, read the way Windows reads it: section
// and key names without regard to letter case, blanks around names and
// values dropped, one pair of quotes around a value dropped, lines starting
// with ';' ignored, and of a repeated section or key the first one counts.
class TWinIni {
  public:
    enum class Status {
        Ok,
        Unreadable, // missing, not a file, or too large for a settings file
        NotText,    // NUL bytes, bytes Windows-1250 does not define, or UTF-8/UTF-16 text
    };
    Status Load(const QString &path);
    // Parses text already known to be Windows-1250 (or any bytes: see Status).
    Status Parse(const QByteArray &bytes);

    bool HasSection(const QString &section) const;
    QString Value(const QString &section, const QString &key, const QString &fallback = {}) const;
    // The names of the sections, and of one section's keys, in file order,
    // each once and in folded letter case.
    const QStringList &Sections() const { return order_; }
    QStringList Keys(const QString &section) const;

    // What Windows passes over without a word: a repeated section or key, a
    // line that is neither a section, a key nor a comment. `section` is the
    // folded name of the section the line is in, empty before the first.
    struct Problem {
        QString section;
        QString text;
    };
    const std::vector<Problem> &Problems() const { return problems_; }
    // Whether the last line has no line end (the file may have been cut),
    // and the folded name of the section it is in.
    bool EndsInsideLine() const { return endsInsideLine_; }
    // Whether that line is a section's name without its "]".
    bool EndsInsideSectionName() const { return endsInsideName_; }
    QString LastSection() const { return lastSection_; }

  private:
    static QString Fold(const QString &name) { return name.trimmed().toCaseFolded(); }
    void Clear();
    QHash<QString, QHash<QString, QString>> sections_;
    QHash<QString, QStringList> keyOrder_;
    QStringList order_;
    std::vector<Problem> problems_;
    bool endsInsideLine_ = false;
    bool endsInsideName_ = false;
    QString lastSection_;
};

// Whether the bytes can be Windows-1250 text: no NUL or other control bytes
// but tab and line ends, no byte the code page leaves undefined, and not UTF-8
// or UTF-16 text (a byte-order mark, or non-ASCII bytes that form valid UTF-8).
bool IsCp1250Text(const QByteArray &bytes);
