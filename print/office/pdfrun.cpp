#include "print/office/pdfrun.h"

#include "app/dm.h"
#include "app/outputfile.h"
#include "app/parallel.h"
#include "app/register.h"
#include "print/office/filenames.h"

#include <QDir>
#include <QSqlQuery>
#include <malloc.h>
#include <map>

namespace office {

QString FolderRefusal(TDM &dm, const QString &folder) {
    QString error;
    return outputfile::MakeFolder(folder, dm.DataFolder(), &error) ? QString() : error;
}

std::vector<int> RegisterOrder(TDM &dm) {
    TRegisterModel model(dm);
    model.Reload();
    std::vector<int> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.push_back(model.IdAt(row));
    return ids;
}

std::vector<PdfJob> PlanPdfJobs(TDM &dm, const std::vector<int> &ids, const QString &folder,
                                std::vector<int> *missing) {
    std::map<int, NamedTaxpayer> known;
    QSqlQuery q(dm.Db());
    q.setForwardOnly(true);
    if (dm.Exec(q, "SELECT PodatId, Nazwisko, Imie, NIP FROM Podatnik"))
        while (q.next())
            known[q.value(0).toInt()] = {q.value(0).toInt(), q.value(1).toString(),
                                         q.value(2).toString(), q.value(3).toString()};
    std::vector<NamedTaxpayer> named;
    for (int id : ids) {
        if (auto it = known.find(id); it != known.end())
            named.push_back(it->second);
        else if (missing)
            missing->push_back(id);
    }
    const QStringList files = PdfFileNames(named);
    std::vector<PdfJob> jobs;
    for (size_t i = 0; i < named.size(); ++i)
        jobs.push_back({named[i].podatId, (named[i].surname + " " + named[i].firstName).trimmed(),
                        QDir(folder).filePath(files[int(i)]), named[i].nip.trimmed()});
    return jobs;
}

namespace {

// While a run lasts, the memory freed after one page stays with the process
// for the next. The PDF writer builds each page in buffers of some hundred
// kilobytes; handed back to the system after every page, they are mapped and
// zeroed again for the next, which costs a quarter of the run's time.
class KeptMemory {
  public:
    KeptMemory() {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
    }
    ~KeptMemory() {
        mallopt(M_MMAP_THRESHOLD, kDefault);
        mallopt(M_TRIM_THRESHOLD, kDefault);
        malloc_trim(0);
    }
    KeptMemory(const KeptMemory &) = delete;
    KeptMemory &operator=(const KeptMemory &) = delete;

  private:
    static constexpr int kDefault = 128 << 10; // the C library's own start values
};

} // namespace

bool WritePdfs(const QString &dataFolder, const std::vector<PdfJob> &jobs, int workers,
               const report::PrintLook &look, const PdfProgress &progress,
               const std::atomic<bool> *stop, QString *error) {
    const KeptMemory kept;
    return parallel::ForEach(
        dataFolder, int(jobs.size()), workers,
        [&](TDM &dm, int index) {
            if (progress.begun)
                progress.begun(index);
            const PdfJob &job = jobs[index];
            PdfResult result{index, WriteReturnPdf(dm, job.podatId, job.path, look, job.name)};
            if (progress.ended)
                progress.ended(result);
        },
        stop, error);
}

void PdfTally::Add(const ReturnOutput &output) {
    switch (output.outcome) {
    case Outcome::Written:
        ++files;
        pages += output.pages;
        break;
    case Outcome::Skipped:
        ++skipped;
        break;
    case Outcome::Failed:
        ++failed;
        break;
    }
}

QString PdfTally::Summary(bool printed) const {
    QString text =
        (printed ? QString::fromUtf8("Wydrukowano zeznań: %1")
                 : QString::fromUtf8("Zapisano plików: %1"))
            .arg(files) +
        QString::fromUtf8(", stron: %1, pominięto podatników: %2").arg(pages).arg(skipped);
    if (failed)
        text += (printed ? QString::fromUtf8(", nie udało się wydrukować: %1")
                         : QString::fromUtf8(", nie udało się zapisać: %1"))
                    .arg(failed);
    return text;
}

} // namespace office
