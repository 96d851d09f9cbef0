#pragma once

#include "app/money.h"
#include "forms/kwoty/itemized.h"

#include <QDialog>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TAmtEditCalc;

// One row of an itemized list: a description and an amount.
class TEditKwota : public QDialog {
    Q_OBJECT
  public:
    explicit TEditKwota(QWidget *parent = nullptr);
    void SetRow(const QString &opis, Money kwota);
    QString Opis() const;
    Money Kwota() const;

  private:
    void Save();

    QLineEdit *opis_;
    TAmtEditCalc *kwota_;
};

// The list of described amounts behind one position of a form.
class TKwotyFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TKwotyFrm(QWidget *parent = nullptr);

    // Shows the list of the key; false when its table cannot be read (the
    // warning has been shown).
    bool Open(TDM &dm, const ItemizedKey &key);
    // Open, then modal; the amount it hands back after "&Zapisz".
    std::optional<Money> Run(TDM &dm, const ItemizedKey &key);
    Money ItemizedDeduction() const;
    // The index of the current row, -1 when the list is empty.
    int CurrentRow() const;

    void Dodaj();
    void Popraw();
    void Usun();

  private:
    void Show(int current);
    // Runs the entry dialog on the row; false when it was cancelled.
    bool EditRow(QString &opis, Money &kwota);

    std::unique_ptr<TItemizedList> list_;
    QLabel *opis_;
    QTableWidget *grid_;
    QLabel *suma_;
    QPushButton *popraw_;
    QPushButton *usun_;
};
