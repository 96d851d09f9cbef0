#include "exchange/rok2006gen.h"

#include "app/schema.h"

#include <QDir>

namespace rok2006 {

namespace {

using paradox::ColumnDef;
using paradox::Kind;

constexpr int kMemoLength = 20; // 10 bytes of text in the record, the rest in the .MB file

// Length and kind of a new store column, for the old column that feeds it.
ColumnDef LikeStore(const QString &oldName, const char *table, const QString &newName) {
    for (const schema::Column &c : schema::Find(table)->columns) {
        if (newName != c.name)
            continue;
        if (c.type == schema::ColType::Memo)
            return {oldName, Kind::Memo, kMemoLength};
        if (c.type == schema::ColType::Money)
            return {oldName, Kind::Amount};
        return {oldName, Kind::Text, c.length > 0 ? c.length : 20};
    }
    return {oldName, Kind::Text, 20};
}

std::vector<ColumnDef> Podatnik() {
    std::vector<ColumnDef> c = {{"PodatId", Kind::Int, 0, true},
                                {"Sposob", Kind::Int, 0, false, true},
                                {"Glowny", Kind::Text, 10},
                                {"PitBPod", Kind::Int, 0, false, true},
                                {"PitBMal", Kind::Int, 0, false, true},
                                {"UrzadId", Kind::Int, 0, false, true}};
    for (const Expected &e : CopiedTaxpayerColumns()) {
        if (QByteArray(e.name) == "Sposob" || QByteArray(e.name) == "Glowny")
            continue;
        c.push_back(e.kind == Kind::Date ? ColumnDef{e.name, Kind::Date}
                                         : LikeStore(e.name, "Podatnik", e.name));
    }
    c.push_back({"Pesel", Kind::Text, 11});
    c.push_back({"Kraj", Kind::Text, 30});
    return c;
}

std::vector<ColumnDef> Urzedy() {
    std::vector<ColumnDef> c = {{"UrzadId", Kind::Int, 0, true}};
    for (const char *name : {"Nazwa", "NazwaA", "NazwaB", "Konto"})
        c.push_back(LikeStore(name, "Urzedy", name));
    return c;
}

std::vector<ColumnDef> Business(bool pitB) {
    std::vector<ColumnDef> c = {{"PodatId", Kind::Int}};
    if (pitB)
        c.insert(c.end(), {{"Rodz", Kind::Text, 1}, {"NrZal", Kind::Int, 0, false, true}});
    for (const BusinessColumn &b : BusinessColumns())
        c.push_back(LikeStore(pitB ? b.oldPitB : b.oldPit36L, "PitB", b.newPitB));
    if (pitB)
        c.insert(c.end(), {{"P10", Kind::Amount}, {"P11", Kind::Amount}});
    return c;
}

} // namespace

std::vector<ColumnDef> GeneratedColumns(const TableSpec &spec) {
    if (&spec == &PodatnikSpec())
        return Podatnik();
    if (&spec == &UrzedySpec())
        return Urzedy();
    return Business(&spec == &PitBSpec());
}

bool WriteTable(const QString &folder, const QString &baseName,
                const std::vector<ColumnDef> &columns, const std::vector<QVariantMap> &rows,
                QString *error) {
    const QDir dir(folder);
    const bool memo = std::any_of(columns.begin(), columns.end(),
                                  [](const ColumnDef &c) { return c.kind == Kind::Memo; });
    paradox::TParadoxWriter writer;
    if (!writer.Create(dir.filePath(baseName + ".DB"), columns,
                       memo ? dir.filePath(baseName + ".MB") : QString())) {
        *error = writer.Error();
        return false;
    }
    for (const QVariantMap &row : rows) {
        QVariantList values;
        for (const ColumnDef &c : columns)
            values << row.value(c.name);
        if (!writer.Append(values)) {
            *error = writer.Error();
            return false;
        }
    }
    if (!writer.Close()) {
        *error = writer.Error();
        return false;
    }
    return true;
}

bool WriteInstallation(const QString &folder, const TData &data, QString *error) {
    const std::vector<QVariantMap> *rows[] = {&data.podatnik, &data.urzedy, &data.pit36L,
                                              &data.pitB};
    for (size_t i = 0; i < OpenOrder().size(); ++i) {
        const TableSpec &spec = *OpenOrder()[i];
        if (!WriteTable(folder, spec.baseName, GeneratedColumns(spec), *rows[i], error))
            return false;
    }
    return true;
}

} // namespace rok2006
