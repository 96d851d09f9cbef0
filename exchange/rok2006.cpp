#include "exchange/rok2006.h"

#include "app/polishorder.h"
#include "exchange/findfile.h"

#include <algorithm>

namespace rok2006 {

using paradox::Kind;

const std::vector<BusinessColumn> &BusinessColumns() {
    static const std::vector<BusinessColumn> columns = {
        {"P7", "P53", "P8", false},   {"P8", "P54", "P9", false},   {"P9", "P55", "P10", false},
        {"P13", "P59", "P14", false}, {"P14", "P60", "P15", false}, {"P15", "P61", "P16", false},
        {"P19", "P65", "P20", false}, {"P20", "P66", "P21", true},  {"P21", "P67", "P22", false},
        {"P22", "P68", "P23", false}, {"P23", "P69", "P24", false}, {"P30", "P76", "P31", false},
        {"P31", "P77", "P32", true},  {"P32", "P78", "P33", false}, {"P33", "P79", "P34", false},
        {"P34", "P80", "P35", false}, {"P41", "P87", "P42", false}, {"P42", "P88", "P43", true},
        {"P43", "P89", "P44", false}, {"P44", "P90", "P45", false}, {"P45", "P91", "P46", false},
    };
    return columns;
}

const std::vector<Expected> &CopiedTaxpayerColumns() {
    static const std::vector<Expected> columns = [] {
        std::vector<Expected> c = {{"Sposob", Kind::Int}, {"Glowny", Kind::Text}};
        for (const char *prefix : {"", "M"}) {
            static const char *const person[] = {"NIP",    "Nazwisko", "Imie",   "DataUr",  "Wojew",
                                                 "Powiat", "Gmina",    "Ulica",  "Posesja", "Lokal",
                                                 "Miasto", "KodPoczt", "Poczta", "Konto"};
            static std::vector<QByteArray> names; // keeps the spouse's names alive
            for (const char *p : person) {
                names.push_back(QByteArray(prefix) + p);
                c.push_back({names.back().constData(),
                             QByteArray(p) == "DataUr" ? Kind::Date : Kind::Text});
            }
        }
        return c;
    }();
    return columns;
}

namespace {

TableSpec MakePodatnik() {
    TableSpec spec{"Podatnik.db",
                   "Podatnik",
                   {{"PodatId", Kind::Int},
                    {"PitBPod", Kind::Int},
                    {"PitBMal", Kind::Int},
                    {"UrzadId", Kind::Int}}};
    for (const Expected &e : CopiedTaxpayerColumns())
        spec.columns.push_back(e);
    return spec;
}

TableSpec MakeBusiness(const char *file, const char *baseName, bool pitB) {
    TableSpec spec{file, baseName, {{"PodatId", Kind::Int}}};
    if (pitB)
        spec.columns.insert(spec.columns.end(), {{"Rodz", Kind::Text}, {"NrZal", Kind::Int}});
    for (const BusinessColumn &b : BusinessColumns())
        spec.columns.push_back(
            {pitB ? b.oldPitB : b.oldPit36L, b.amount ? Kind::Amount : Kind::Text});
    return spec;
}

bool Accepts(Kind wanted, Kind actual) {
    return wanted == actual || (wanted == Kind::Text && actual == Kind::Memo);
}

} // namespace

const TableSpec &PodatnikSpec() {
    static const TableSpec spec = MakePodatnik();
    return spec;
}
const TableSpec &UrzedySpec() {
    static const TableSpec spec{"Urzedy.db",
                                "Urzedy",
                                {{"UrzadId", Kind::Int},
                                 {"Nazwa", Kind::Text},
                                 {"NazwaA", Kind::Text},
                                 {"NazwaB", Kind::Text},
                                 {"Konto", Kind::Text}}};
    return spec;
}
const TableSpec &Pit36LSpec() {
    static const TableSpec spec = MakeBusiness("Pit36L.db", "Pit36L", false);
    return spec;
}
const TableSpec &PitBSpec() {
    static const TableSpec spec = MakeBusiness("PitB.db", "PitB", true);
    return spec;
}
const std::vector<const TableSpec *> &OpenOrder() {
    static const std::vector<const TableSpec *> order = {&PodatnikSpec(), &UrzedySpec(),
                                                         &Pit36LSpec(), &PitBSpec()};
    return order;
}

const QVariant &TRow::Value(const char *column) const {
    static const QVariant none;
    const int field = table_->FieldIndex(column);
    return field < 0 ? none : table_->Value(record_, field);
}

QString TRow::Text(const char *column) const {
    return paradox::TextOf(Value(column));
}

std::optional<qlonglong> TRow::Int(const char *column) const {
    const QVariant &v = Value(column);
    return v.isValid() ? std::optional<qlonglong>(v.toLongLong()) : std::nullopt;
}

QDate TRow::Date(const char *column) const {
    return Value(column).toDate();
}

std::optional<Money> TRow::Amount(const char *column) const {
    return paradox::AmountOf(Value(column));
}

bool TInstalacja2006::ReadTable(const QString &folder, const TableSpec &spec,
                                paradox::TParadoxTable *table) {
    const QString db = FindEntry(folder, QString(spec.baseName) + ".db");
    if (db.isEmpty()) {
        error_ = QString(spec.file) + ": file not found";
        return false;
    }
    if (!table->Read(db, FindEntry(folder, QString(spec.baseName) + ".mb"))) {
        error_ = table->Error();
        return false;
    }
    for (const Expected &e : spec.columns) {
        const int field = table->FieldIndex(e.name);
        if (field < 0 || !Accepts(e.kind, table->Fields()[field].kind)) {
            error_ = db + ": column " + e.name + (field < 0 ? " missing" : " of another kind");
            return false;
        }
    }
    return true;
}

const TableSpec *TInstalacja2006::Open(const QString &folder) {
    error_.clear();
    Clear();
    paradox::TParadoxTable *tables[] = {&podatnik_, &urzedy_, &pit36L_, &pitB_};
    for (size_t i = 0; i < OpenOrder().size(); ++i) {
        if (!ReadTable(folder, *OpenOrder()[i], tables[i])) {
            Clear();
            return OpenOrder()[i];
        }
    }
    Index();
    return nullptr;
}

void TInstalacja2006::Clear() {
    podatnik_ = urzedy_ = pit36L_ = pitB_ = paradox::TParadoxTable();
    taxpayers_.clear();
    byPodatId_.clear();
    byUrzadId_.clear();
    pit36LById_.clear();
    pitBByKey_.clear();
}

void TInstalacja2006::Index() {
    taxpayers_.clear();
    for (int r = 0; r < podatnik_.RecordCount(); ++r) {
        TRow row(podatnik_, r);
        taxpayers_.push_back(row);
        byPodatId_.emplace(row.Int("PodatId").value_or(0), r);
    }
    std::stable_sort(taxpayers_.begin(), taxpayers_.end(), [](const TRow &a, const TRow &b) {
        const auto ka = std::pair(PolishKey(a.Text("Nazwisko")), PolishKey(a.Text("Imie")));
        const auto kb = std::pair(PolishKey(b.Text("Nazwisko")), PolishKey(b.Text("Imie")));
        return ka < kb;
    });
    for (int r = 0; r < urzedy_.RecordCount(); ++r)
        byUrzadId_.emplace(TRow(urzedy_, r).Int("UrzadId").value_or(0), r);
    for (int r = 0; r < pit36L_.RecordCount(); ++r)
        pit36LById_.emplace(TRow(pit36L_, r).Int("PodatId").value_or(0), r);
    for (int r = 0; r < pitB_.RecordCount(); ++r) {
        const TRow row(pitB_, r);
        pitBByKey_.emplace(std::tuple(row.Int("PodatId").value_or(0), row.Text("Rodz").trimmed(),
                                      row.Int("NrZal").value_or(0)),
                           r);
    }
}

namespace {
std::optional<TRow> Find(const std::map<qlonglong, int> &index, const paradox::TParadoxTable &table,
                         qlonglong key) {
    const auto it = index.find(key);
    return it == index.end() ? std::nullopt : std::optional<TRow>(TRow(table, it->second));
}
} // namespace

std::optional<TRow> TInstalacja2006::Taxpayer(qlonglong podatId) const {
    return Find(byPodatId_, podatnik_, podatId);
}
std::optional<TRow> TInstalacja2006::Office(qlonglong urzadId) const {
    return Find(byUrzadId_, urzedy_, urzadId);
}
std::optional<TRow> TInstalacja2006::Pit36L(qlonglong podatId) const {
    return Find(pit36LById_, pit36L_, podatId);
}
std::optional<TRow> TInstalacja2006::PitB(qlonglong podatId, const QString &rodz,
                                          qlonglong nrZal) const {
    const auto it = pitBByKey_.find(std::tuple(podatId, rodz, nrZal));
    return it == pitBByKey_.end() ? std::nullopt : std::optional<TRow>(TRow(pitB_, it->second));
}

} // namespace rok2006
