#include "app/register.h"

#include "app/dm.h"
#include "app/globals.h"
#include "app/polishorder.h"
#include "app/statement.h"

#include <algorithm>
#include <string>

namespace {

// An amount as the form prints it: whole zloty, the shown digit rounded half
// to even; nothing for 0.
std::optional<qint64> WholeZloty(Money value) {
    const qint64 zl = DivRoundHalfEven(value.Raw(), Money::kScale);
    return zl ? std::optional<qint64>(zl) : std::nullopt;
}

// Numbers of houses and flats sort by their leading number first ("2" before "10").
std::u16string NumberKey(const QString &text) {
    qsizetype digits = 0;
    while (digits < text.size() && text[digits].isDigit())
        ++digits;
    const QString number = text.left(digits).rightJustified(12, '0');
    return number.toStdU16String() + PolishKey(text.mid(digits));
}

} // namespace

TRegisterModel::TRegisterModel(TDM &dm, QObject *parent) : QAbstractTableModel(parent), dm_(dm) {}

bool TRegisterModel::Reload() {
    // read through the engine directly: ten thousand rows through Qt's
    // variants would take longer than the engine's own reading
    TStatement q(
        EngineHandle(dm_.Db()),
        "SELECT PodatId, Nazwisko, Imie, Miasto, NIP, Ulica, Posesja, Lokal FROM Podatnik");
    const bool ok = q.Exec({});
    static const int columns[] = {Nazwisko, Imie, Miasto, NIP, Ulica, Posesja, Lokal};
    std::vector<Row> rows;
    std::vector<std::u16string> keys; // surname, then first name
    while (ok && q.next()) {
        Row r;
        r.id = int(q.Int(0));
        for (int c = 0; c < int(std::size(columns)); ++c)
            r.text[columns[c]] = q.Text(1 + c);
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
    rowOf_.clear();
    rowOf_.reserve(rows.size());
    for (std::uint32_t i : order) {
        rowOf_[rows[i].id] = int(rows_.size());
        rows_.push_back(std::move(rows[i]));
    }
    for (std::vector<std::u16string> &k : keys_)
        k.clear();
    endResetModel();
    return ok;
}

int TRegisterModel::IdAt(int row) const {
    return row >= 0 && row < int(rows_.size()) ? rows_[row].id : 0;
}

int TRegisterModel::RowOf(int podatId) const {
    const auto it = rowOf_.find(podatId);
    return it == rowOf_.end() ? -1 : it->second;
}

std::vector<int> TRegisterModel::Ids() const {
    std::vector<int> ids;
    ids.reserve(rows_.size());
    for (const Row &r : rows_)
        ids.push_back(r.id);
    return ids;
}

bool TRegisterModel::SurnameStartsWith(int row, const QString &prefix) const {
    return rows_[row].text[Nazwisko].startsWith(prefix, Qt::CaseInsensitive);
}

bool TRegisterModel::NipStartsWith(int row, const QString &prefix) const {
    return rows_[row].text[NIP].startsWith(prefix);
}

int TRegisterModel::FindSurname(const QString &prefix) const {
    for (int i = 0; i < int(rows_.size()); ++i)
        if (SurnameStartsWith(i, prefix))
            return i;
    return -1;
}

int TRegisterModel::FindNip(const QString &prefix) const {
    for (int i = 0; i < int(rows_.size()); ++i)
        if (NipStartsWith(i, prefix))
            return i;
    return -1;
}

void TRegisterModel::SetSummaries(const std::vector<std::pair<int, ReturnSummary>> &summaries) {
    std::vector<int> changed;
    for (const auto &[id, summary] : summaries) {
        summaries_[id] = summary;
        if (const int row = RowOf(id); row >= 0)
            changed.push_back(row);
    }
    std::sort(changed.begin(), changed.end());
    // one signal for each run of neighbouring rows
    for (size_t i = 0; i < changed.size();) {
        size_t j = i + 1;
        while (j < changed.size() && changed[j] <= changed[j - 1] + 1)
            ++j;
        emit dataChanged(index(changed[i], Zeznanie), index(changed[j - 1], Bledy));
        i = j;
    }
}

void TRegisterModel::ClearSummaries() {
    summaries_.clear();
    if (!rows_.empty())
        emit dataChanged(index(0, Zeznanie), index(int(rows_.size()) - 1, Bledy));
}

const ReturnSummary *TRegisterModel::Summary(int podatId) const {
    const auto it = summaries_.find(podatId);
    return it == summaries_.end() ? nullptr : &it->second;
}

bool TRegisterModel::HasFindings(int row) const {
    const ReturnSummary *s = Summary(IdAt(row));
    return s && s->filled && s->findings > 0;
}

std::optional<qint64> TRegisterModel::Figure(int row, int column) const {
    const ReturnSummary *s = Summary(rows_[row].id);
    if (!s || !s->filled)
        return std::nullopt;
    switch (column) {
    case DoZaplaty:
        return s->readable ? std::optional<qint64>(WholeZloty(s->toPay)) : std::nullopt;
    case Nadplata:
        return s->readable ? std::optional<qint64>(WholeZloty(s->overpaid)) : std::nullopt;
    case Bledy:
        return s->findings;
    default:
        return std::nullopt;
    }
}

QString TRegisterModel::Computed(int row, int column) const {
    if (column == Zeznanie) {
        const ReturnSummary *s = Summary(rows_[row].id);
        return s ? s->symbol : QString();
    }
    const std::optional<qint64> figure = Figure(row, column);
    if (!figure)
        return {};
    return column == Bledy ? QString::number(*figure) : FormatMoney0(Money::Zloty(*figure));
}

const std::vector<std::u16string> &TRegisterModel::Keys(int column) const {
    std::vector<std::u16string> &keys = keys_[column];
    if (keys.size() == rows_.size())
        return keys;
    keys.clear();
    keys.reserve(rows_.size());
    for (const Row &r : rows_) {
        const QString &text = r.text[column];
        if (column == NIP)
            keys.push_back(text.toStdU16String());
        else if (column == Posesja || column == Lokal)
            keys.push_back(text.isEmpty() ? std::u16string() : NumberKey(text));
        else
            keys.push_back(PolishKey(text));
    }
    return keys;
}

bool TRegisterModel::Before(int column, int a, int b, bool ascending) const {
    if (column == Lp || column == Nazwisko) // the register's own order
        return ascending ? a < b : b < a;
    bool blankA = false, blankB = false;
    int order = 0;
    if (column == Zeznanie) {
        const QString sa = Computed(a, column), sb = Computed(b, column);
        blankA = sa.isEmpty();
        blankB = sb.isEmpty();
        order = sa.compare(sb);
    } else if (IsComputed(column)) {
        const std::optional<qint64> fa = Figure(a, column), fb = Figure(b, column);
        blankA = !fa;
        blankB = !fb;
        if (fa && fb)
            order = *fa < *fb ? -1 : *fa > *fb;
    } else {
        const std::vector<std::u16string> &keys = Keys(column);
        blankA = keys[a].empty();
        blankB = keys[b].empty();
        order = keys[a].compare(keys[b]);
    }
    if (blankA != blankB)
        return blankB;
    if (blankA || order == 0)
        return a < b;
    return ascending ? order < 0 : order > 0;
}

int TRegisterModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int TRegisterModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TRegisterModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const int column = index.column();
    if (role == Qt::TextAlignmentRole && column >= DoZaplaty && column <= Bledy)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    if (column == Lp)
        return QString::number(index.row() + 1);
    if (IsComputed(column))
        return Computed(index.row(), column);
    return rows_[index.row()].text[column];
}

QVariant TRegisterModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const char *titles[] = {"Lp",         "Nazwisko", "Imię",    "Zeznanie",
                                   "Do zapłaty", "Nadpłata", "Błędy",   "Miejscowość",
                                   "NIP",        "Ulica",    "Posesja", "Lokal"};
    static_assert(std::size(titles) == ColumnCount);
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::InitialSortOrderRole) // the largest amounts and most findings first
        return section >= DoZaplaty && section <= Bledy ? Qt::DescendingOrder : Qt::AscendingOrder;
    if (role != Qt::DisplayRole)
        return {};
    return QString::fromUtf8(titles[section]);
}
