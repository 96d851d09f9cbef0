// The register's figures of 10 000 main returns computed in the background:
// the time until every column is filled with one worker and with two, and at
// start-up the time to a shown register, with no figure computed before it
// is shown.
#include "app/dm.h"
#include "app/mainform.h"
#include "app/register.h"
#include "app/registercolumns.h"
#include "bench/bench_main.h"
#include "tests/office/generated_office.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kTaxpayers = 10000;

QString OfficeFolder() {
    static QTemporaryDir dir;
    static const QString folder = [] {
        TDM dm(dir.path());
        dm.Connect(true);
        QString error;
        if (!generated::FillOffice(dm, {kTaxpayers, false}, &error))
            qFatal("%s", qPrintable(error));
        return dir.path();
    }();
    return folder;
}

bool AllKnown(const TRegisterModel &model) {
    for (int id : model.Ids())
        if (!model.Summary(id))
            return false;
    return true;
}

// Runs the event loop until every figure of the register is in.
void WaitForColumns(const TRegisterModel &model, const TRegisterColumns &columns) {
    while (columns.Busy() || !AllKnown(model))
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_EveryColumnComputed(benchmark::State &state) {
    TDM dm(OfficeFolder());
    dm.Connect(false);
    TRegisterModel model(dm);
    model.Reload();
    for (auto _ : state) {
        state.PauseTiming();
        model.ClearSummaries();
        TRegisterColumns columns(model, dm.DataFolder());
        columns.SetWorkers(int(state.range(0)));
        state.ResumeTiming();
        columns.RefreshUnknown(model.Ids());
        WaitForColumns(model, columns);
    }
    state.SetLabel(state.range(0) == 2 ? "target: <= 2 s for 10 000 taxpayers on 2 cores"
                                       : "one worker");
}

// Notes how far the figures had got when the grid was first painted.
class FirstPaint : public QObject {
  public:
    explicit FirstPaint(TMainForm &form) : form_(form) {}
    int computedWhenShown = -1;
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Paint && computedWhenShown < 0)
            computedWhenShown = form_.Columns()->Computed();
        return false;
    }

  private:
    TMainForm &form_;
};

void BM_ShownRegisterThenColumns(benchmark::State &state) {
    double shownMs = 0, filledMs = 0;
    int computedWhenShown = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto dm = std::make_unique<TDM>(OfficeFolder());
        dm->Connect(false);
        dm->OpenDataStore();
        auto form = std::make_unique<TMainForm>(*dm);
        form->Columns()->SetWorkers(int(state.range(0)));
        FirstPaint paint(*form);
        form->findChild<QTableView *>("PodatnikGrid")->viewport()->installEventFilter(&paint);
        form->show();
        QApplication::processEvents();
        shownMs += double(clock.nsecsElapsed()) / 1e6;
        WaitForColumns(*form->Register(), *form->Columns());
        filledMs += double(clock.nsecsElapsed()) / 1e6;
        computedWhenShown = std::max(computedWhenShown, paint.computedWhenShown);
        state.PauseTiming(); // closing the program is not part of it
        form.reset();
        dm.reset();
        state.ResumeTiming();
    }
    state.counters["shown_ms"] = shownMs / double(state.iterations());
    state.counters["filled_ms"] = filledMs / double(state.iterations());
    state.counters["computed_when_shown"] = computedWhenShown;
    state.SetLabel("the register shown first (computed_when_shown 0), then the figures");
}

} // namespace

BENCHMARK(BM_EveryColumnComputed)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShownRegisterThenColumns)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    return RunBenchmarks(argc, argv);
}
