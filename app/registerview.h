#pragma once

#include <QSortFilterProxyModel>
#include <vector>

class TRegisterModel;

// The register as the grid shows it: sorted by any column (the register's own
// surname and first-name order to begin with), optionally only the taxpayers
// whose return has findings. Lp is the position in this view. Rows here are
// the view's rows.
class TRegisterView : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    explicit TRegisterView(TRegisterModel &model, QObject *parent = nullptr);

    void SetOnlyWithFindings(bool only);
    bool OnlyWithFindings() const { return onlyWithFindings_; }

    int IdAt(int row) const;      // 0 outside the view
    int RowOf(int podatId) const; // -1 when not in the view
    std::vector<int> Ids() const; // in view order
    // First row whose surname begins with the text, letter case ignored; -1 when none.
    int FindSurname(const QString &prefix) const;
    // First row whose NIP begins with the text as typed (dashes included); -1 when none.
    int FindNip(const QString &prefix) const;

    QVariant data(const QModelIndex &index, int role) const override;

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

  private:
    TRegisterModel &model_;
    bool onlyWithFindings_ = false;
};
