#include "exchange/zestawcheck.h"

#include "app/globals.h"
#include "exchange/winini.h"
#include "exchange/zestawvalues.h"

#include <QSet>

namespace zestaw {

namespace {

constexpr int kMaxCount = 99;

void AddProblems(const TWinIni &ini, const QHash<QString, int> &setOf, FileSets &file) {
    for (const TWinIni::Problem &p : ini.Problems()) {
        const QString text = "[" + p.section + "] " + p.text;
        if (const int n = setOf.value(p.section))
            file.sets[n].damage << text;
        else
            file.notes << text;
    }
    if (ini.EndsInsideLine()) {
        const QString text = QString::fromUtf8("plik kończy się w połowie wiersza (ucięty?)");
        if (const int n = setOf.value(ini.LastSection()))
            file.sets[n].damage << text;
        else
            file.notes << text;
    }
}

// A file cut short at a line's end loses the data sets after the cut: the
// last one left may be cut too, unless it carries its own key count.
void SuspectLastSet(const TWinIni &ini, const QHash<QString, int> &setOf, FileSets &file) {
    if (file.sets.empty() || file.declared <= file.sets.rbegin()->first)
        return;
    const int last = setOf.value(ini.Sections().isEmpty() ? QString() : ini.Sections().back());
    if (last && ini.Value(TaxpayerSection(last), kKeyCountKey).isEmpty())
        file.sets[last].damage
            << QString::fromUtf8("plik urywa się po nim (Licznik=%1)").arg(file.declared);
}

} // namespace

FileSets GroupSets(const TWinIni &ini) {
    FileSets file;
    if (const auto licznik = ParseInteger(ini.Value(kCounterSection, kCounterKey));
        ini.HasSection(kCounterSection) && licznik && *licznik >= 0)
        file.declared = *licznik;
    for (const QString &key : ini.Keys(kCounterSection))
        if (key != QString(kCounterKey).toCaseFolded())
            file.notes << QString::fromUtf8("[%1] %2: nieznany klucz").arg(kCounterSection, key);
    QHash<QString, int> setOf;
    int current = 0;
    for (const QString &section : ini.Sections()) {
        if (section == QString(kCounterSection).toCaseFolded())
            continue;
        SectionName name;
        const int n = SetNumberOf(section, &name);
        if (n)
            current = n;
        const bool cutName = ini.EndsInsideSectionName() && section == ini.LastSection();
        if (!current || (!n && cutName)) {
            file.notes
                << QString::fromUtf8("sekcja [%1] nie należy do żadnego zestawu").arg(section);
            continue;
        }
        setOf.insert(section, current);
        file.sets[current].sections.emplace_back(section, name);
        if (!n || name.kind == SectionName::Unknown)
            file.sets[current].damage << QString::fromUtf8("nieznana sekcja [%1]").arg(section);
    }
    QStringList missing;
    file.missing = std::max<qint64>(file.declared, 0);
    for (auto &[n, set] : file.sets) {
        if (n > file.declared)
            set.damage << QString::fromUtf8("ponad Licznik=%1").arg(file.declared);
        else
            --file.missing;
    }
    for (qint64 n = 1; n <= file.declared && missing.size() < 10; ++n)
        if (!file.sets.count(int(n)))
            missing << QString::number(n);
    if (file.missing > 0)
        file.notes << QString::fromUtf8("Licznik=%1, a w pliku brak zestawów: %2%3")
                          .arg(file.declared)
                          .arg(missing.join(", "), file.missing > missing.size() ? ", …" : "");
    AddProblems(ini, setOf, file);
    SuspectLastSet(ini, setOf, file);
    return file;
}

namespace {

QSet<QString> TaxpayerKeys() {
    QSet<QString> keys;
    for (const char *k : {"Glowny", "Sposob_opod", "NIP", "Nazwisko", "Imie", "DataUr", "Urzad"})
        keys << QString(k).toCaseFolded();
    for (const char *k : ExtraPersonKeys())
        keys << QString(k).toCaseFolded();
    for (const char *k : AddressKeys())
        keys << QString(k).toCaseFolded();
    for (const CountKey &k : CountKeys())
        keys << QString(k.key).toCaseFolded();
    for (const CountKey &k : OfficeKeys())
        keys << QString(k.key).toCaseFolded();
    for (const CountKey &k : SpouseKeys())
        keys << QString(k.column).toCaseFolded();
    for (const QString &k : OtherTaxpayerKeys())
        keys << k.toCaseFolded();
    return keys;
}

// An integer key of the taxpayer section: 0 when missing.
int Number(const TWinIni &ini, const QString &s, const QString &key, int max, QStringList *damage) {
    const QString text = ini.Value(s, key);
    if (text.isEmpty())
        return 0;
    const auto v = ParseInteger(text);
    if (v && *v >= 0 && *v <= max)
        return int(*v);
    *damage << QString::fromUtf8("%1=%2 spoza zakresu 0-%3").arg(key, text).arg(max);
    return 0;
}

void CheckTaxpayer(const TWinIni &ini, const QString &s, SetHeader &h, QStringList *damage) {
    static const QSet<QString> known = TaxpayerKeys();
    for (const QString &key : ini.Keys(s))
        if (!known.contains(key))
            *damage << QString::fromUtf8("[%1] %2: nieznany klucz").arg(s, key);
    h.mainReturn = MainReturn(ini.Value(s, "Glowny"));
    if (h.mainReturn.isEmpty())
        *damage << QString::fromUtf8("nieznany formularz podstawowy \"%1\"")
                       .arg(ini.Value(s, "Glowny"));
    if (ini.Value(s, "Nazwisko").isEmpty())
        *damage << QString::fromUtf8("brak nazwiska");
    h.sposob = Number(ini, s, "Sposob_opod", 3, damage);
    for (const CountKey &k : CountKeys())
        h.counts[k.column] = Number(ini, s, k.key, kMaxCount, damage);
    for (const char *k : {"LiczbaPitXPod", "LiczbaPitXMal"})
        Number(ini, s, k, kMaxCount, damage);
    h.written = !ini.Value(s, kKeyCountKey).isEmpty();
}

int Limit(const Attachment &a, const Counts &counts, int role) {
    const int count = counts.value(a.counts[role]);
    return a.numbered ? count : std::min(count, 1);
}

void CheckSection(const TWinIni &ini, const QString &section, const SectionName &name,
                  const SetHeader &h, QStringList *damage) {
    const auto wrong = [&](const char *why) {
        *damage << QString::fromUtf8("sekcja [%1]: %2").arg(section, QString::fromUtf8(why));
    };
    if (name.kind == SectionName::Main && name.mainReturn != h.mainReturn)
        wrong("innego zeznania niż Glowny");
    else if (name.kind == SectionName::Loss && !HasLossSections(h.mainReturn))
        wrong("zeznanie nie ma strat");
    else if (name.kind == SectionName::Rehab && h.counts.value("PitO") == 0)
        wrong("bez PIT/O w LiczbaPitO");
    else if ((name.kind == SectionName::Attachment || name.kind == SectionName::Foreign) &&
             name.nrZal > Limit(*name.attachment, h.counts, name.role))
        wrong("formularz nie jest policzony w sekcji podatnika");
    if (!ini.Value(section, kEmptyKey).isEmpty() &&
        (ini.Keys(section).size() != 1 ||
         !QStringList{"0", "1"}.contains(ini.Value(section, kEmptyKey))))
        wrong("Pusty obok innych kluczy");
}

// What this program writes: every counted form has its section, and the
// key count is that of the data set's keys.
void CheckWritten(const TWinIni &ini, int n, const SetSections &set, const SetHeader &h,
                  QStringList *damage) {
    for (const Attachment &a : Attachments())
        for (int role = 0; role < (a.perPerson ? 2 : 1); ++role)
            for (int nrZal = 1; nrZal <= Limit(a, h.counts, role); ++nrZal)
                if (const QString s = AttachmentSection(n, a, role, nrZal); !ini.HasSection(s))
                    *damage << QString::fromUtf8("brak sekcji [%1]").arg(s);
    qsizetype keys = -1; // the key count's own key
    for (const auto &[section, name] : set.sections)
        keys += ini.Keys(section).size();
    const QString declared = ini.Value(TaxpayerSection(n), kKeyCountKey);
    if (ParseInteger(declared) != std::optional<qint64>(keys))
        *damage << QString::fromUtf8("%1=%2, a zestaw ma kluczy: %3")
                       .arg(kKeyCountKey, declared)
                       .arg(keys);
}

} // namespace

SetHeader CheckSet(const TWinIni &ini, int n, SetSections &set, QStringList *notes) {
    SetHeader h;
    const QString s = TaxpayerSection(n);
    if (!ini.HasSection(s)) {
        set.damage << QString::fromUtf8("brak sekcji [%1]").arg(s);
        return h;
    }
    CheckTaxpayer(ini, s, h, &set.damage);
    for (const QString &column : LimitCounts(h.mainReturn, h.sposob, h.counts))
        for (const CountKey &k : CountKeys())
            if (column == k.column)
                *notes << QString::fromUtf8("[%1] %2=%3 pominięty: formularz nie należy do "
                                            "zeznania %4 przy sposobie opodatkowania %5")
                              .arg(s, k.key, ini.Value(s, k.key), h.mainReturn)
                              .arg(h.sposob);
    for (const auto &[section, name] : set.sections)
        CheckSection(ini, section, name, h, &set.damage);
    if (h.written)
        CheckWritten(ini, n, set, h, &set.damage);
    return h;
}

} // namespace zestaw
