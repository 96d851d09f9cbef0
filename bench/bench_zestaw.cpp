// Data-set files: export of 2 000 taxpayers with their returns into one file,
// and import of that file into an empty store (target 2 s each). Every
// taxpayer files a joint PIT-36 with two itemized positions, a loss of
// relief, PIT/B of both persons, PIT/O with rehabilitation expenses and NIP-1.
#include "app/dm.h"
#include "bench/bench_main.h"
#include "exchange/zestawexport.h"
#include "exchange/zestawimport.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using benchstore::Exec;
using benchstore::Zl;

constexpr int kTaxpayers = 2000;

void Prepare(QSqlQuery &q, const QString &sql) {
    q.prepare(sql);
}

void Fill(TDM &dm) {
    dm.Db().transaction();
    dm.Exec("INSERT INTO Urzedy (Nazwa) VALUES ('Urząd Skarbowy Warszawa-Śródmieście')");
    QSqlQuery p(dm.Db()), pit36(dm.Db()), kwoty(dm.Db()), utrata(dm.Db()), pitB(dm.Db()),
        pitO(dm.Db()), rehab(dm.Db()), nip1(dm.Db());
    Prepare(p, "INSERT INTO Podatnik (Sposob, Glowny, PitBPod, PitBMal, PitO, Nip1Pod, UrzadId, "
               "NIP, Nazwisko, Imie, DataUr, Wojew, Powiat, Gmina, Ulica, Posesja, Miasto, "
               "KodPoczt, Poczta, MNIP, MNazwisko, MImie, MDataUr, MMiasto) VALUES (1, 'PIT-36', "
               "1, 1, 1, 1, 1, '526-025-09-95', ?, 'Jan', '1944-05-14', 'Mazowieckie', "
               "'Warszawa', 'Warszawa', 'Marszałkowska', '10', 'Warszawa', '00-950', 'Warszawa', "
               "'123-456-32-18', 'Kowalska', 'Anna', '1982-03-15', 'Warszawa')");
    Prepare(pit36, "INSERT INTO Pit36 (PodatId, P8_1, P8_2, P41, P42, P131, P310) "
                   "VALUES (?, 1, 0, ?, ?, ?, 'Uwagi')");
    Prepare(kwoty, "INSERT INTO Kwoty (PodatId, Rodz, Pit, NrZal, Pole, Opis, Kwota) "
                   "VALUES (?, 'P', 'PIT-36', 1, ?, ?, ?)");
    Prepare(utrata, "INSERT INTO Utrata (PodatId, Rodz, Gosp, Rol) VALUES (?, 'P', ?, ?)");
    Prepare(pitB, "INSERT INTO PitB (PodatId, Rodz, NrZal, P8, P9, P11, P12) "
                  "VALUES (?, ?, 1, 'Handel', '123456785', ?, ?)");
    Prepare(pitO, "INSERT INTO PitO (PodatId, NrZal, P13, P14, P25) VALUES (?, 1, ?, ?, 'a\nb')");
    Prepare(rehab, "INSERT INTO OdlRehab (PodatId, Rodz, P1, P13, Ed1) VALUES (?, 'P', ?, ?, 'x')");
    Prepare(nip1, "INSERT INTO NIP1 (PodatId, Rodz, F4_1, F5, F52) VALUES (?, 'P', 1, 'Urząd', "
                  "'linia\nlinia')");
    for (int id = 1; id <= kTaxpayers; ++id) {
        Exec(p, {QString("Kowalski%1").arg(id)});
        Exec(pit36, {id, Zl(3000 + id), Zl(500), Zl(200)});
        for (const auto &[pole, opis] : {std::pair{41, "Pensja"}, {41, "Premia"}, {42, "Koszty"}})
            Exec(kwoty, {id, pole, opis, Zl(1000 + id)});
        Exec(utrata, {id, Zl(100), Zl(50)});
        for (const char *rodz : {"P", "M"})
            Exec(pitB, {id, rodz, Zl(90000), Zl(40000)});
        Exec(pitO, {id, Zl(120), Zl(80)});
        Exec(rehab, {id, Zl(150), Zl(500)});
        Exec(nip1, {id});
    }
    dm.Db().commit();
}

struct Store {
    QTemporaryDir dir;
    std::unique_ptr<TDM> dm;
    Store() {
        dm = std::make_unique<TDM>(dir.path());
        dm->Connect(true);
        dm->OpenDataStore();
    }
};

QList<int> Ids() {
    QList<int> ids;
    for (int id = 1; id <= kTaxpayers; ++id)
        ids << id;
    return ids;
}

void BM_Export2000(benchmark::State &state) {
    Store source;
    Fill(*source.dm);
    const QString file = source.dir.filePath("zestawy.ini");
    for (auto _ : state) {
        TZestawExport e(*source.dm);
        for (int id : Ids())
            e.Add(id);
        if (!e.Save(file) || e.Count() != kTaxpayers)
            state.SkipWithError("export failed");
    }
    state.counters["target_s"] = 2.0;
}
BENCHMARK(BM_Export2000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Import2000(benchmark::State &state) {
    Store source;
    Fill(*source.dm);
    const QString file = source.dir.filePath("zestawy.ini");
    {
        TZestawExport e(*source.dm);
        for (int id : Ids())
            e.Add(id);
        e.Save(file);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto target = std::make_unique<Store>();
        state.ResumeTiming();
        TZestawImport import(*target->dm);
        if (import.Run(file) != TZestawImport::Status::Done || import.Imported() != kTaxpayers)
            state.SkipWithError("import failed");
        state.PauseTiming();
        target.reset();
        state.ResumeTiming();
    }
    state.counters["target_s"] = 2.0;
}
BENCHMARK(BM_Import2000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv) {
    return RunBenchmarks(argc, argv);
}
