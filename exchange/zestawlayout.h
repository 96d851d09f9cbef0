#pragma once

#include "app/schema.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// The layout of the data-set files: section names, the keys of the taxpayer
// section, the attachments carried and how stored columns become keys.
namespace zestaw {

extern const char *const kCounterSection; // "Zestawy"
extern const char *const kCounterKey;     // "Licznik"
// The first key of a data set's taxpayer section as this program writes it:
// the number of keys of the data set's sections besides itself, so that a
// data set cut short or changed in its layout is known.
extern const char *const kKeyCountKey; // "LiczbaKluczy"
// The only key of the section of an attachment counted but never saved.
extern const char *const kEmptyKey; // "Pusty"

// The four main returns; the canonical spelling of one in any letter case,
// empty when the text names none.
QString MainReturn(const QString &text);
// The table of a main return ("Pit37" for "PIT-37").
const char *MainTable(const QString &mainReturn);

QString TaxpayerSection(int n);                        // Zestaw-3
QString MainSection(int n, const QString &mainReturn); // Zestaw-3-PIT-37
QString KwotySection(const QString &formSection);      // …-Kwoty
QString LossSection(int n, int role);                  // Zestaw-3-PIT-36-POD-Utrata
// The taxpayer section's keys beyond the original's (which it ignores), so
// that a data set moving between two of our installations keeps them: the
// PESELs, the countries and the bank accounts of both persons.
const std::vector<const char *> &ExtraPersonKeys();
// Whether the main return carries the losses' sections: PIT-36, and PIT-36L,
// which reads the same loss of relief.
bool HasLossSections(const QString &mainReturn);
QString RehabSection(int n, int role); // Zestaw-3-PIT/O-POD-Rehab
// The foreign revenue and costs of a PIT/ZG's position: Zestaw-3PIT/ZG-POD-1-Zagranica-27
QString ForeignIncomeSection(const QString &pitZG, int pole);
// The number of a taxpayer section ("zestaw-12" → 12); 0 for another section.
int TaxpayerNumber(const QString &section);

// An attachment that travels in its own section: Zestaw-3PIT/B-POD-2,
// Zestaw-3NIP-1-MAL, Zestaw-3PIT/D.
struct Attachment {
    int formCode;
    const char *table;
    const char *counts[2]; // Podatnik columns of the taxpayer's and the spouse's count
    bool perPerson;
    bool numbered;
};
const std::vector<Attachment> &Attachments();
QString AttachmentSection(int n, const Attachment &a, int role, int nrZal);

// The counts of attachments by Podatnik column, limited to 0 to 99.
using Counts = QHash<QString, int>;
// Sets to 0 the counts of the attachments that the main return and the
// filing method rule out (as the taxpayer window does); the columns cleared.
QStringList LimitCounts(const QString &mainReturn, int sposob, Counts &counts);
// 0 PIT-36, 1 PIT-36L, 2 PIT-37, 3 PIT-38; -1 for another text.
int MainReturnCode(const QString &mainReturn);

// The taxpayer section's keys that count attachments, and their columns.
struct CountKey {
    const char *key;
    const char *column;
};
const std::vector<CountKey> &CountKeys();
// The address keys of the taxpayer section, each also its Podatnik column.
const std::vector<const char *> &AddressKeys();
// Keys of the taxpayer section that name no stored column, read or passed
// over: the key count, and "PodatId" and "LiczbaPitX…" of the format.
const QStringList &OtherTaxpayerKeys();
// The spouse's identity in the main section of a joint PIT-36 or PIT-37:
// key and Podatnik column (p2 MNIP, p22 MNazwisko, … p34 MPoczta).
const std::vector<CountKey> &SpouseKeys();
// The tax office's lines of the transfer slip and its account, beside
// "Urzad": key and Urzedy column.
const std::vector<CountKey> &OfficeKeys();

// The key of a stored column: "P8_1" and "F4_1" become "p8_1" and "p4_1",
// other names stay; empty for the row's own key columns.
QString KeyOfColumn(const QString &column);
// The columns of a table that a section carries, by folded key (built once
// per table).
const QHash<QString, const schema::Column *> &ColumnsByKey(const schema::Table &table);
// A column of the table by its name; nullptr when it has none.
const schema::Column *ColumnByName(const schema::Table &table, const QString &name);

} // namespace zestaw
