// `pdf-all` of an office of 2 000 couples filing PIT-37 jointly with PIT/O:
// every whole return to its own PDF file, on one worker and on two.
#include "app/dm.h"
#include "bench/bench_main.h"
#include "print/common/pdfcommand.h"
#include "print/office/pdfallcommand.h"
#include "tests/office/generated_office.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString Office() {
    static QTemporaryDir dir;
    static const bool filled = [] {
        TDM dm(dir.path());
        return dm.Connect(true) && generated::FillOffice(dm, {2000, true});
    }();
    (void)filled;
    return dir.path();
}

void BM_PdfAllJointPit37(benchmark::State &state) {
    RegisterPrintCommands();
    const QString office = Office();
    const int workers = int(state.range(0));
    static const QRegularExpression pagesOfLine(", stron: (\\d+)$");
    long long pages = 0;
    for (auto _ : state) {
        QTemporaryDir out;
        const int code = PdfAll(office, {"--out", out.path()},
                                {[&](const QString &line) {
                                     const auto m = pagesOfLine.match(line);
                                     if (m.hasMatch() && line.startsWith("Zapisano /"))
                                         pages += m.captured(1).toInt();
                                 },
                                 [](const QString &) {}},
                                workers);
        if (code != 0)
            state.SkipWithError("pdf-all failed");
    }
    state.counters["pages"] = double(pages);
    state.counters["pages_per_s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
    state.SetLabel(workers == 2 ? "target: >= 300 pages per second on 2 cores"
                                : "one worker, for comparison");
}

} // namespace

BENCHMARK(BM_PdfAllJointPit37)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("workers")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

int main(int argc, char **argv) {
    return RunBenchmarks(argc, argv);
}
