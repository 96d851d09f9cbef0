// The flat-rate returns on a store of 10 000 taxpayers: the odd ones file
// PIT-36L (two PIT/B, a PIT/Z, a PIT/ZG with its foreign revenue, a loss of
// relief), the even ones PIT-38 (two PIT/ZG with their foreign revenue).
// Load + Calculate + Check of one return of each kind, the model reused for
// one taxpayer after another as the main window does.
#include "app/dm.h"
#include "bench/bench_main.h"
#include "forms/pit36l/pit36l.h"
#include "forms/pit38/pit38.h"

#include <QDir>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using benchstore::Exec;
using benchstore::Zl;

constexpr int kTaxpayers = 10000;

bool FilesPit36L(int id) {
    return id % 2 == 1;
}

void AddTaxpayers(TDM &dm) {
    QSqlQuery q(dm.Db());
    q.prepare("INSERT INTO Podatnik (Sposob, Glowny, PitBPod, PitZPod, PitZGPod, Nip3Pod, "
              "UrzadId, NIP, Nazwisko, Imie, DataUr, Pesel, Wojew, Powiat, Gmina, Ulica, "
              "Posesja, Miasto, KodPoczt, Poczta) VALUES (0, ?, ?, ?, ?, 1, 1, '526-025-09-95', "
              "?, 'Jan', '1944-05-14', '44051401359', 'Mazowieckie', 'Warszawa', 'Warszawa', "
              "'Prosta', '1', 'Warszawa', '00-950', 'Warszawa')");
    for (int id = 1; id <= kTaxpayers; ++id) {
        const bool pit36l = FilesPit36L(id);
        Exec(q, {pit36l ? "PIT-36L" : "PIT-38", pit36l ? 2 : 0, pit36l ? 1 : 0, pit36l ? 1 : 2,
                 QString("Kowalski%1").arg(id)});
    }
}

// An INSERT of the row of `table` with these columns, every value bound.
QString InsertOf(const char *table, const QStringList &columns) {
    return QString("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(", "), QStringList(columns.size(), "?").join(", "));
}

// The amount columns P<first> to P<last>.
QStringList Amounts(int first, int last) {
    QStringList columns;
    for (int n = first; n <= last; ++n)
        columns << QString("P%1").arg(n);
    return columns;
}

// The same amount for each of these columns.
QVariantList Each(const QStringList &columns, int zloty) {
    return QVariantList(columns.size(), Zl(zloty));
}

const QStringList kPit36LAmounts =
    QStringList{"P27", "P28", "P29", "P32", "P33", "P34", "P45", "P48", "P50"} + Amounts(55, 60) +
    Amounts(65, 100);
const QStringList kPit38Amounts = QStringList{"P20", "P21", "P22", "P23", "P28", "P32", "P33"} +
                                  Amounts(36, 40) + Amounts(45, 56);

// The statements filling the store, each prepared once.
class Filler {
  public:
    explicit Filler(TDM &dm)
        : pitB_(dm.Db()), pitZ_(dm.Db()), zg36l_(dm.Db()), zg38_(dm.Db()), foreign_(dm.Db()),
          utrata_(dm.Db()), pit36l_(dm.Db()), pit38_(dm.Db()) {
        pitB_.prepare("INSERT INTO PitB (PodatId, Rodz, NrZal, P8, P9, P10, P11, P12, P20, P21, "
                      "P22, P23, P24, P25, P26, P27, P28) VALUES (?, 'P', ?, 'Handel', "
                      "'123456785', 'Warszawa', ?, ?, 'Spółka', 500000, '526-025-09-95', "
                      "'123456785', 'Warszawa', ?, ?, ?, ?)");
        pitZ_.prepare(
            InsertOf("PitZ", QStringList{"PodatId", "Rodz", "P7", "P8", "P28"} + Amounts(33, 36)));
        zg36l_.prepare(InsertOf("PitZG", {"PodatId", "Rodz", "NrZal", "P7", "P31"}));
        zg38_.prepare(InsertOf("PitZG", {"PodatId", "Rodz", "NrZal", "P7", "P33"}));
        foreign_.prepare(
            InsertOf("Zagranica", {"PodatId", "Rodz", "NrZal", "Pole", "Przychod", "Koszty"}));
        utrata_.prepare("INSERT INTO Utrata (PodatId, Rodz, Gosp, Rol) VALUES (?, 'P', ?, ?)");
        pit36l_.prepare(InsertOf("Pit36L", QStringList{"PodatId", "P6_1", "P20", "P21", "P22",
                                                       "Straty", "P105", "P106", "P107", "NazwaOPP",
                                                       "NumerOPP", "KwotaOPP", "Pelnomocnik"} +
                                               kPit36LAmounts));
        pit38_.prepare(InsertOf("Pit38", QStringList{"PodatId", "P6_1", "P30", "P59", "NazwaOPP",
                                                     "NumerOPP", "KwotaOPP"} +
                                             kPit38Amounts));
    }

    // Two PIT/B, a PIT/Z, a PIT/ZG, a loss of relief and the return with an
    // amount in every part, the monthly parts too.
    void Pit36L(int id) {
        for (int nrZal : {1, 2})
            Exec(pitB_,
                 {id, nrZal, Zl(90000 + id), Zl(40000), Zl(20000), Zl(10000), Zl(8000), Zl(4000)});
        Exec(pitZ_, {id, "P", Zl(80000), Zl(50000), 2005, Zl(150000 + id), Zl(70000),
                     Zl(80000 + id), Zl(0)});
        PitZG(zg36l_, id, 1, 30);
        Exec(utrata_, {id, Zl(1200), Zl(300)});
        Exec(pit36l_, QVariantList{id, 1, 1, 0, 2005, "Działalność 2005", 1, 1, "tel. 22 555 01 01",
                                   "Fundacja", "0000014124", Zl(50), "Anna Nowak"} +
                          Each(kPit36LAmounts, 1000));
    }

    // Two PIT/ZG and the return with an amount in every part.
    void Pit38(int id) {
        for (int nrZal : {1, 2})
            PitZG(zg38_, id, nrZal, 32);
        Exec(pit38_,
             QVariantList{id, 1, Zl(19), "tel. 22 555 01 01", "Fundacja", "0000014124", Zl(20)} +
                 Each(kPit38Amounts, 1000));
    }

  private:
    // PIT/ZG attachment nrZal with its tax paid abroad and the revenue and
    // costs behind the foreign position `pole`.
    void PitZG(QSqlQuery &zg, int id, int nrZal, int pole) {
        Exec(zg, {id, "P", nrZal, "Niemcy", Zl(150 + nrZal)});
        Exec(foreign_, {id, "P", nrZal, pole, Zl(20000 + id), Zl(6000)});
    }

    QSqlQuery pitB_, pitZ_, zg36l_, zg38_, foreign_, utrata_, pit36l_, pit38_;
};

QString StoreFolder() {
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString path = dir.path() + "/returns";
        QDir().mkpath(path);
        TDM dm(path);
        dm.Connect(true);
        dm.Db().transaction();
        dm.Exec("INSERT INTO Urzedy (Nazwa) VALUES ('Urząd Skarbowy Warszawa-Śródmieście')");
        AddTaxpayers(dm);
        Filler fill(dm);
        for (int id = 1; id <= kTaxpayers; ++id)
            FilesPit36L(id) ? fill.Pit36L(id) : fill.Pit38(id);
        dm.Db().commit();
        return path;
    }();
    return folder;
}

