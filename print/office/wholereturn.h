#pragma once

#include "print/common/printout.h"
#include "print/common/report.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;
class TDM;

// A taxpayer's whole return as one printout: the main return, then each
// attachment that the main window offers him for printing, in its order,
// every numbered attachment of each person.
namespace office {

struct ReturnPart {
    int formCode = 0;
    PrintTarget target;
};

// The parts in print order; nothing when the taxpayer has no saved main
// return (or is gone). The attachments that his data declares for the main
// return but that were never saved ("PIT/O nr 3", "PIT/ZG nr 1 - małżonek")
// go to *missing.
std::optional<std::vector<ReturnPart>> ReturnParts(TDM &dm, int podatId,
                                                   QStringList *missing = nullptr);

enum class Outcome { Written, Skipped, Failed };

struct ReturnOutput {
    Outcome outcome = Outcome::Failed;
    int pages = 0;
    QString message; // why it was skipped or failed
};

// Writes the taxpayer's whole return in full print to one PDF file, through a
// temporary file renamed when whole; never onto the store's files. The
// messages of loading the forms go into the output, never to a window. A
// return that lacks a declared attachment fails, naming it, and no file is
// written: a file in the folder stands for a return that can be filed.
ReturnOutput WriteReturnPdf(TDM &dm, int podatId, const QString &path,
                            const report::PrintLook &look, const QString &title);

// Prints the taxpayer's whole return as one job named jobName, as the printer
// is set up; an incomplete one fails as above, printing nothing. On both sides of the sheet
// (chosen, or asked for by one of the forms) each form begins on a sheet of its own.
ReturnOutput PrintReturn(TDM &dm, int podatId, QPrinter &printer, const report::PrintLook &look,
                         const QString &jobName);

} // namespace office
