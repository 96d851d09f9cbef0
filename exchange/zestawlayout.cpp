/*
 * Builds the section names of a data-set file and ties its keys to tables and columns. The section
 * builders extend the taxpayer section's name, or a form section passed in, while TaxpayerNumber
 * reads the number back out of a taxpayer section. Fixed lists pair keys with columns where the
 * names differ; KeyOfColumn derives the key from the column name for the rest. MainTable,
 * HasLossSections and MainReturnCode compare exactly, so text read from a file has to pass through
 * MainReturn first.
 */
#include "exchange/zestawlayout.h"

#include "app/globals.h"

#include <QRegularExpression>

namespace zestaw {

const char *const kCounterSection = "Zestawy";
const char *const kCounterKey = "Licznik";
const char *const kKeyCountKey = "LiczbaKluczy";
const char *const kEmptyKey = "Pusty";

namespace {

const char *const kPerson[2] = {"POD", "MAL"};
// The row order is the code that MainReturnCode returns, so moving a row changes what LimitCounts
// passes on for the same return.
const char *const kMainReturns[4][2] = {
    {"PIT-36", "Pit36"}, {"PIT-36L", "Pit36L"}, {"PIT-37", "Pit37"}, {"PIT-38", "Pit38"}};

} // namespace

// The whole trimmed text has to match, so " pit-36l " gives "PIT-36L" and is not taken for PIT-36.
QString MainReturn(const QString &text) {
    for (const auto &m : kMainReturns)
        if (text.trimmed().compare(QLatin1String(m[0]), Qt::CaseInsensitive) == 0)
            return m[0];
    return {};
}

const char *MainTable(const QString &mainReturn) {
    for (const auto &m : kMainReturns)
        if (mainReturn == QLatin1String(m[0]))
            return m[1];
    return nullptr;
}

QString TaxpayerSection(int n) {
    return "Zestaw-" + QString::number(n);
}

QString MainSection(int n, const QString &mainReturn) {
    return TaxpayerSection(n) + "-" + mainReturn;
}

QString KwotySection(const QString &formSection) {
    return formSection + "-Kwoty";
}

bool HasLossSections(const QString &mainReturn) {
    return mainReturn == "PIT-36" || mainReturn == "PIT-36L";
}

// The name holds PIT-36 even when the main return is PIT-36L, as both use the same section. The
// role indexes kPerson: 0 gives POD, 1 gives MAL, and no other value is in range.
QString LossSection(int n, int role) {
    return TaxpayerSection(n) + "-PIT-36-" + kPerson[role] + "-Utrata";
}

QString ForeignIncomeSection(const QString &pitZG, int pole) {
    return pitZG + "-Zagranica-" + QString::number(pole);
}

QString RehabSection(int n, int role) {
    return TaxpayerSection(n) + "-PIT/O-" + kPerson[role] + "-Rehab";
}

int TaxpayerNumber(const QString &section) {
    // The anchors reject the longer names built on this one: "Zestaw-3-PIT-37" gives 0. So do
    // "zestaw-0" and "zestaw-03", because the first digit must be 1 to 9. At most six digits are
    // taken, so toInt cannot overflow.
    static const QRegularExpression name(R"(^zestaw-([1-9]\d{0,5})$)",
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = name.match(section.trimmed());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// A form that is not per person has nullptr as its second count column, so its counts may be read
// for role 0 only.
const std::vector<Attachment> &Attachments() {
    static const std::vector<Attachment> list = {
        {kPitB, "PitB", {"PitBPod", "PitBMal"}, true, true},
        {kPitD, "PitD", {"PitDPod", nullptr}, false, false},
        {kPit2K, "Pit2K", {"Pit2K", nullptr}, false, false},
        {kPitM, "PitM", {"PitMPod", "PitMMal"}, true, false},
        {kPitO, "PitO", {"PitO", nullptr}, false, true},
        {kPitZ, "PitZ", {"PitZPod", "PitZMal"}, true, false},
        {kPitZG, "PitZG", {"PitZGPod", "PitZGMal"}, true, true},
        {kNip1, "NIP1", {"Nip1Pod", "Nip1Mal"}, true, false},
        {kNip3, "Nip3", {"Nip3Pod", "Nip3Mal"}, true, false},
    };
    return list;
}

// The form symbol follows the number directly, without a dash. The role matters only to a form
// kept per person and nrZal only to a numbered one; otherwise they are ignored.
QString AttachmentSection(int n, const Attachment &a, int role, int nrZal) {
    QString s = TaxpayerSection(n) + FormSymbols[a.formCode];
    if (a.perPerson)
        s += QString("-") + kPerson[role];
    if (a.numbered)
        s += "-" + QString::number(nrZal);
    return s;
}

int MainReturnCode(const QString &mainReturn) {
    for (int i = 0; i < 4; ++i)
        if (mainReturn == QLatin1String(kMainReturns[i][0]))
            return i;
    return -1;
}

QStringList LimitCounts(const QString &mainReturn, int sposob, Counts &counts) {
    QStringList cleared;
    // Walks one role for a shared form and two for a form per person, which keeps the nullptr
    // columns out of reach. Only counts that were not already 0 are cleared and reported, so a
    // second call with the same arguments returns an empty list.
    for (const Attachment &a : Attachments())
        for (int role = 0; role < (a.perPerson ? 2 : 1); ++role)
            if (!AttachmentAllowedFor(MainReturnCode(mainReturn), sposob, a.formCode, role) &&
                counts.value(a.counts[role]) != 0) {
                counts[a.counts[role]] = 0;
                cleared << a.counts[role];
            }
    return cleared;
}

// The columns are the same ones that Attachments() names in its counts, so a new attachment needs
// an entry in both lists. The key cannot be derived from the column: "LiczbaPitD" belongs to
// PitDPod.
const std::vector<CountKey> &CountKeys() {
    static const std::vector<CountKey> keys = {
        {"LiczbaPitBPod", "PitBPod"},   {"LiczbaPitBMal", "PitBMal"},
        {"LiczbaPit2K", "Pit2K"},       {"LiczbaPitD", "PitDPod"},
        {"LiczbaPitMPod", "PitMPod"},   {"LiczbaPitMMal", "PitMMal"},
        {"LiczbaPitZPod", "PitZPod"},   {"LiczbaPitZMal", "PitZMal"},
        {"LiczbaNip1Pod", "Nip1Pod"},   {"LiczbaNip1Mal", "Nip1Mal"},
        {"LiczbaNip3Pod", "Nip3Pod"},   {"LiczbaNip3Mal", "Nip3Mal"},
        {"LiczbaPitO", "PitO"},         {"LiczbaPitZGPod", "PitZGPod"},
        {"LiczbaPitZGMal", "PitZGMal"},
    };
    return keys;
}

const std::vector<const char *> &ExtraPersonKeys() {
    static const std::vector<const char *> keys = {"Pesel", "MPesel", "Kraj",
                                                   "MKraj", "Konto",  "MKonto"};
    return keys;
}

const std::vector<const char *> &AddressKeys() {
    static const std::vector<const char *> keys = {
        "Wojew", "Powiat", "Gmina", "Ulica", "Posesja", "Lokal", "Miasto", "KodPoczt", "Poczta"};
    return keys;
}

const std::vector<CountKey> &OfficeKeys() {
    static const std::vector<CountKey> keys = {
        {"UrzadNazwaA", "NazwaA"}, {"UrzadNazwaB", "NazwaB"}, {"UrzadKonto", "Konto"}};
    return keys;
}

const QStringList &OtherTaxpayerKeys() {
    static const QStringList keys = {kKeyCountKey, "PodatId", "LiczbaPitXPod", "LiczbaPitXMal"};
    return keys;
}

// These p-keys stand for named columns, so KeyOfColumn cannot produce them: it would leave "MNIP"
// as it is. The numbers are not continuous; p25 has no entry.
const std::vector<CountKey> &SpouseKeys() {
    static const std::vector<CountKey> keys = {
        {"p2", "MNIP"},      {"p22", "MNazwisko"}, {"p23", "MImie"},   {"p24", "MDataUr"},
        {"p26", "MWojew"},   {"p27", "MPowiat"},   {"p28", "MGmina"},  {"p29", "MUlica"},
        {"p30", "MPosesja"}, {"p31", "MLokal"},    {"p32", "MMiasto"}, {"p33", "MKodPoczt"},
        {"p34", "MPoczta"},
    };
    return keys;
}

QString KeyOfColumn(const QString &column) {
    if (column == "PodatId" || column == "Rodz" || column == "NrZal")
        return {};
    // The digit test separates numbered fields from names that merely start with the same letter:
    // "P8_1" becomes "p8_1", but "Posesja" and "Powiat" stay whole. P and F share one prefix, so a
    // table with both P4_1 and F4_1 would have two columns for the key "p4_1".
    if (column.size() > 1 && (column[0] == 'P' || column[0] == 'F') && column[1].isDigit())
        return "p" + column.mid(1);
    return column;
}

// The cache is keyed by the table's address and holds pointers to its columns, so the schema must
// stay in place while the program runs. Finish with the returned reference before asking for
// another table, since adding an entry may move the stored ones.
const QHash<QString, const schema::Column *> &ColumnsByKey(const schema::Table &table) {
    static QHash<const schema::Table *, QHash<QString, const schema::Column *>> tables;
    auto it = tables.find(&table);
    if (it == tables.end()) {
        it = tables.insert(&table, {});
        for (const schema::Column &c : table.columns)
            if (const QString key = KeyOfColumn(c.name); !key.isEmpty())
                it->insert(key.toCaseFolded(), &c);
    }
    return *it;
}

// Unlike ColumnsByKey, this matches the stored name in its exact case and also finds the row's own
// key columns. An unknown name yields nullptr, the default of QHash::value.
const schema::Column *ColumnByName(const schema::Table &table, const QString &name) {
    static QHash<const schema::Table *, QHash<QString, const schema::Column *>> tables;
    auto it = tables.find(&table);
    if (it == tables.end()) {
        it = tables.insert(&table, {});
        for (const schema::Column &c : table.columns)
            it->insert(c.name, &c);
    }
    return it->value(name);
}

} // namespace zestaw
