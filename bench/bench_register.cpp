// The register with 10 000 taxpayers: start-up to a shown register against the
// bare ordered scan, the surname search per keystroke, taxpayer posts, memory.
#include "app/dm.h"
#include "app/mainform.h"
#include "app/messages.h"
#include "app/register.h"
#include "bench/bench_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

QTemporaryDir *Folder() {
    static QTemporaryDir dir;
    return &dir;
}

const char *kSurnames[] = {"Nowak",     "Kowalski",    "Wiśniewski", "Wójcik",     "Kowalczyk",
                           "Kamiński",  "Lewandowski", "Zieliński",  "Szymański",  "Woźniak",
                           "Dąbrowski", "Kozłowski",   "Jankowski",  "Mazur",      "Kwiatkowski",
                           "Krawczyk",  "Piotrowski",  "Grabowski",  "Nowakowski", "Pawłowski"};
const char *kNames[] = {"Jan", "Anna", "Piotr", "Maria", "Krzysztof", "Katarzyna", "Łukasz", "Ewa"};

void FillStore(TDM &dm, int count) {
    dm.Db().transaction();
    QSqlQuery q(dm.Db());
    q.prepare("INSERT INTO Podatnik (Nazwisko, Imie, Miasto, NIP, Ulica, Posesja, Lokal, Glowny, "
              "Sposob, Notatki) VALUES (?, ?, ?, ?, ?, ?, ?, 'PIT-37', 0, ?)");
    for (int i = 0; i < count; ++i) {
        q.addBindValue(QString::fromUtf8(kSurnames[i % 20]) + QString::number(i / 20));
        q.addBindValue(QString::fromUtf8(kNames[i % 8]));
        q.addBindValue(QString::fromUtf8("Warszawa"));
        q.addBindValue(QString("%1-%2-%3-%4")
                           .arg(100 + i % 900)
                           .arg(i % 1000, 3, 10, QChar('0'))
                           .arg(i % 100, 2, 10, QChar('0'))
                           .arg(i % 97, 2, 10, QChar('0')));
        q.addBindValue(QString::fromUtf8("Marszałkowska"));
        q.addBindValue(QString::number(i % 200));
        q.addBindValue(QString::number(i % 30));
        q.addBindValue(QString("<p>Notatka %1</p>").arg(i));
        q.exec();
    }
    dm.Db().commit();
}

QString StoreFolder() {
    static const QString folder = [] {
        const QString path = Folder()->path() + "/register";
        QDir().mkpath(path);
        TDM dm(path);
        dm.Connect(true);
        FillStore(dm, 10000);
        return path;
    }();
    return folder;
}

void BM_BareOrderedScan(benchmark::State &state) {
    TDM dm(StoreFolder());
    dm.Connect(false);
    for (auto _ : state) {
        QSqlQuery q(dm.Db());
        q.setForwardOnly(true);
        q.exec("SELECT PodatId, Nazwisko, Imie, Miasto, NIP, Ulica, Posesja, Lokal FROM Podatnik "
               "ORDER BY Nazwisko, Imie");
        int rows = 0;
        while (q.next())
            rows += q.value(1).toString().size() > 0;
        benchmark::DoNotOptimize(rows);
    }
}

void BM_StartupToShownRegister(benchmark::State &state) {
    for (auto _ : state) {
        auto dm = std::make_unique<TDM>(StoreFolder());
        dm->Connect(false);
        dm->OpenDataStore();
        auto form = std::make_unique<TMainForm>(*dm);
        form->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form->Register()->rowCount());
        state.PauseTiming(); // closing the program is not part of its start
        form.reset();
        dm.reset();
        state.ResumeTiming();
    }
    state.SetLabel("target: <= 300 ms and <= 3x BM_BareOrderedScan");
}

void BM_SurnameSearchPerKeystroke(benchmark::State &state) {
    TDM dm(StoreFolder());
    dm.Connect(false);
    TRegisterModel model(dm);
    model.Reload();
    const QString typed = QString::fromUtf8("Pawłowski49");
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.FindSurname(typed.left(1 + i % typed.size())));
        ++i;
    }
    state.SetLabel("target: <= 5 ms per keystroke");
}

void BM_TaxpayerPost(benchmark::State &state) {
    const QString path = Folder()->path() + "/posts";
    QDir().mkpath(path);
    TDM dm(path);
    dm.Connect(true);
    int i = 0;
    for (auto _ : state) {
        dm.Exec("INSERT INTO Podatnik (Nazwisko, Imie, Glowny) VALUES (?, ?, 'PIT-37')",
                {QString("Nowak%1").arg(i++), "Jan"});
    }
    state.SetLabel("each post a durable commit (synchronous=FULL)");
}

long ResidentKilobytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

void BM_ResidentMemoryWithRegisterOpen(benchmark::State &state) {
    TDM dm(StoreFolder());
    dm.Connect(false);
    dm.OpenDataStore();
    TMainForm form(dm);
    form.show();
    QApplication::processEvents();
    for (auto _ : state)
        benchmark::DoNotOptimize(form.Register()->rowCount());
    state.counters["RSS_MB"] = double(ResidentKilobytes()) / 1024.0;
    state.SetLabel("target: <= 150 MB resident");
}

} // namespace

BENCHMARK(BM_BareOrderedScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToShownRegister)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurnameSearchPerKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TaxpayerPost)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResidentMemoryWithRegisterOpen)->Iterations(1);

int main(int argc, char **argv) {
    return RunBenchmarks(argc, argv);
}

namespace {
void BM_RegisterReload(benchmark::State &state) {
    TDM dm(StoreFolder());
    dm.Connect(false);
    TRegisterModel model(dm);
    for (auto _ : state)
        model.Reload();
}
void BM_MainFormOnly(benchmark::State &state) {
    TDM dm(StoreFolder());
    dm.Connect(false);
    dm.OpenDataStore();
    for (auto _ : state) {
        TMainForm form(dm);
        form.show();
        QApplication::processEvents();
    }
}
} // namespace
BENCHMARK(BM_RegisterReload)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainFormOnly)->Unit(benchmark::kMillisecond);
