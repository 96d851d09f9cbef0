#pragma once

#include "forms/kwoty/utrata.h"

#include <QDialog>

class TAmtEditCalc;
class TDM;

// The amounts of earlier deductions to which the taxpayer or the spouse lost
// the right; "&Zapisz" writes them and closes.
class TUtrataPrawaFrm : public QDialog {
    Q_OBJECT
  public:
    TUtrataPrawaFrm(TDM &dm, int podatId, int role, QWidget *parent = nullptr);
    TUtrata Amounts() const;
    void Save();

  private:
    TDM &dm_;
    int podatId_;
    int role_;
    TAmtEditCalc *gosp_;
    TAmtEditCalc *rol_;
};
