#pragma once

#include "print/common/report.h"
#include "print/office/wholereturn.h"

#include <QString>
#include <atomic>
#include <functional>
#include <vector>

class TDM;

// Whole returns of many taxpayers written to PDF files, one file each, the
// taxpayers spread over worker threads.
namespace office {

struct PdfJob {
    int podatId = 0;
    QString name; // "Kowalski Jan", as the progress and the messages show him
    QString path;
    QString nip; // as stored; tells apart two taxpayers of one name in a summary
};

// Creates the folder of the files (private) when it is missing; why files
// cannot be written into it (it is one of the store's files, not a folder, not
// writable), empty when they can.
QString FolderRefusal(TDM &dm, const QString &folder);

// Every taxpayer in register order (surname, then first name).
std::vector<int> RegisterOrder(TDM &dm);

// The jobs of the taxpayers in their order, each with its own file in folder
// (see PdfFileNames); ids that are not in the register go to *missing.
std::vector<PdfJob> PlanPdfJobs(TDM &dm, const std::vector<int> &ids, const QString &folder,
                                std::vector<int> *missing = nullptr);

struct PdfResult {
    int index = 0; // of the job
    ReturnOutput output;
};

// What the run reports, on the worker's thread: a job begun, a job ended.
struct PdfProgress {
    std::function<void(int index)> begun;
    std::function<void(const PdfResult &)> ended;
};

// Writes every job's file on `workers` threads, each reading the store in
// dataFolder through its own connection. After *stop turns true no new job is
// begun and the ones under way finish: only whole files are left. False, with
// the reason, when the store could not be read for a job.
bool WritePdfs(const QString &dataFolder, const std::vector<PdfJob> &jobs, int workers,
               const report::PrintLook &look, const PdfProgress &progress,
               const std::atomic<bool> *stop = nullptr, QString *error = nullptr);

// The counts of a run.
struct PdfTally {
    int files = 0, pages = 0, skipped = 0, failed = 0;
    void Add(const ReturnOutput &output);
    // "Zapisano plików: 3, stron: 15, pominięto podatników: 1" (and the
    // failures, when any); printed: "Wydrukowano zeznań: 3, …".
    QString Summary(bool printed = false) const;
};

} // namespace office
