// The per-person attachments on a store of 10 000 couples filing PIT-36, each
// with two numbered attachments of the taxpayer and one of the spouse:
// Load + Calculate + Check of one attachment, and of the joint PIT-36 that
// reads them all.
#include "app/dm.h"
#include "bench/bench_main.h"
#include "forms/pit36/pit36.h"
#include "forms/pitb/pitb.h"
#include "forms/pitm/pitm.h"
#include "forms/pitz/pitz.h"
#include "forms/pitzg/pitzg.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using benchstore::Exec;
using benchstore::Zl;

constexpr int kTaxpayers = 10000;

void AddTaxpayers(TDM &dm) {
    QSqlQuery q(dm.Db());
    q.prepare("INSERT INTO Podatnik (Sposob, Glowny, PitBPod, PitBMal, PitZGPod, PitZGMal, "
              "PitZPod, PitZMal, PitMPod, PitMMal, PitO, PitDPod, UrzadId, NIP, Nazwisko, Imie, "
              "DataUr, Pesel, MNIP, MNazwisko, MImie, MDataUr, MPesel) VALUES (1, 'PIT-36', 2, 1, "
              "2, 1, 1, 0, 1, 1, 1, 1, 1, '526-025-09-95', ?, 'Jan', '1944-05-14', '44051401359', "
              "'123-456-32-18', ?, 'Anna', '1982-03-15', '82031505824')");
    for (int i = 0; i < kTaxpayers; ++i)
        Exec(q, {QString("Kowalski%1").arg(i), QString("Kowalska%1").arg(i)});
}

// Each person's numbered attachments: the taxpayer's 1 and 2, the spouse's 1.
template <class F> void ForEachAttachment(F add) {
    for (int id = 1; id <= kTaxpayers; ++id)
        for (const auto &[rodz, nrZal] : {std::pair{"P", 1}, std::pair{"P", 2}, std::pair{"M", 1}})
            add(id, rodz, nrZal);
}

void AddPitZG(TDM &dm) {
    QSqlQuery zg(dm.Db()), foreign(dm.Db());
    zg.prepare("INSERT INTO PitZG (PodatId, Rodz, NrZal, P7, P11, P12, P14) VALUES (?, ?, ?, "
               "'Niemcy', ?, ?, ?)");
    foreign.prepare("INSERT INTO Zagranica VALUES (?, ?, ?, ?, ?, ?)");
    ForEachAttachment([&](int id, const char *rodz, int nrZal) {
        Exec(zg, {id, rodz, nrZal, Zl(300), Zl(5000), Zl(120)});
        for (int pole : {9, 10, 13})
            Exec(foreign, {id, rodz, nrZal, pole, Zl(10000 + id), Zl(2500)});
    });
}

void AddPitB(TDM &dm) {
    QSqlQuery q(dm.Db());
    q.prepare("INSERT INTO PitB (PodatId, Rodz, NrZal, P8, P9, P10, P11, P12, P20, P21, P22, "
              "P23, P24, P25, P26, P27, P28) VALUES (?, ?, ?, 'Handel', '123456785', 'Warszawa', "
              "?, ?, 'Spółka', 500000, '526-025-09-95', '123456785', 'Warszawa', ?, ?, ?, ?)");
    ForEachAttachment([&](int id, const char *rodz, int nrZal) {
        Exec(q, {id, rodz, nrZal, Zl(90000 + id), Zl(40000), Zl(20000), Zl(10000), Zl(8000),
                 Zl(4000)});
    });
}

// PIT/Z and PIT/M: one of each person.
void AddPitZAndPitM(TDM &dm) {
    QSqlQuery z(dm.Db()), m(dm.Db());
    z.prepare("INSERT INTO PitZ (PodatId, Rodz, P7, P8, P11, P12, P15, P16, P24, P25, P28, P29) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 2005, ?)");
    m.prepare("INSERT INTO PitM (PodatId, Rodz, P7, P9, P10, P11, P14, P29_1, P29_2) VALUES "
              "(?, ?, ?, ?, ?, ?, ?, 1, 0)");
    for (int id = 1; id <= kTaxpayers; ++id)
        for (const char *rodz : {"P", "M"}) {
            Exec(z, {id, rodz, Zl(80000), Zl(50000), Zl(60000), Zl(40000), Zl(20000), Zl(10000),
                     Zl(80000), Zl(50000), Zl(6000)});
            Exec(m, {id, rodz, Zl(3000), Zl(300), Zl(12000), Zl(2000), Zl(1500)});
        }
}

