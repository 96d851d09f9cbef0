#pragma once

#include "app/money.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TDM;

// Joint or separate filing of a married couple on PIT-37 or PIT-36: the
// return computed both ways from the same incomes and deductions, jointly
// and as two returns filed alone. Nothing is written.

// What one return comes to.
struct FiledReturn {
    Money taxDue;   // the tax due in whole zloty
    Money toPay;    // the amount to pay
    Money overpaid; // the overpayment

    Money Result() const { return toPay - overpaid; }
};

struct FilingComparison {
    int podatId = 0;
    QString symbol;            // "PIT-37" or "PIT-36"
    bool filesJointly = false; // how the couple files now
    FiledReturn joint;         // the couple's joint return
    FiledReturn taxpayer;      // his return filed alone
    FiledReturn spouse;        // hers filed alone

    Money SeparateTax() const { return taxpayer.taxDue + spouse.taxDue; }
    // What filing jointly saves (negative: what it costs).
    Money Difference() const { return SeparateTax() - joint.taxDue; }
    enum class Way { Joint, Separate, Same };
    Way Cheaper() const;
};

enum class CompareResult {
    Done,
    NoTaxpayer, // no such taxpayer
    NotCouple,  // not a married couple on PIT-37 or PIT-36
    NoReturn,   // the main return has not been saved
};

// Computes both ways through the return's own model; the reason when not.
CompareResult CompareFiling(TDM &dm, int podatId, FilingComparison *out, QString *why);

// The stored filing method for the cheaper way (0 alone, 1 jointly); the
// taxpayer row is changed only by this.
bool ApplyFilingMethod(TDM &dm, int podatId, bool jointly);

// The JSON of the headless `compare` command.
QByteArray ComparisonJson(const FilingComparison &c);

// The headless `compare --podatnik ID`: an exit code of headless::ExitCode.
int CompareCommand(const QString &dataFolder, const QStringList &args, QByteArray *out,
                   QString *error);
