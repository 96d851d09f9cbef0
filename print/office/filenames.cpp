#include "print/office/filenames.h"

#include <QSet>
#include <map>

namespace office {

namespace {

constexpr int kSurnameLength = 40, kFirstNameLength = 25, kNipLength = 13;

QChar AsciiLetter(QChar c) {
    // ł has no decomposition; the other Polish letters lose their marks below too
    if (c == u'ł' || c == u'Ł')
        return c == u'ł' ? 'l' : 'L';
    for (QChar base : QString(c).normalized(QString::NormalizationForm_KD))
        if (base.unicode() < 128)
            return base;
    return '-';
}

// The text in letters, digits and single dashes, cut to at most `length`.
QString Part(const QString &text, int length) {
    QString out;
    for (QChar c : text) {
        const QChar a = AsciiLetter(c);
        const bool kept = (a >= 'a' && a <= 'z') || (a >= 'A' && a <= 'Z') || a.isDigit();
        if (kept)
            out += a;
        else if (!out.isEmpty() && !out.endsWith('-'))
            out += '-';
    }
    out.truncate(length);
    while (out.endsWith('-'))
        out.chop(1);
    return out;
}

QString Digits(const QString &text) {
    QString out;
    for (QChar c : text)
        if (c >= '0' && c <= '9')
            out += c;
    return out.left(kNipLength);
}

} // namespace

QString FileStem(const NamedTaxpayer &t) {
    QStringList parts;
    for (const QString &p :
         {Part(t.surname, kSurnameLength), Part(t.firstName, kFirstNameLength), Digits(t.nip)})
        if (!p.isEmpty())
            parts << p;
    return parts.isEmpty() ? QString("podatnik") : parts.join('_');
}

bool ReservedOnWindows(const QString &stem) {
    const QString s = stem.toUpper();
    if (s == "CON" || s == "PRN" || s == "AUX" || s == "NUL")
        return true;
    return s.size() == 4 && (s.startsWith("COM") || s.startsWith("LPT")) && s[3].isDigit();
}

QStringList PdfFileNames(const std::vector<NamedTaxpayer> &taxpayers) {
    std::vector<QString> stems;
    std::map<QString, int> uses;
    for (const NamedTaxpayer &t : taxpayers) {
        stems.push_back(FileStem(t));
        ++uses[stems.back().toLower()];
    }
    QStringList names;
    QSet<QString> taken;
    for (size_t i = 0; i < taxpayers.size(); ++i) {
        QString stem = stems[i];
        if (uses[stem.toLower()] > 1 || ReservedOnWindows(stem))
            stem += "_" + QString::number(taxpayers[i].podatId);
        // a name with a PodatId added may still be another's own name
        QString name = stem;
        for (int n = 2; taken.contains(name.toLower()); ++n)
            name = stem + "-" + QString::number(n);
        taken.insert(name.toLower());
        names << name + ".pdf";
    }
    return names;
}

} // namespace office
