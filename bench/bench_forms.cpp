// The form models on a store of 10 000 taxpayers, each with PIT-37, PIT/O and
// PIT/D: Load + Calculate + Check of a PIT-37 with both attachments, and one
// SetField with the whole form recalculated.
#include "app/dm.h"
#include "app/messages.h"
#include "bench/bench_main.h"
#include "forms/pit37/pit37.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using benchstore::Exec;
using benchstore::Zl;

constexpr int kTaxpayers = 10000;

QTemporaryDir *Folder() {
    static QTemporaryDir dir;
    return &dir;
}

// Half the couples file jointly; every taxpayer has a complete identity.
void AddTaxpayers(TDM &dm) {
    QSqlQuery q(dm.Db());
    q.prepare("INSERT INTO Podatnik (Sposob, Glowny, PitO, PitDPod, UrzadId, NIP, Nazwisko, Imie, "
              "DataUr, Pesel, Wojew, Powiat, Gmina, Ulica, Posesja, Miasto, KodPoczt, Poczta, "
              "MNIP, MNazwisko, MImie, MDataUr, MPesel, MWojew, MPowiat, MGmina, MUlica, "
              "MPosesja, MMiasto, MKodPoczt, MPoczta) VALUES (?, 'PIT-37', 1, 1, 1, "
              "'526-025-09-95', ?, 'Jan', '1944-05-14', '44051401359', 'Mazowieckie', "
              "'Warszawa', 'Warszawa', 'Prosta', '1', 'Warszawa', '00-950', 'Warszawa', "
              "'123-456-32-18', ?, 'Anna', '1982-03-15', '82031505824', 'Mazowieckie', "
              "'Warszawa', 'Warszawa', 'Prosta', '1', 'Warszawa', '00-950', 'Warszawa')");
    for (int i = 0; i < kTaxpayers; ++i)
        Exec(q, {i % 2, QString("Kowalski%1").arg(i), QString("Kowalska%1").arg(i)});
}

void AddForms(TDM &dm) {
    QSqlQuery pit37(dm.Db()), pitO(dm.Db()), pitD(dm.Db());
    pit37.prepare("INSERT INTO Pit37 (PodatId, P8_1, P35, P36, P39, P62, P63, P66, P89, P90, "
                  "P104, P105, NazwaOPP, NumerOPP, KwotaOPP) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, "
                  "?, ?, ?, 'Fundacja', '0000014124', ?)");
    pitO.prepare("INSERT INTO PitO (PodatId, NrZal, P13, P14, P21, P35, P36, P34) VALUES "
                 "(?, 1, ?, ?, ?, ?, ?, 2)");
    pitD.prepare("INSERT INTO PitD (PodatId, P30, P35, P36, P38, P47) VALUES (?, ?, ?, ?, ?, ?)");
    for (int id = 1; id <= kTaxpayers; ++id) {
        const int income = 20000 + id * 7;
        Exec(pit37, {id, Zl(income), Zl(1335), Zl(income / 10), Zl(30000), Zl(1335), Zl(3000),
                     Zl(income / 8), Zl(3500), Zl(1500), Zl(2400), Zl(20)});
        Exec(pitO, {id, Zl(500), Zl(300), Zl(700), Zl(1000), Zl(1290)});
        Exec(pitD, {id, Zl(4000), Zl(2500), Zl(1500), Zl(2000), Zl(900)});
    }
}

QString StoreFolder() {
    static const QString folder = [] {
        const QString path = Folder()->path() + "/forms";
        QDir().mkpath(path);
        TDM dm(path);
        dm.Connect(true);
        dm.Db().transaction();
        dm.Exec("INSERT INTO Urzedy (Nazwa) VALUES ('Urząd Skarbowy Warszawa-Śródmieście')");
        AddTaxpayers(dm);
        AddForms(dm);
        dm.Db().commit();
        return path;
    }();
    return folder;
}

void BM_Pit37LoadCalculateCheck(benchmark::State &state) {
    TDM dm(StoreFolder());
    dm.Connect(false);
    dm.OpenDataStore();
    TPit37 model(&dm);
    int id = 0;
    for (auto _ : state) {
        id = id % kTaxpayers + 1;
        model.Load(id);
        model.Calculate();
        model.Check();
        benchmark::DoNotOptimize(model.GetPole(114));
    }
    state.SetLabel("target: <= 100 us (with PIT/O and PIT/D)");
}

// The parts of the above: Load alone (it ends with Calculate), Check alone.
void BM_Pit37Load(benchmark::State &state) {
    TDM dm(StoreFolder());
    dm.Connect(false);
    dm.OpenDataStore();
    TPit37 model(&dm);
    int id = 0;
    for (auto _ : state) {
        id = id % kTaxpayers + 1;
        model.Load(id);
    }
}

void BM_Pit37Check(benchmark::State &state) {
    TDM dm(StoreFolder());
    dm.Connect(false);
    dm.OpenDataStore();
    TPit37 model(&dm);
    model.Load(2);
    for (auto _ : state)
        model.Check();
}

void BM_Pit37SetField(benchmark::State &state) {
    TDM dm(StoreFolder());
    dm.Connect(false);
    dm.OpenDataStore();
    TPit37 model(&dm);
    model.Load(2); // filed jointly
    int i = 0;
    for (auto _ : state) {
        model.SetField(35, Money::Of(40000 + i % 2, 0));
        ++i;
        benchmark::DoNotOptimize(model.GetPole(114));
    }
    state.SetLabel("target: <= 5 us (the whole form recalculated)");
}

} // namespace

BENCHMARK(BM_Pit37LoadCalculateCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pit37Load)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pit37Check)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pit37SetField)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    return RunBenchmarks(argc, argv);
}
