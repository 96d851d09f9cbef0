#pragma once

#include "forms/compute/compare.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class TDM;

// Joint or separate filing of a married couple: the return computed both
// ways side by side, the cheaper way marked. Writes nothing unless the user
// applies the cheaper way with "Zastosuj".
class TPorownanieFrm : public QDialog {
    Q_OBJECT
  public:
    TPorownanieFrm(TDM &dm, int podatId, QWidget *parent = nullptr);
    // Whether the comparison could be made (the reason has been shown when not).
    bool Loaded() const { return loaded_; }

    QTableWidget *Table() const { return table_; }
    QLabel *Verdict() const { return verdict_; }
    QLabel *Current() const { return current_; }
    QPushButton *ZastosujBtn() const { return zastosuj_; }
    void ZastosujClick();

  private:
    void Fill();
    void ShowCurrent();

    TDM &dm_;
    FilingComparison c_;
    bool loaded_ = false;
    QTableWidget *table_;
    QLabel *current_, *verdict_;
    QPushButton *zastosuj_;
};

// Registers the window as the command "CompareFiling".
void RegisterPorownanieWindow(TDM &dm);