// The joint return with PIT/O and PIT/D beside the per-person attachments.
void AddPit36(TDM &dm) {
    QSqlQuery pit36(dm.Db()), pitO(dm.Db()), pitD(dm.Db());
    pit36.prepare("INSERT INTO Pit36 (PodatId, P8_1, P41, P42, P45, P84, P85, P88, P135, P136, "
                  "P170, P171, P184, NazwaOPP, NumerOPP, KwotaOPP) VALUES (?, 1, ?, ?, ?, ?, ?, ?, "
                  "?, ?, ?, ?, ?, 'Fundacja', '0000014124', ?)");
    pitO.prepare("INSERT INTO PitO (PodatId, NrZal, P13, P14, P35, P36, P34) VALUES "
                 "(?, 1, ?, ?, ?, ?, 2)");
    pitD.prepare("INSERT INTO PitD (PodatId, P30, P38, P47) VALUES (?, ?, ?, ?)");
    for (int id = 1; id <= kTaxpayers; ++id) {
        const int income = 60000 + id * 3;
        Exec(pit36, {id, Zl(income), Zl(1335), Zl(income / 8), Zl(40000), Zl(1335), Zl(4000),
                     Zl(6000), Zl(4000), Zl(3500), Zl(2500), Zl(20000), Zl(50)});
        Exec(pitO, {id, Zl(500), Zl(300), Zl(1000), Zl(1290)});
        Exec(pitD, {id, Zl(4000), Zl(1500), Zl(900)});
    }
}

QString StoreFolder() {
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString path = dir.path() + "/attachments";
        QDir().mkpath(path);
        TDM dm(path);
        dm.Connect(true);
        dm.Db().transaction();
        dm.Exec("INSERT INTO Urzedy (Nazwa) VALUES ('Urząd Skarbowy Warszawa-Śródmieście')");
        AddTaxpayers(dm);
        AddPitZG(dm);
        AddPitB(dm);
        AddPitZAndPitM(dm);
        AddPit36(dm);
        dm.Db().commit();
        return path;
    }();
    return folder;
}

// One attachment after another across the office: taxpayer's and spouse's.
template <class Model, class Load> void LoadCalculateCheck(benchmark::State &state, Load load) {
    TDM dm(StoreFolder());
    dm.Connect(false);
    dm.OpenDataStore();
    Model model(&dm);
    int i = 0;
    for (auto _ : state) {
        const int id = i % kTaxpayers + 1, role = i / kTaxpayers % 2;
        ++i;
        load(model, id, role);
        model.Calculate();
        model.Check();
        benchmark::DoNotOptimize(model.GetPole(model.Def().Amounts().back()));
    }
    state.SetLabel("target: <= 50 us");
}

void BM_PitZG(benchmark::State &state) {
    LoadCalculateCheck<TPitZG>(state, [](TPitZG &m, int id, int role) { m.Load(id, role, 1); });
}

void BM_PitB(benchmark::State &state) {
    LoadCalculateCheck<TPitB>(state, [](TPitB &m, int id, int role) { m.Load(id, role, 1); });
}

// the taxpayer's second attachment: its part D loads the first one too
void BM_PitBLast(benchmark::State &state) {
    LoadCalculateCheck<TPitB>(state, [](TPitB &m, int id, int) { m.Load(id, 0, 2); });
}

void BM_PitZ(benchmark::State &state) {
    LoadCalculateCheck<TPitZ>(state, [](TPitZ &m, int id, int role) { m.Load(id, role); });
}

void BM_PitM(benchmark::State &state) {
    LoadCalculateCheck<TPitM>(state, [](TPitM &m, int id, int role) { m.Load(id, role); });
}

// A joint PIT-36 reading every attachment: the taxpayer's PIT/Z, the spouse's
// PIT/B, both persons' PIT/ZG and PIT/M, PIT/O, PIT/D and the loss of relief.
void BM_Pit36LoadCalculateCheck(benchmark::State &state) {
    TDM dm(StoreFolder());
    dm.Connect(false);
    dm.OpenDataStore();
    TPit36 model(&dm);
    int id = 0;
    for (auto _ : state) {
        id = id % kTaxpayers + 1;
        model.Load(id);
        model.Calculate();
        model.Check();
        benchmark::DoNotOptimize(model.GetField(199));
    }
    state.SetLabel("target: <= 150 us");
}

void BM_Pit36SetField(benchmark::State &state) {
    TDM dm(StoreFolder());
    dm.Connect(false);
    dm.OpenDataStore();
    TPit36 model(&dm);
    model.Load(2);
    int i = 0;
    for (auto _ : state) {
        model.SetField(60, Money::Of(40000 + i % 2, 0));
        ++i;
        benchmark::DoNotOptimize(model.GetField(199));
    }
    state.SetLabel("target: <= 5 us (the whole form recalculated)");
}

} // namespace

BENCHMARK(BM_Pit36LoadCalculateCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pit36SetField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PitB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PitBLast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PitZ)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PitM)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PitZG)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    return RunBenchmarks(argc, argv);
}
