#pragma once

#include "print/common/overprint.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class TFormModel;
class TPitPage;
class TQRCustomPit;
struct TOsoba;

// Shared steps of the overprint tables of the forms: how a position's value
// is printed at its place on the pre-printed form.
namespace overprintfill {

using Print = std::function<void(TPrn &prn, int x, int y)>;

Print Left(const QString &text);
Print Mark();
Print Lines(const QStringList &lines);
Print Nip(const QString &nip);
Print Year(int year);

// An amount right-aligned at its place when the model prints it: in whole
// zlotys when the form's table says so or the position is a count. width is
// the room of its box in millimetres (0: no limit).
OverprintItem Amount(const TFormModel &model, int n, double x, double y, double width = 0);
// The taxpayer's amount n at x and the spouse's n + 1 at spouseX, each with
// the room of a column of the pair.
void Pair(std::vector<OverprintItem> &items, const TFormModel &model, int n, double x,
          double spouseX, double y, double width = 33);
// A person from position `first`, its surname at (x, y): surname, first name,
// birth date and PESEL, and with the address the nine texts below
// (voivodeship … post office), placed as the forms' person blocks have them,
// each text kept to the room of its box.
void Person(std::vector<OverprintItem> &items, const TOsoba &person, int first, double x, double y,
            bool address);

// The places of a full-print page's controls on the paper, for the forms
// whose overprint takes its places from their full pages (which follow the
// official layout, so both prints agree): x from the control's left plus dx,
// and the top of a value that stands on the bottom of its box.
double BoxX(const TPitPage &page, const TQRCustomPit &c, double dx);
double BoxY(const TPitPage &page, const TQRCustomPit &c);
// Every amount box of the page from first to last, right-aligned in its box.
void Amounts(std::vector<OverprintItem> &items, const TPitPage &page, const TFormModel &model,
             int first, int last);
// A text from the left of the box "F" + n, kept to the box's room.
void TextIn(std::vector<OverprintItem> &items, const TPitPage &page, int n, const QString &text);
// Lines one under another from the top left of the memo "F" + n, each kept
// to the memo's width, as many as its height holds.
void LinesIn(std::vector<OverprintItem> &items, const TPitPage &page, int n,
             const QStringList &lines);
// An X over the check square `name` when it is set; `pole` keys its correction.
void MarkIn(std::vector<OverprintItem> &items, const TPitPage &page, const QString &name, int pole,
            bool set);
// A year in the comb "F" + n.
void YearIn(std::vector<OverprintItem> &items, const TPitPage &page, int n, int year);
// A date in the date comb "F" + n; nothing for no date.
void DateIn(std::vector<OverprintItem> &items, const TPitPage &page, int n, const QDate &date);
// A text one character a cell in the comb "F" + n (a TQRPlotek).
void CombIn(std::vector<OverprintItem> &items, const TPitPage &page, int n, const QString &text);
// A NIP written with dashes, its ten digits in the NIP comb "F" + n (never
// above the paper's edge, whatever the margins).
void NipIn(std::vector<OverprintItem> &items, const TPitPage &page, int n, const QString &nip);
// A person in the boxes that pagefill::PersonBoxes made from `first`, each
// text kept to the room of its box.
void PersonIn(std::vector<OverprintItem> &items, const TPitPage &page, int first,
              const TOsoba &person, bool address, bool pesel = true);
// Page 1's head of a one-person return: the NIP 1, the year 4, the office 5,
// the purpose 6 (its squares keyed from purposeMark) and the taxpayer from 7.
void PersonReturnHead(std::vector<OverprintItem> &items, const TPitPage &page,
                      const TFormModel &model, int purposeMark);
// Page 1's head of a return that a couple may file jointly (PIT-36, PIT-37):
// the NIPs 1 and 2, the year 5, the filing method 6 (its squares keyed from
// methodMark), the office 7, the taxpayer from 9 and the spouse from 22.
void JointReturnHead(std::vector<OverprintItem> &items, const TPitPage &page,
                     const TFormModel &model, int methodMark);
// The counts of attachments first to last in their boxes "F" + n, when the
// model prints them.
void Counts(std::vector<OverprintItem> &items, const TPitPage &page, const TFormModel &model,
            int first, int last, const std::function<QString(int)> &count);

} // namespace overprintfill
