#pragma once

#include "forms/common/formeditor.h"

// The tables of the PIT-37 editor, laid out as the form prints them.

// The housing reliefs (95, 96, 109): amount controls when entered on the
// return itself, else labels of what PIT/D gives.
bool IsPit37Housing(int n);

// The incomes of part C of the person whose first position is `first` (35
// the taxpayer, 62 the spouse): a row per source, the columns a to f.
TableDef Pit37IncomeTable(int first);
// Part D, the deductions from income (89 to 99): the taxpayer's and the
// spouse's columns, the lines of one amount across both.
TableDef Pit37DeductionsTable();
// Part E, the tax (100 to 103).
TableDef Pit37TaxTable();
// Part F, the deductions from tax (104 to 111).
TableDef Pit37TaxDeductionsTable();
// Part G, the tax due and what is to pay or overpaid (112 to 115).
TableDef Pit37LiabilityTable();
