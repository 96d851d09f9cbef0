#pragma once

#include "app/money.h"

#include <QString>
#include <memory>

class TDM;
class TFormModel;
class TQueryCache;
class TQueryCache;

// What a taxpayer's main return comes to, as the register shows it: loaded,
// calculated and checked through the form's model, exactly as `compute` does.
struct ReturnSummary {
    QString symbol;      // the main return ("PIT-37"); empty when the taxpayer has none
    bool filled = false; // the return has been saved: the figures below mean something
    Money toPay;         // the amount to pay (whole zloty as printed), 0 when none
    Money overpaid;      // the overpayment, 0 when none
    int findings = 0;    // the findings of the return's Check
    // Every stored value the return uses could be read; when not, the amounts
    // are not shown (a finding names the value).
    bool readable = true;

    // To pay positive, an overpayment negative.
    Money Result() const { return toPay - overpaid; }
};

// The positions of the amount to pay of each main return (the overpayment
// follows it) by form code; 0 for a form that is not a main return.
int AmountToPayPosition(int formCode);

// The taxpayer's main return of the form code (PIT-36, PIT-36L, PIT-37 or
// PIT-38) loaded and calculated; nothing when the taxpayer or its row is missing.
std::unique_ptr<TFormModel> LoadMainReturn(TDM &dm, int formCode, int podatId,
                                           std::shared_ptr<TQueryCache> queries = nullptr);

// Loads the taxpayer's main return on dm (the caller's thread's connection),
// calculates and checks it; the store's error list is the Check's afterwards.
// A missing taxpayer gives an empty summary. A query cache of dm given here
// keeps its prepared statements and dictionaries for the next taxpayer.
ReturnSummary SummarizeMainReturn(TDM &dm, int podatId,
                                  std::shared_ptr<TQueryCache> queries = nullptr);
