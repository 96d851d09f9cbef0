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
// Lines of the form each given by its amounts: one for the taxpayer and one
// for the spouse, or one across both columns.
TableDef Pit36Lines(std::initializer_list<std::initializer_list<int>> lines);
// A part of monthly amounts: a row per month, the taxpayer's column from
// `first` and, when `spouse` is not 0, the spouse's from `spouse`. With
// `quarters` the months that end a quarter name it too.
TableDef Pit36Months(int first, int spouse, bool quarters);
