#pragma once

#include "forms/compute/summary.h"

#include <QAbstractTableModel>
#include <QString>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class TDM;

// The taxpayer register as the main window's grid shows it: every taxpayer
// in surname, then first-name order (Polish alphabet), with the computed Lp,
// and beside the names what the main return comes to. Those figures are
// computed elsewhere and handed in (SetSummaries); they are kept per PodatId
// across Reloads.
class TRegisterModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column {
        Lp,
        Nazwisko,
        Imie,
        Zeznanie,  // the main return's symbol
        DoZaplaty, // the amount to pay, whole zloty
        Nadplata,  // the overpayment, whole zloty
        Bledy,     // the findings of the return's Check
        Miasto,
        NIP,
        Ulica,
        Posesja,
        Lokal,
        ColumnCount
    };
    static bool IsComputed(int column) { return column >= Zeznanie && column <= Bledy; }

    explicit TRegisterModel(TDM &dm, QObject *parent = nullptr);

    // Reads the register again; false when Podatnik cannot be read.
    bool Reload();
    int IdAt(int row) const;      // 0 outside the register
    int RowOf(int podatId) const; // -1 when absent
    std::vector<int> Ids() const; // in register order
    // First row whose surname begins with the text, letter case ignored; -1 when none.
    int FindSurname(const QString &prefix) const;
    // First row whose NIP begins with the text as typed (dashes included); -1 when none.
    int FindNip(const QString &prefix) const;
    bool SurnameStartsWith(int row, const QString &prefix) const;
    bool NipStartsWith(int row, const QString &prefix) const;

    // The main returns' figures, as computed; the rows concerned are redrawn.
    void SetSummaries(const std::vector<std::pair<int, ReturnSummary>> &summaries);
    // Forgets every figure (the store is another one now).
    void ClearSummaries();
    const ReturnSummary *Summary(int podatId) const; // nullptr while not computed
    // The return of the row has findings of its Check.
    bool HasFindings(int row) const;
    // Whether row a comes before row b when the register is sorted by the
    // column: by the column's value (blanks last either way), then in
    // register order.
    bool Before(int column, int a, int b, bool ascending) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    struct Row {
        int id = 0;
        QString text[ColumnCount]; // Lp and the computed columns are left empty
    };
    QString Computed(int row, int column) const;
    // A sort key of the column; empty for a blank cell.
    const std::vector<std::u16string> &Keys(int column) const;
    // A computed figure as a number to sort by; nothing for a blank cell.
    std::optional<qint64> Figure(int row, int column) const;

    TDM &dm_;
    std::vector<Row> rows_;
    std::unordered_map<int, int> rowOf_;
    std::unordered_map<int, ReturnSummary> summaries_;
    mutable std::vector<std::u16string> keys_[ColumnCount]; // built on the first sort
};
