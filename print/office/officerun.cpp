#include "print/office/officerun.h"

#include "app/commands.h"
#include "app/dm.h"
#include "app/messages.h"
#include "app/parallel.h"
#include "print/office/officedialog.h"
#include "print/office/officeprogress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <mutex>
#include <thread>

namespace office {

namespace {

constexpr int kListed = 10;

// "Kowalski Jan (NIP 123-456-32-18)": the name alone may be shared.
QString Named(const PdfJob &job) {
    return job.nip.isEmpty() ? job.name : QString("%1 (NIP %2)").arg(job.name, job.nip);
}

void Note(RunReport &report, const PdfJob &job, const ReturnOutput &output) {
    report.tally.Add(output);
    if (output.outcome == Outcome::Skipped)
        report.skipped << Named(job);
    if (output.outcome == Outcome::Failed)
        report.failures << Named(job) + ": " + output.message;
}

// The first names of a list, and how many more there are.
QString Listed(const QStringList &names, const QString &separator) {
    QString text = names.mid(0, kListed).join(separator);
    if (names.size() > kListed)
        text += separator + QString::fromUtf8("… i %1 innych").arg(names.size() - kListed);
    return text;
}

void ShowReport(const RunReport &r, bool printed, const QString &folder, QWidget *parent) {
    if (!r.error.isEmpty())
        ShowError(r.error);
    if (!r.failures.isEmpty()) {
        QString text = printed ? QString::fromUtf8("Nie udało się wydrukować zeznań:\n")
                               : QString::fromUtf8("Nie udało się zapisać zeznań:\n");
        ShowError(text + Listed(r.failures, "\n"));
    }
    QString text = r.tally.Summary(printed) + ".";
    if (r.cancelled)
        text = QString::fromUtf8("Przerwano na żądanie.\n") + text;
    if (!r.skipped.isEmpty())
        text += QString::fromUtf8("\nBez zapisanego zeznania: ") + Listed(r.skipped, ", ");
    if (!folder.isEmpty())
        text += QString::fromUtf8("\nFolder: ") + QDir::toNativeSeparators(folder);
    QMessageBox::information(parent, QString::fromUtf8("Informacja"), text);
}

void OutputPdf(TDM &dm, const std::vector<int> &ids, const QString &folder, QWidget *parent) {
    if (const QString refusal = FolderRefusal(dm, folder); !refusal.isEmpty()) {
        ShowError(refusal);
        return;
    }
    const RunReport r =
        RunPdfs(dm.DataFolder(), PlanPdfJobs(dm, ids, folder), parallel::DefaultWorkers(), parent);
    ShowReport(r, false, folder, parent);
}

void OutputPrinter(TDM &dm, const std::vector<int> &ids, QWidget *parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // printing to a file: one whole file per taxpayer beside the chosen one
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        OutputPdf(dm, ids, QFileInfo(printer.outputFileName()).absolutePath(), parent);
        return;
    }
    ShowReport(RunPrints(dm, PlanPdfJobs(dm, ids, {}), printer, parent), true, {}, parent);
}

void Output(TDM &dm, const CommandContext &c, TOfficeOutputDlg::Target target) {
    if (target == TOfficeOutputDlg::Target::Printer &&
        QPrinterInfo::availablePrinters().isEmpty()) {
        ShowError(QString::fromUtf8("W systemie nie skonfigurowano żadnej drukarki.\nZeznania "
                                    "można zapisać do plików PDF: \"Zeznania do plików PDF...\"."));
        return;
    }
    const std::vector<int> all = RegisterOrder(dm);
    if (all.empty()) {
        ShowWarning(QString::fromUtf8("Rejestr podatników jest pusty."));
        return;
    }
    TOfficeOutputDlg dialog(target, int(c.chosen.size()), int(all.size()), c.parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::vector<int> &ids = dialog.ChosenOnly() ? c.chosen : all;
    if (target == TOfficeOutputDlg::Target::Pdf)
        OutputPdf(dm, ids, dialog.Folder(), c.parent);
    else
        OutputPrinter(dm, ids, c.parent);
}

} // namespace

namespace {

// What the workers have done, taken by the window's thread at each look: the
// workers never post to the window, so a run of many small returns cannot
// flood its queue and an "Anuluj" is seen at once.
class RunState {
  public:
    void Begun(int index) { lastBegun_ = index; }
    void Ended(const PdfResult &r) {
        const std::lock_guard lock(mutex_);
        ended_.push_back(r);
    }
    void Finished(bool ran, const QString &error) {
        const std::lock_guard lock(mutex_);
        ran_ = ran;
        error_ = error;
        finished_ = true;
    }
    // The results since the previous look; true when the run has ended.
    bool Take(std::vector<PdfResult> *results, QString *error) {
        const std::lock_guard lock(mutex_);
        results->swap(ended_);
        ended_.clear();
        if (finished_ && !ran_)
            *error = error_;
        return finished_;
    }
    int LastBegun() const { return lastBegun_; }

