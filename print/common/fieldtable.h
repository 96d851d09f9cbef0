#pragma once

#include "print/common/overprint.h"
#include "print/common/page.h"

#include <QDate>
#include <QString>
#include <functional>
#include <span>
#include <vector>

// The identification forms (NIP-1, NIP-3) are boxes of texts, combs, dates
// and check squares: one table of fields per page lays out the full print,
// fills it and gives the overprint its places, so that both prints agree.
namespace fieldtable {

enum class Kind {
    Text,    // a text box
    Comb,    // a comb of `cells` characters inside a caption box
    Date,    // a date comb inside a caption box
    Nip,     // the thirteen-cell NIP comb (with dashes) inside a caption box
    Squares, // check squares inside a caption box
    Office,  // a box the office fills: shaded, never printed on
    Blank,   // a box left empty (a signature)
};

// A check square: its box number in the position (0 for a position of one
// square), its left within the field, its wording, and the number that keys
// its overprint correction.
struct Square {
    int box;
    double left;
    const char *label;
    int pole;
};

struct Field {
    int n;
    Kind kind;
    double left, top, width, height;
    const char *caption;                  // after "n. "
    int cells = 0;                        // Comb
    std::span<const Square> squares = {}; // Squares
};

// A heading on the band: a part's title on a shaded strip, or a subpart's in bold.
struct Heading {
    double top;
    const char *text;
    bool part;
};

// The shaded strip left of a block of fields, from top to bottom.
struct Strip {
    double top, bottom;
};

// What the fields show: position n's text, date and square.
struct Values {
    std::function<QString(int n)> text;
    std::function<QDate(int n)> date;
    std::function<bool(int n, int box)> box;
};

void AddHeadings(TPitPage &page, std::span<const Heading> headings);
void AddStrips(TPitPage &page, std::span<const Strip> strips);
void AddFields(TPitPage &page, std::span<const Field> fields);
// The full print: every text upper-cased but those of `asStored`.
void FillFields(const TPitPage &page, std::span<const Field> fields, const Values &values,
                std::span<const int> asStored);
// The overprint: texts as entered, each kept to the room of its box; an X
// over each set square.
void OverprintFields(std::vector<OverprintItem> &items, const TPitPage &page,
                     std::span<const Field> fields, const Values &values);

} // namespace fieldtable
