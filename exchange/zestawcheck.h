#pragma once

#include "exchange/zestawlayout.h"
#include "exchange/zestawsections.h"

#include <QString>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

class TWinIni;

// What a data-set file says of itself, held against what it holds: the
// declared number of data sets, the sections of each, the counts of its
// forms and of its keys. A data set found damaged is left out whole.
namespace zestaw {

struct SetSections {
    std::vector<std::pair<QString, SectionName>> sections; // folded name, what it names
    QStringList damage;
};

struct FileSets {
    qint64 declared = -1;            // "Licznik"; -1 when missing or no number
    std::map<int, SetSections> sets; // the data sets the file has sections of
    qint64 missing = 0;              // numbers up to "Licznik" it has none of
    QStringList notes;               // about the file's head
};

// The data sets of a file by number, as its sections name them. A section named after no data set,
// and a line Windows would pass over, count against the data set they lie in; a file ending inside
// a line, against the last one.
FileSets GroupSets(const TWinIni &ini);

// The taxpayer section's values that the rest of a data set depends on.
struct SetHeader {
    QString mainReturn;
    int sposob = 0;
    Counts counts;        // limited to the forms the main return allows
    bool written = false; // by this program: it carries the key count
};
// Checks the data set's taxpayer keys, counts and sections; damage goes to
// `set.damage`, the counts cleared for the main return to `notes`.
SetHeader CheckSet(const TWinIni &ini, int n, SetSections &set, QStringList *notes);

} // namespace zestaw
