#pragma once

#include "print/common/overprint.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class TFormModel;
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

} // namespace overprintfill
