#pragma once

#include "print/common/overprint.h"
#include "print/common/page.h"

#include <QDate>
#include <QString>
#include <QStringList>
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
    Memo,    // lines of text inside a caption box
    Office,  // a box the office fills: shaded, never printed on
    Blank,   // a box left empty (a signature)
};

// A check square: its box number in the position (0 for a position of one
// square), its left within the field, its wording, and its number among the
// form's group squares (see OverprintFields). A square stands on the field's
// bottom row, or `up` millimetres above it.
struct Square {
    int box;
    double left;
    const char *label;
    int pole;
    double up = 0;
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

// What the fields show: position n's text, date, square and lines.
struct Values {
    std::function<QString(int n)> text;
    std::function<QDate(int n)> date;
    std::function<bool(int n, int box)> box;
    std::function<QStringList(int n)> lines = nullptr;
};

// The fields of two blocks of a page, one after the other.
std::vector<Field> Joined(std::span<const Field> first, std::span<const Field> second);

void AddHeadings(TPitPage &page, std::span<const Heading> headings);
void AddStrips(TPitPage &page, std::span<const Strip> strips);
void AddFields(TPitPage &page, std::span<const Field> fields);
// The full print: every text upper-cased.
void FillFields(const TPitPage &page, std::span<const Field> fields, const Values &values);
// The overprint: texts as entered, each kept to the room of its box; an X
// over each set square. A position of one square keys its correction by its
// own number, a square of a group by squareBase + its number, which keeps
// the groups' squares above the form's last position.
void OverprintFields(std::vector<OverprintItem> &items, const TPitPage &page,
                     std::span<const Field> fields, const Values &values, int squareBase);

} // namespace fieldtable
