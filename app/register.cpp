#include "app/register.h"

#include "app/dm.h"
#include "app/polishorder.h"
#include "app/statement.h"

#include <algorithm>
#include <string>

TRegisterModel::TRegisterModel(TDM &dm, QObject *parent) : QAbstractTableModel(parent), dm_(dm) {}

bool TRegisterModel::Reload() {
    // read through the engine directly: ten thousand rows through Qt's
    // variants would take longer than the engine's own reading
    TStatement q(
        EngineHandle(dm_.Db()),
        "SELECT PodatId, Nazwisko, Imie, Miasto, NIP, Ulica, Posesja, Lokal FROM Podatnik");
    const bool ok = q.Exec({});
    std::vector<Row> rows;
    std::vector<std::u16string> keys; // surname, then first name
    while (ok && q.next()) {
        Row r;
        r.id = int(q.Int(0));
        for (int c = Nazwisko; c < ColumnCount; ++c)
            r.text[c] = q.Text(c);
        keys.push_back(PolishKey(r.text[Nazwisko]) + u'\x01' + PolishKey(r.text[Imie]));
        rows.push_back(std::move(r));
    }
    std::vector<std::uint32_t> order(rows.size());
    for (std::uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (const int c = keys[a].compare(keys[b]))
            return c < 0;
        return rows[a].id < rows[b].id;
    });
    beginResetModel();
    rows_.clear();
    rows_.reserve(rows.size());
    for (std::uint32_t i : order)
        rows_.push_back(std::move(rows[i]));
    endResetModel();
    return ok;
}

int TRegisterModel::IdAt(int row) const {
    return row >= 0 && row < int(rows_.size()) ? rows_[row].id : 0;
}

int TRegisterModel::RowOf(int podatId) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == podatId)
            return int(i);
    return -1;
}

int TRegisterModel::FindSurname(const QString &prefix) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].text[Nazwisko].startsWith(prefix, Qt::CaseInsensitive))
            return int(i);
    return -1;
}

int TRegisterModel::FindNip(const QString &prefix) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].text[NIP].startsWith(prefix))
            return int(i);
    return -1;
}

int TRegisterModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int TRegisterModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TRegisterModel::data(const QModelIndex &index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(rows_.size()))
        return {};
    if (index.column() == Lp)
        return QString::number(index.row() + 1);
    return rows_[index.row()].text[index.column()];
}

QVariant TRegisterModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const char *titles[] = {"Lp",  "Nazwisko", "Imię",    "Miejscowość",
                                   "NIP", "Ulica",    "Posesja", "Lokal"};
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= ColumnCount)
        return {};
    return QString::fromUtf8(titles[section]);
}
