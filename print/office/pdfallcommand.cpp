#include "print/office/pdfallcommand.h"

#include "app/dm.h"
#include "app/globals.h"
#include "app/headless.h"
#include "app/parallel.h"
#include "forms/compute/request.h"
#include "print/office/pdfrun.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <optional>

namespace {

struct PdfAllRequest {
    QString out;
    std::vector<int> ids; // empty: every taxpayer
};

QString Usage() {
    return QString::fromUtf8(
        "Użycie: Ulvo2006 [--data DIR] pdf-all --out FOLDER [--podatnik ID …]");
}

bool Parse(const QStringList &args, PdfAllRequest *r, QString *error) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size() && !args[i + 1].isEmpty()) {
            r->out = args[++i];
        } else if (args[i] == "--podatnik" && i + 1 < args.size() &&
                   !args[i + 1].startsWith("--")) {
            // one or more ids, until the next argument
            for (; i + 1 < args.size() && !args[i + 1].startsWith("--"); ++i) {
                bool ok = false;
                const int id = args[i + 1].toInt(&ok);
                if (!ok || id <= 0) {
                    *error =
                        QString::fromUtf8("Nieprawidłowy identyfikator podatnika: ") + args[i + 1];
                    return false;
                }
                if (std::find(r->ids.begin(), r->ids.end(), id) == r->ids.end())
                    r->ids.push_back(id);
            }
        } else {
            *error = QString::fromUtf8("Nieprawidłowy argument: ") + args[i];
            return false;
        }
    }
    if (r->out.isEmpty())
        *error = QString::fromUtf8("Brak argumentu --out");
    return !r->out.isEmpty();
}

QString Who(const office::PdfJob &job) {
    return QString("%1 [PodatId = %2]").arg(job.name, QString::number(job.podatId));
}

// Prints each taxpayer's line in the jobs' order as soon as those before him are done.
class OrderedLines {
  public:
    OrderedLines(const std::vector<office::PdfJob> &jobs, const CommandStreams &streams)
        : jobs_(jobs), streams_(streams), done_(jobs.size()) {}

    void Ended(const office::PdfResult &result) {
        const std::lock_guard<std::mutex> lock(mutex_);
        done_[result.index] = result.output;
        for (; next_ < done_.size() && done_[next_]; ++next_) {
            tally_.Add(*done_[next_]);
            Print(jobs_[next_], *done_[next_]);
        }
    }
    office::PdfTally Tally() const { return tally_; }

  private:
    void Print(const office::PdfJob &job, const office::ReturnOutput &o) {
        switch (o.outcome) {
        case office::Outcome::Written:
            streams_.out(QString::fromUtf8("Zapisano %1, stron: %2")
                             .arg(job.path, QString::number(o.pages)));
            break;
        case office::Outcome::Skipped:
            streams_.out(QString::fromUtf8("Pominięto %1: %2").arg(Who(job), o.message));
            break;
        case office::Outcome::Failed:
            streams_.err(QString::fromUtf8("Nie zapisano %1: %2").arg(Who(job), o.message));
            break;
        }
    }

    const std::vector<office::PdfJob> &jobs_;
    const CommandStreams &streams_;
    std::vector<std::optional<office::ReturnOutput>> done_;
    size_t next_ = 0;
    office::PdfTally tally_;
    std::mutex mutex_;
};

} // namespace

int PdfAll(const QString &dataFolder, const QStringList &args, const CommandStreams &streams,
           int workers) {
    PdfAllRequest r;
    QString error;
    if (!Parse(args, &r, &error)) {
        streams.err(error + "\n" + Usage());
        return headless::kUsage;
    }
    TDM dm(dataFolder);
    if (const int opened = OpenStoreForCommand(dm, &error); opened != headless::kDone) {
        streams.err(error);
        return opened;
    }
    if (const QString refusal = office::FolderRefusal(dm, r.out); !refusal.isEmpty()) {
        streams.err(refusal);
        return headless::kWriteError;
    }
    std::vector<int> missing;
    const std::vector<office::PdfJob> jobs =
        office::PlanPdfJobs(dm, r.ids.empty() ? office::RegisterOrder(dm) : r.ids, r.out, &missing);
    for (int id : missing)
        streams.err(MissingTaxpayerMessage(id));
    OrderedLines lines(jobs, streams);
    const bool ran = office::WritePdfs(
        dataFolder, jobs, workers, report::CurrentLook(),
        {nullptr, [&](const office::PdfResult &res) { lines.Ended(res); }}, nullptr, &error);
    const office::PdfTally tally = lines.Tally();
    streams.out(tally.Summary());
    if (!ran) {
        streams.err(error);
        return headless::kStoreError;
    }
    if (tally.failed)
        return headless::kWriteError;
    return missing.empty() ? headless::kDone : headless::kNotFound;
}

void RegisterPdfAllCommand() {
    headless::Register("pdf-all", [](const QString &folder, const QStringList &args) {
        auto print = [](FILE *stream) {
            return [stream](const QString &line) {
                std::fprintf(stream, "%s\n", line.toUtf8().constData());
                std::fflush(stream);
            };
        };
        return PdfAll(folder, args, {print(stdout), print(stderr)}, parallel::DefaultWorkers());
    });
}
