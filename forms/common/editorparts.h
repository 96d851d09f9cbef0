#pragma once

#include "app/money.h"
#include "forms/common/formeditor.h"

#include <QString>
#include <functional>
#include <vector>

class FormDef;
class TFormModel;
class QToolButton;
class TKrata;
class QSpinBox;
class TDM;

// Pieces that several form editors share.

// A section of every position of the table from `from` to `to`; memos span
// the whole row, and so do the positions listed in `wide`.
SectionDef SectionOf(const FormDef &def, const char *title, int columns, int from, int to,
                     std::initializer_list<int> wide = {});

// A section holding a table.
SectionDef TableSection(const char *title, TableDef table);
// The columns of the tables that hold a taxpayer's and a spouse's amount.
QStringList PersonColumns();
// A table row: its name and the positions of its cells, 0 where the form has
// no position; a row of a single position spans the `columns` value columns.
RowDef TableRow(const QString &name, std::initializer_list<int> cells, int columns);
// A table of rows each named by the caption of its first position.
TableDef LinesTable(const FormDef &def, std::initializer_list<std::initializer_list<int>> rows,
                    const QStringList &headings = {QString()});

// A "»" button beside n with its hint.
QToolButton *AddArrowButton(TFormEditor &editor, int n, const QString &hint);

struct MenuItem {
    QString caption;
    std::function<void()> action;
};
// A drop-down button beside n offering the items.
QToolButton *AddMenuButton(TFormEditor &editor, int n, const QString &hint,
                           const std::vector<MenuItem> &items);

// The drop-down beside an employee's costs n (PIT-36, PIT-37): the yearly
// costs of a local or commuting employee, standard or raised; a choice puts
// its amount into n, applied, and focuses n.
QToolButton *AddWageCostMenu(TFormEditor &editor, int n);
// The drop-down beside the spouse's surname n that fills her surname, or her
// address, from the taxpayer's.
QToolButton *AddSpouseMenu(TFormEditor &editor, int n, std::function<void()> surname,
                           std::function<void()> address);

// The hint of the buttons that fill the spouse's identity from the taxpayer's.
QString SpouseButtonHint();

// The buttons of a return's public-benefit organisation part and of its
// proxy: "..." beside the organisation's name opens the register of
// organisations, whose choice fills the name and the KRS number and focuses
// the amount; "»" beside the amount puts `limit()` into it; "»" beside the
// proxy puts the accounting office's representative.
struct OppButtons {
    QToolButton *opp = nullptr;
    QToolButton *wstawPozytek = nullptr;
    QToolButton *pelnomocnik = nullptr;
};
struct OppPositions {
    int name, krs, amount, proxy;
};
OppButtons AddOppButtons(TFormEditor &editor, TDM &dm, OppPositions at,
                         std::function<Money()> limit);

// The spin box of a whole-number position n: a year (0 to 2099, blank for
// none) or a count (0 to 99, blank for none when `blankZero`); `left` runs
// when its editing finishes.
QSpinBox *NumberSpin(int n, bool year, std::function<void()> left, bool blankZero = true);

// Puts a text into n's edit and applies it as leaving the edit would.
void ApplyText(TFormEditor &editor, int n, const QString &text);
// Enter in n's field while it is empty (an amount: while it holds nothing or
// 0) puts the default into it and applies it; the key goes no further. In
// any other field Enter only applies what is typed (the window's own rule).
void AddEnterDefault(TFormEditor &editor, int n, const QString &text);
void AddEnterDefault(TFormEditor &editor, int n, Money amount);
// The taxpayer's surname, or address (voivodeship to post office, in that
// order), into the spouse's edits, each applied.
void CopySpouseSurname(TFormEditor &editor, const TFormModel &model);
void CopySpouseAddress(TFormEditor &editor, const TFormModel &model);

// The frame of the year of the return (position 5 on most forms): "2007".
TKrata *YearFrame(int number = 5);
// The frame of the filing method (position 6): its four boxes, the one of
// `kind` ticked, each continued by the rest of the form's wording of
// `methods`. The method is shown, not chosen here: a click on the frame
// calls `onClick`.
TKrata *FilingMethodFrame(int kind, const char *const methods[4], std::function<void()> onClick);
// The warning that the filing method is changed with the taxpayer's forms.
void FilingMethodWarning();
