#pragma once

#include "print/office/pdfrun.h"

#include <QStringList>
#include <vector>

class QPrinter;
class QWidget;
class TDM;

// The main window's whole-office output: the taxpayers' whole returns to PDF
// files or to the printer, with a progress window that can stop the run.
namespace office {

struct RunReport {
    PdfTally tally;
    QStringList skipped;  // "Kowalski Jan"
    QStringList failures; // "Kowalski Jan: why"
    bool cancelled = false;
    QString error; // the store could not be read
};

// Writes the jobs' files on worker threads while a modal progress window
// follows them (the results arrive queued: the windows never wait). Returns
// when the run has ended, after "Anuluj" once the taxpayers under way are
// written.
RunReport RunPdfs(const QString &dataFolder, const std::vector<PdfJob> &jobs, int workers,
                  QWidget *parent);

// Prints each job's taxpayer as one print job, one after another on this
// thread, the progress window kept answering between them.
RunReport RunPrints(TDM &dm, const std::vector<PdfJob> &jobs, QPrinter &printer, QWidget *parent);

// The commands "OfficePdf" and "OfficePrint": the choice of taxpayers (and
// folder), the run and its summary.
void RegisterOfficeCommands(TDM &dm);

} // namespace office
