#include "app/registerview.h"

#include "app/register.h"

TRegisterView::TRegisterView(TRegisterModel &model, QObject *parent)
    : QSortFilterProxyModel(parent), model_(model) {
    setSourceModel(&model);
    sort(TRegisterModel::Nazwisko, Qt::AscendingOrder);
}

void TRegisterView::SetOnlyWithFindings(bool only) {
    if (only == onlyWithFindings_)
        return;
    onlyWithFindings_ = only;
    invalidateRowsFilter();
}

int TRegisterView::IdAt(int row) const {
    if (row < 0 || row >= rowCount())
        return 0;
    return model_.IdAt(mapToSource(index(row, 0)).row());
}

int TRegisterView::RowOf(int podatId) const {
    const int source = model_.RowOf(podatId);
    return source < 0 ? -1 : mapFromSource(model_.index(source, 0)).row();
}

std::vector<int> TRegisterView::Ids() const {
    std::vector<int> ids;
    ids.reserve(rowCount());
    for (int r = 0; r < rowCount(); ++r)
        ids.push_back(IdAt(r));
    return ids;
}

int TRegisterView::FindSurname(const QString &prefix) const {
    for (int r = 0; r < rowCount(); ++r)
        if (model_.SurnameStartsWith(mapToSource(index(r, 0)).row(), prefix))
            return r;
    return -1;
}

int TRegisterView::FindNip(const QString &prefix) const {
    for (int r = 0; r < rowCount(); ++r)
        if (model_.NipStartsWith(mapToSource(index(r, 0)).row(), prefix))
            return r;
    return -1;
}

QVariant TRegisterView::data(const QModelIndex &index, int role) const {
    if (role == Qt::DisplayRole && index.isValid() && index.column() == TRegisterModel::Lp)
        return QString::number(index.row() + 1);
    return QSortFilterProxyModel::data(index, role);
}

bool TRegisterView::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
    return !onlyWithFindings_ || model_.HasFindings(sourceRow);
}

bool TRegisterView::lessThan(const QModelIndex &left, const QModelIndex &right) const {
    // a descending sort asks lessThan(right, left); blanks and ties keep their place
    if (sortOrder() == Qt::AscendingOrder)
        return model_.Before(left.column(), left.row(), right.row(), true);
    return model_.Before(left.column(), right.row(), left.row(), false);
}