  private:
    std::mutex mutex_;
    std::vector<PdfResult> ended_;
    bool finished_ = false, ran_ = true;
    QString error_;
    std::atomic<int> lastBegun_{-1};
};

constexpr int kLookMs = 100;

} // namespace

RunReport RunPdfs(const QString &dataFolder, const std::vector<PdfJob> &jobs, int workers,
                  QWidget *parent) {
    TOfficeProgress progress(QString::fromUtf8("Zeznania do plików PDF"), int(jobs.size()), parent);
    std::atomic<bool> stop{false};
    QObject::connect(&progress, &TOfficeProgress::cancelRequested, [&stop] { stop = true; });
    RunReport report;
    RunState state;
    const report::PrintLook look = report::CurrentLook();
    std::thread run([&] {
        QString error;
        const PdfProgress follow{[&](int index) { state.Begun(index); },
                                 [&](const PdfResult &r) { state.Ended(r); }};
        const bool ran = WritePdfs(dataFolder, jobs, workers, look, follow, &stop, &error);
        state.Finished(ran, error);
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        std::vector<PdfResult> ended;
        const bool finished = state.Take(&ended, &report.error);
        for (const PdfResult &r : ended)
            Note(report, jobs[r.index], r.output);
        progress.Ended(int(ended.size()));
        if (const int begun = state.LastBegun(); begun >= 0)
            progress.Begun(jobs[begun].name);
        if (finished)
            progress.Finish();
    });
    watch.start(kLookMs);
    progress.exec();
    run.join();
    report.cancelled = progress.Cancelled();
    return report;
}

RunReport RunPrints(TDM &dm, const std::vector<PdfJob> &jobs, QPrinter &printer, QWidget *parent) {
    TOfficeProgress progress(QString::fromUtf8("Wydruk zeznań na drukarce"), int(jobs.size()),
                             parent);
    progress.show();
    RunReport report;
    const report::PrintLook look = report::CurrentLook();
    for (const PdfJob &job : jobs) {
        QCoreApplication::processEvents();
        if (progress.Cancelled())
            break;
        progress.Begun(job.name);
        QCoreApplication::processEvents();
        Note(report, job, PrintReturn(dm, job.podatId, printer, look, job.name));
        progress.Ended();
    }
    report.cancelled = progress.Cancelled();
    progress.Finish();
    return report;
}

void RegisterOfficeCommands(TDM &dm) {
    TDM *d = &dm;
    commands::Register("OfficePdf", [d](const CommandContext &c) {
        Output(*d, c, TOfficeOutputDlg::Target::Pdf);
    });
    commands::Register("OfficePrint", [d](const CommandContext &c) {
        Output(*d, c, TOfficeOutputDlg::Target::Printer);
    });
}

} // namespace office
