#pragma once

#include "app/money.h"

#include <QString>
#include <array>

class TDM;

// The rehabilitation expenses of one person behind PIT/O row B.3: medicine
// of each month (P1 to P12), three limited kinds (P13 a guide, P14 a guide
// dog, P15 a car for treatment) and three unlimited ones (P16 to P18, each
// with its kind Ed1 to Ed3). The deductible amount of PIT/O is their total.
class TOdlRehab {
  public:
    static constexpr int kCount = 18;
    static const Money kMedicineFree;   // 100.00 a month is not deductible
    static const Money kLimitedMaximum; // 2 280.00 for each limited kind

    // Reads the row of the taxpayer and the role letter ("P" or "M"); without a
    // row every amount is 0 and the kinds are empty. False when the table
    // cannot be read.
    bool Load(TDM &dm, int podatId, const QString &rodz);
    // Stores the expenses as typed and the kinds, inserting the row when needed.
    bool Save(TDM &dm) const;

    Money Expense(int i) const { return expenses_[i - 1]; }
    void SetExpense(int i, Money value) { expenses_[i - 1] = value; }
    QString Kind(int k) const { return kinds_[k - 1]; }
    void SetKind(int k, const QString &text) { kinds_[k - 1] = text; }

    // What expense i (1 to 18) allows to deduct.
    Money Deductible(int i) const;
    // The deductible amount shows beside an expense only when it is above 0.
    bool ShowsDeductible(int i) const { return Expense(i) > Money(); }
    Money Total() const;
    // The total as the window shows it: the amount and a blank.
    QString TotalText() const;
    static QString Caption();

  private:
    int podatId_ = 0;
    QString rodz_;
    std::array<Money, kCount> expenses_{};
    std::array<QString, 3> kinds_;
};
