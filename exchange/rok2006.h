#pragma once

#include "exchange/paradox.h"

#include <QDate>
#include <QString>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

// The previous year's installation (tax year 2006): the four tables the
// import reads, and what it expects of their columns.
namespace rok2006 {

// One column the import reads and the kinds of field it accepts for it:
// Text accepts alpha and memo fields, Amount money and number fields.
struct Expected {
    const char *name;
    paradox::Kind kind;
};

// A table of the installation: the file name of the messages and the
// columns read from it.
struct TableSpec {
    const char *file;     // "Podatnik.db"
    const char *baseName; // "Podatnik": the table file is <baseName>.DB, its memos <baseName>.MB
    std::vector<Expected> columns;
};

// The business data of PIT/B: an old PIT/B column, the old PIT-36L column
// holding the same item, and the new PIT/B column it goes to (one position
// number higher than on the old PIT/B).
struct BusinessColumn {
    const char *oldPitB;
    const char *oldPit36L;
    const char *newPitB;
    bool amount;
};
const std::vector<BusinessColumn> &BusinessColumns();

// Columns of the old register copied unchanged into the new one.
const std::vector<Expected> &CopiedTaxpayerColumns();

// The four tables in the order they are opened.
const TableSpec &PodatnikSpec();
const TableSpec &UrzedySpec();
const TableSpec &Pit36LSpec();
const TableSpec &PitBSpec();
const std::vector<const TableSpec *> &OpenOrder();

// One row of an old table, read by column name.
class TRow {
  public:
    TRow(const paradox::TParadoxTable &table, int record) : table_(&table), record_(record) {}
    const QVariant &Value(const char *column) const;
    QString Text(const char *column) const;
    std::optional<qlonglong> Int(const char *column) const;
    QDate Date(const char *column) const;
    std::optional<Money> Amount(const char *column) const;

  private:
    const paradox::TParadoxTable *table_;
    int record_;
};

// The previous installation read from its folder.
class TInstalacja2006 {
  public:
    TInstalacja2006() = default;
    TInstalacja2006(const TInstalacja2006 &) = delete; // rows point into the tables
    TInstalacja2006 &operator=(const TInstalacja2006 &) = delete;

    // Reads the four tables in their order from the folder (file names in
    // any letter case). Stops at the first that is missing, unreadable or
    // lacks a column the import reads (or has it of another kind), and
    // returns that table's spec; nullptr when all four were read.
    const TableSpec *Open(const QString &folder);
    QString Error() const { return error_; }

    // The old taxpayers in surname, then first-name order (Polish alphabet).
    const std::vector<TRow> &Taxpayers() const { return taxpayers_; }
    std::optional<TRow> Taxpayer(qlonglong podatId) const;
    std::optional<TRow> Office(qlonglong urzadId) const;
    std::optional<TRow> PitB(qlonglong podatId, const QString &rodz, qlonglong nrZal) const;
    std::optional<TRow> Pit36L(qlonglong podatId) const;

  private:
    bool ReadTable(const QString &folder, const TableSpec &spec, paradox::TParadoxTable *table);
    void Index();
    void Clear();

    QString error_;
    paradox::TParadoxTable podatnik_, urzedy_, pit36L_, pitB_;
    std::vector<TRow> taxpayers_;
    std::map<qlonglong, int> byPodatId_, byUrzadId_, pit36LById_;
    std::map<std::tuple<qlonglong, QString, qlonglong>, int> pitBByKey_;
};

} // namespace rok2006
