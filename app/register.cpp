#include "app/register.h"

#include "app/dm.h"

#include <QCollator>
#include <QLocale>
#include <QSqlQuery>
#include <algorithm>

TRegisterModel::TRegisterModel(TDM &dm, QObject *parent) : QAbstractTableModel(parent), dm_(dm) {}

bool TRegisterModel::Reload() {
    QSqlQuery q(dm_.Db());
    q.setForwardOnly(true);
    const bool ok = dm_.Exec(
        q, "SELECT PodatId, Nazwisko, Imie, Miasto, NIP, Ulica, Posesja, Lokal FROM Podatnik");
    std::vector<Row> rows;
    struct Keyed {
        QCollatorSortKey surname, firstName;
        size_t index;
    };
    QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    std::vector<Keyed> keys;
    while (ok && q.next()) {
        Row r;
        r.id = q.value(0).toInt();
        for (int c = Nazwisko; c < ColumnCount; ++c)
            r.text[c] = q.value(c).toString();
        r.surnameFolded = r.text[Nazwisko].toUpper();
        keys.push_back(
            {collator.sortKey(r.text[Nazwisko]), collator.sortKey(r.text[Imie]), rows.size()});
        rows.push_back(std::move(r));
    }
    std::stable_sort(keys.begin(), keys.end(), [&](const Keyed &a, const Keyed &b) {
        if (int c = a.surname.compare(b.surname))
            return c < 0;
        if (int c = a.firstName.compare(b.firstName))
            return c < 0;
        return rows[a.index].id < rows[b.index].id;
    });
    beginResetModel();
    rows_.clear();
    rows_.reserve(rows.size());
    for (const Keyed &k : keys)
        rows_.push_back(std::move(rows[k.index]));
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
    const QString folded = prefix.toUpper();
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].surnameFolded.startsWith(folded))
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
