// PIT-37 printed in full: the three pages of a filled return rendered to PDF.
#include "app/dm.h"
#include "app/globals.h"
#include "app/messages.h"
#include "bench/bench_main.h"
#include "print/common/printout.h"
#include "print/pit37/pit37pages.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_Pit37ThreePagesToPdf(benchmark::State &state) {
    QTemporaryDir dir;
    TDM dm(dir.path());
    dm.Connect(true);
    dm.OpenDataStore();
    dm.Exec("INSERT INTO Podatnik (Nazwisko, Imie, NIP, Glowny, Sposob, MNazwisko, MImie, Miasto) "
            "VALUES ('Kowalski', 'Jan', '526-000-12-46', 'PIT-37', 1, 'Kowalska', 'Anna', "
            "'Warszawa')");
    dm.Exec("INSERT INTO Pit37 (PodatId, P8_1, P35, P36, P39, P62, P63, P66, P104, P105) VALUES "
            "(1, 1, 500000000, 13020000, 60000000, 400000000, 13020000, 45000000, 15000000, "
            "12000000)");
    RegisterPit37Printout();
    const PrintoutFactory *factory = printouts::Find(kPit37);
    auto printout = (*factory)(dm, PrintTarget{1, 0, 1});
    const QString path = dir.filePath("pit37.pdf");
    for (auto _ : state)
        benchmark::DoNotOptimize(SavePrintoutPdf(dm, *printout, path, false));
    state.counters["pages_per_s"] =
        benchmark::Counter(3.0 * double(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel("target: >= 50 pages per second");
}

} // namespace

BENCHMARK(BM_Pit37ThreePagesToPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    return RunBenchmarks(argc, argv);
}
