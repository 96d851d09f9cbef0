#pragma once

#include "forms/common/formeditor.h"

// The tables of the PIT-36 editor, laid out as the form prints them.

// The housing reliefs (141, 144, 174): amount controls when entered on the
// return itself, else labels of what PIT/D gives.
bool IsPit36Housing(int n);

// The incomes of part D of the person whose first position is `first` (41
// the taxpayer, 84 the spouse): a row per source, the columns of the form.
// The revenue and costs that may hold foreign income switch between an
// amount control and a label.
TableDef Pit36IncomeTable(int first);
// Lines of the form each given by its first position, with the form's
// wording: the taxpayer's amount and the spouse's, or one across both columns.
TableDef Pit36Lines(const std::vector<int> &lines);
// The parts of lines on the editor's page 3 (D.3 to G) or 4 (G to K), as
// the printed pages have them.
std::vector<SectionDef> Pit36LineSections(int page);
// A part of monthly amounts: a row per month, the taxpayer's column from
// `first` and, when `spouse` is not 0, the spouse's from `spouse`. With
// `quarters` the months that end a quarter name it too.
TableDef Pit36Months(int first, int spouse, bool quarters);
