#pragma once

#include "forms/pito/odlrehab.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QTabWidget;
class QPushButton;
class TAmtEditCalc;
class TDM;

// The rehabilitation expenses of one person ("P" the taxpayer, "M" the
// spouse): medicine by month, the limited and the unlimited kinds, each with
// what it allows to deduct, and the deductible total that PIT/O takes.
class TOdlRehabFrm : public QDialog {
    Q_OBJECT
  public:
    TOdlRehabFrm(TDM &dm, int podatId, const QString &rodz, QWidget *parent = nullptr);

    // false when the table could not be read
    bool Loaded() const { return loaded_; }
    const TOdlRehab &Data() const { return data_; }

    // expense i (1 to 18), its deductible amount, kind k (1 to 3) of the unlimited ones
    TAmtEditCalc *Expense(int i) const { return expenses_[i - 1]; }
    QLabel *DeductibleLabel(int i) const { return deductibles_[i - 1]; }
    QLineEdit *KindEdit(int k) const { return kinds_[k - 1]; }

    QTabWidget *Pages = nullptr;
    QLabel *TotalLabel = nullptr;
    QPushButton *PostBtn = nullptr;

    // handlers
    void AmountExit(int i);
    void KindExit(int k);
    void PostBtnClick();

  private:
    QWidget *MedicinePage();
    QWidget *OtherPage();
    void AddRow(class QGridLayout *grid, int i, const QString &caption, bool withKind);
    void Refresh();

    TDM &dm_;
    TOdlRehab data_;
    std::array<TAmtEditCalc *, TOdlRehab::kCount> expenses_{};
    std::array<QLabel *, TOdlRehab::kCount> deductibles_{};
    std::array<QLineEdit *, 3> kinds_{};
    bool loaded_ = false;
};