// One return after another of the taxpayers filing it: first = 1 for PIT-36L,
// 2 for PIT-38.
template <class Model>
void LoadCalculateCheck(benchmark::State &state, int first, bool (*readAll)(const Model &)) {
    TDM dm(StoreFolder());
    dm.Connect(false);
    dm.OpenDataStore();
    Model model(&dm);
    if (!model.Load(first) || !readAll(model)) {
        state.SkipWithError("the return does not read every source of the store");
        return;
    }
    int id = first;
    for (auto _ : state) {
        model.Load(id);
        model.Calculate();
        model.Check();
        benchmark::DoNotOptimize(model.GetPole(model.Def().Amounts().back()));
        id = id + 2 > kTaxpayers ? first : id + 2;
    }
    state.SetLabel("target: <= 100 us");
}

// Guards against measuring a store whose rows the models would not find.
bool ReadAll(const TPit36L &m) {
    return m.PitZAttached() && m.PitBRevenue() > Money() && m.ForeignRevenue() > Money() &&
           m.ForeignTax() > Money() && m.Gosp() > Money() && m.GetPole(100) > Money();
}

bool ReadAll(const TPit38 &m) {
    return m.ForeignRevenue() > Money() && m.ForeignTax() > Money() && m.GetPole(56) > Money();
}

void BM_Pit36LLoadCalculateCheck(benchmark::State &state) {
    LoadCalculateCheck<TPit36L>(state, 1, ReadAll);
}

void BM_Pit38LoadCalculateCheck(benchmark::State &state) {
    LoadCalculateCheck<TPit38>(state, 2, ReadAll);
}

// The parts of the above: Load alone (it ends with Calculate), Check alone.
template <class Model> void LoadOnly(benchmark::State &state, int first) {
    TDM dm(StoreFolder());
    dm.Connect(false);
    dm.OpenDataStore();
    Model model(&dm);
    int id = first;
    for (auto _ : state) {
        model.Load(id);
        id = id + 2 > kTaxpayers ? first : id + 2;
    }
}

template <class Model> void CheckOnly(benchmark::State &state, int id) {
    TDM dm(StoreFolder());
    dm.Connect(false);
    dm.OpenDataStore();
    Model model(&dm);
    model.Load(id);
    for (auto _ : state)
        model.Check();
}

void BM_Pit36LLoad(benchmark::State &state) {
    LoadOnly<TPit36L>(state, 1);
}

void BM_Pit36LCheck(benchmark::State &state) {
    CheckOnly<TPit36L>(state, 1);
}

void BM_Pit38Load(benchmark::State &state) {
    LoadOnly<TPit38>(state, 2);
}

void BM_Pit38Check(benchmark::State &state) {
    CheckOnly<TPit38>(state, 2);
}

} // namespace

BENCHMARK(BM_Pit36LLoadCalculateCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pit36LLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pit36LCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pit38LoadCalculateCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pit38Load)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pit38Check)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    return RunBenchmarks(argc, argv);
}
