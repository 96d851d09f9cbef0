// Backup and restore of a 200 MB store to a folder, against cp of the same
// file in the same run, alone and followed by an fsync of the copy: the
// durable copy that both tools make. Each action is given as a multiple of
// both, each beside its target: the targets are multiples of cp + fsync,
// restated in multiples of cp alone as measured in the run. The disk is
// flushed before every timed run, so that no run pays for the writes of the
// one before.
#include "app/datafolder.h"
#include "app/dm.h"
#include "tools/archive/rawfile.h"
#include "tools/archive/toolmessages.h"
#include "tools/backup/backup.h"
#include "tools/restore/restore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr qint64 kStoreBytes = 200LL << 20;
constexpr int kNoteBytes = 10000;
constexpr int kRuns = 5;
// Times cp + fsync of the copy.
constexpr double kBackupTarget = 2;
constexpr double kRestoreIntoEmptyTarget = 3;
constexpr double kRestoreOverTarget = 4;

struct Folders {
    QTemporaryDir root;
    QString data, archive, restored, live, copy;
    double cpSeconds = 0;
    double durableCpSeconds = 0; // cp followed by an fsync of the copy
};

Folders &Work() {
    static Folders folders;
    return folders;
}

QString Make(const QString &name) {
    const QString path = Work().root.filePath(name);
    QDir().mkpath(path);
    return path;
}

QString RandomNote() {
    QString note(kNoteBytes, Qt::Uninitialized);
    for (QChar &c : note)
        c = QChar('a' + QRandomGenerator::global()->bounded(26));
    return note;
}

// A store of taxpayers with long notes, until the file reaches 200 MB.
void FillStore(const QString &folder) {
    TDM dm(folder);
    dm.Connect(true);
    dm.Db().transaction();
    QSqlQuery q(dm.Db());
    q.prepare("INSERT INTO Podatnik (Nazwisko, Imie, Notatki) VALUES (?, 'Jan', ?)");
    const QString note = RandomNote();
    const qint64 rows = kStoreBytes / (kNoteBytes + 100);
    for (qint64 i = 0; i < rows; ++i) {
        q.addBindValue(QString("Nowak%1").arg(i));
        q.addBindValue(QString::number(i) + note);
        q.exec();
    }
    dm.Db().commit();
}

double Seconds(const std::function<void()> &action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool Cp(const QString &from, const QString &to) {
    const QByteArray a = QFile::encodeName(from), b = QFile::encodeName(to);
    char *argv[] = {const_cast<char *>("cp"), const_cast<char *>(a.constData()),
                    const_cast<char *>(b.constData()), nullptr};
    pid_t pid;
    int status = -1;
    if (posix_spawnp(&pid, "cp", nullptr, nullptr, argv, environ) == 0)
        waitpid(pid, &status, 0);
    return status == 0;
}

bool DurableCp(const QString &from, const QString &to) {
    return Cp(from, to) && archive::RawFile::OpenRead(to).Sync();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs the action once per iteration, on a flushed disk, times it, and
// reports its ratios to cp and to cp + fsync beside its target.
void Measure(benchmark::State &state, double target, const std::function<bool()> &action,
             const std::function<void()> &reset = {}) {
    std::vector<double> times;
    for (auto _ : state) {
        if (reset)
            reset();
        ::sync();
        bool done = false;
        times.push_back(Seconds([&] { done = action(); }));
        if (!done) {
            state.SkipWithError("the backup or restore failed");
            return;
        }
        state.SetIterationTime(times.back());
    }
    state.counters["x_cp"] = Median(times) / Work().cpSeconds;
    state.counters["x_cp_fsync"] = Median(times) / Work().durableCpSeconds;
    if (target > 0) {
        state.counters["target_x_cp"] = target * Work().durableCpSeconds / Work().cpSeconds;
        state.counters["target_x_cp_fsync"] = target;
    }
}

QString CopyPath() {
    return QDir(Work().copy).filePath("Ulvo2007.db");
}

void BM_Cp(benchmark::State &state) {
    const QString store = datafolder::DatabasePath(Work().data);
    Measure(state, 0, [&] { return Cp(store, CopyPath()); });
}

void BM_CpFsync(benchmark::State &state) {
    const QString store = datafolder::DatabasePath(Work().data);
    Measure(state, 0, [&] { return DurableCp(store, CopyPath()); });
}

void BM_Backup(benchmark::State &state) {
    archive::QuietReport report;
    Measure(state, kBackupTarget, [&] {
        return backup::ToFolder(Work().data, datafolder::StoreFiles(), Work().archive, report) ==
               archive::JobResult::Done;
    });
}

void BM_RestoreIntoEmptyFolder(benchmark::State &state) {
    archive::QuietReport report;
    const QString restored = datafolder::DatabasePath(Work().restored);
    Measure(
        state, kRestoreIntoEmptyTarget,
        [&] {
            return restore::FromFolder(Work().restored, Work().archive, report) ==
                   archive::JobResult::Done;
        },
        [&] { QFile::remove(restored); });
}

void BM_RestoreOverTheStore(benchmark::State &state) {
    archive::QuietReport report;
    Measure(state, kRestoreOverTarget, [&] {
        return restore::FromFolder(Work().live, Work().archive, report) == archive::JobResult::Done;
    });
}

// Seconds of the copy, the median of a few runs on a flushed disk.
double CopySeconds(const std::function<bool(const QString &, const QString &)> &copy) {
    std::vector<double> runs;
    for (int i = 0; i < kRuns; ++i) {
        ::sync();
        runs.push_back(Seconds([&] { copy(datafolder::DatabasePath(Work().data), CopyPath()); }));
    }
    return Median(runs);
}

BENCHMARK(BM_Cp)->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CpFsync)->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Backup)->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestoreIntoEmptyFolder)
    ->UseManualTime()
    ->Iterations(kRuns)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestoreOverTheStore)
    ->UseManualTime()
    ->Iterations(kRuns)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    ConsoleToolSink quiet; // a failure stops its benchmark with an error
    ScopedMessageSink guard(&quiet);
    Folders &work = Work();
    work.data = Make("data");
    work.archive = Make("archive");
    work.restored = Make("restored");
    work.live = Make("live");
    work.copy = Make("copy");
    FillStore(work.data);
    QFile::copy(datafolder::DatabasePath(work.data), datafolder::DatabasePath(work.live));
    archive::QuietReport report; // the restores read this archive even when run alone
    backup::ToFolder(work.data, datafolder::StoreFiles(), work.archive, report);
    work.cpSeconds = CopySeconds(Cp);
    work.durableCpSeconds = CopySeconds(DurableCp);
    std::printf("store %lld bytes, cp %.1f ms, cp + fsync %.1f ms; targets (x cp + fsync): "
                "backup %.0f, restore into an empty folder %.0f, restore over the store %.0f\n",
                QFile(datafolder::DatabasePath(work.data)).size(), work.cpSeconds * 1000,
                work.durableCpSeconds * 1000, kBackupTarget, kRestoreIntoEmptyTarget,
                kRestoreOverTarget);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const QString &text : quiet.texts)
        if (!text.contains(QString::fromUtf8("pomyślnie")))
            std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    return 0;
}
