// Start of the year from the previous installation: 2 000 taxpayers with their
// PIT/B rows read from the 2006 Paradox tables and imported into a new store.
#include "app/dm.h"
#include "app/messages.h"
#include "exchange/import2006.h"
#include "exchange/rok2006.h"
#include "exchange/rok2006gen.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

constexpr int kTaxpayers = 2000;

QTemporaryDir *Folder() {
    static QTemporaryDir dir;
    return &dir;
}

const char *kSurnames[] = {"Nowak",     "Kowalski",    "Wiśniewski", "Wójcik",    "Kowalczyk",
                           "Kamiński",  "Lewandowski", "Zieliński",  "Szymański", "Woźniak",
                           "Dąbrowski", "Kozłowski",   "Jankowski",  "Mazur",     "Kwiatkowski"};
const char *kNames[] = {"Jan", "Anna", "Piotr", "Maria", "Krzysztof", "Katarzyna", "Łukasz"};

QVariantMap Business(int id, const QString &rodz, int nr) {
    QVariantMap row = {{"PodatId", id}, {"Rodz", rodz}, {"NrZal", nr}};
    row["P7"] = QString::fromUtf8("Usługi remontowo-budowlane");
    row["P8"] = "012345678";
    row["P9"] = QString::fromUtf8("Łódź, ul. Piotrkowska %1").arg(id);
    row["P19"] = QString::fromUtf8("Spółka cywilna „Kowalski i wspólnicy” nr %1").arg(id);
    row["P20"] = id % 3 ? "50" : "0";
    row["P21"] = "725-100-20-30";
    row["P23"] = QString::fromUtf8("Zgierz, ul. Długa %1, lokal użytkowy").arg(nr);
    return row;
}

// Three taxpayers in five file PIT-36 with PIT/B rows (one in three also for
// the spouse), one in five PIT-36L, the rest PIT-37; 50 tax offices.
rok2006::TData BigInstallation() {
    rok2006::TData d;
    for (int u = 1; u <= 50; ++u)
        d.urzedy.push_back({{"UrzadId", u},
                            {"Nazwa", QString::fromUtf8("Urząd Skarbowy nr %1").arg(u)},
                            {"NazwaA", QString::fromUtf8("Urząd Skarbowy")},
                            {"NazwaB", QString::number(u)}});
    for (int i = 1; i <= kTaxpayers; ++i) {
        const char *glowny = i % 5 < 3 ? "PIT-36" : i % 5 == 3 ? "PIT-36L" : "PIT-37";
        const int spouseB = QByteArray(glowny) == "PIT-36" && i % 3 == 0 ? 1 : 0;
        d.podatnik.push_back(
            {{"PodatId", i},
             {"Sposob", spouseB},
             {"Glowny", glowny},
             {"PitBPod", QByteArray(glowny) == "PIT-36" ? 1 + i % 2 : 0},
             {"PitBMal", spouseB},
             {"UrzadId", 1 + i % 50},
             {"NIP", "725-100-20-30"},
             {"Nazwisko", QString::fromUtf8(kSurnames[i % 15]) + QString::number(i)},
             {"Imie", QString::fromUtf8(kNames[i % 7])},
             {"DataUr", QDate(1950 + i % 40, 1 + i % 12, 1 + i % 28)},
             {"Wojew", QString::fromUtf8("łódzkie")},
             {"Miasto", QString::fromUtf8("Łódź")},
             {"Ulica", "Piotrkowska"},
             {"KodPoczt", "90-001"}});
        if (QByteArray(glowny) == "PIT-36") {
            for (int nr = 1; nr <= 1 + i % 2; ++nr)
                d.pitB.push_back(Business(i, "P", nr));
            if (spouseB)
                d.pitB.push_back(Business(i, "M", 1));
        } else if (QByteArray(glowny) == "PIT-36L") {
            QVariantMap row = {{"PodatId", i}};
            row["P53"] = QString::fromUtf8("Handel detaliczny");
            row["P65"] = QString::fromUtf8("Spółka jawna „Handel” nr %1").arg(i);
            row["P66"] = "25";
            d.pit36L.push_back(row);
        }
    }
    return d;
}

QString InstallationFolder() {
    static const QString folder = [] {
        const QString path = Folder()->path() + "/rok2006";
        QDir().mkpath(path);
        QString error;
        if (!rok2006::WriteInstallation(path, BigInstallation(), &error))
            std::fprintf(stderr, "cannot write the installation: %s\n", qPrintable(error));
        return path;
    }();
    return folder;
}

// A new, empty store for each run.
std::unique_ptr<TDM> NewStore(int run) {
    const QString path = Folder()->path() + QString("/store%1").arg(run);
    QDir().mkpath(path);
    auto dm = std::make_unique<TDM>(path);
    dm->Connect(true);
    dm->OpenDataStore();
    return dm;
}

void BM_ReadInstallation(benchmark::State &state) {
    const QString folder = InstallationFolder();
    for (auto _ : state) {
        rok2006::TInstalacja2006 old;
        benchmark::DoNotOptimize(old.Open(folder));
    }
    state.SetLabel("the four tables read and indexed");
}

// What "&Start" with every line checked does, from opening the tables on.
void BM_Import2000Taxpayers(benchmark::State &state) {
    const QString folder = InstallationFolder();
    int run = 0, imported = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TDM> dm = NewStore(run++);
        state.ResumeTiming();
        rok2006::TInstalacja2006 old;
        old.Open(folder);
        TImport2006 import(*dm, old);
        const std::vector<TCandidate> lines = import.Candidates();
        import.Begin();
        for (const TCandidate &c : lines)
            import.Import(c.podatId);
        import.Finish();
        imported = import.Count();
        state.PauseTiming();
        dm.reset();
        state.ResumeTiming();
    }
    state.counters["taxpayers"] = imported;
    state.counters["rate"] = benchmark::Counter(double(imported) * double(state.iterations()),
                                                benchmark::Counter::kIsRate);
    state.SetLabel("target: <= 2 s; rate in taxpayers per second");
}

} // namespace

BENCHMARK(BM_ReadInstallation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import2000Taxpayers)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    RecordingMessageSink quiet;
    InstallMessageSink(&quiet);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    InstallMessageSink(nullptr);
    return 0;
}
