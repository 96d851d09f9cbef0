#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

class TDM;

// The taxpayer register as the main window's grid shows it: every taxpayer
// in surname, then first-name order (Polish alphabet), with the computed Lp.
class TRegisterModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { Lp, Nazwisko, Imie, Miasto, NIP, Ulica, Posesja, Lokal, ColumnCount };

    explicit TRegisterModel(TDM &dm, QObject *parent = nullptr);

    // Reads the register again; false when Podatnik cannot be read.
    bool Reload();
    int IdAt(int row) const;      // 0 outside the register
    int RowOf(int podatId) const; // -1 when absent
    // First row whose surname begins with the text, letter case ignored; -1 when none.
    int FindSurname(const QString &prefix) const;
    // First row whose NIP begins with the text as typed (dashes included); -1 when none.
    int FindNip(const QString &prefix) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    struct Row {
        int id = 0;
        QString text[ColumnCount]; // Lp is left empty: it is the row's position
    };
    TDM &dm_;
    std::vector<Row> rows_;
};
