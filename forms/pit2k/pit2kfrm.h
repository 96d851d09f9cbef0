#pragma once

#include "forms/pit2k/pit2k.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGridLayout;
class QPushButton;
class QSpinBox;
class TAmtEditCalc;
class TDateBox;
class TDM;

// The PIT-2K statement of one taxpayer in a fixed-size dialog. The model is
// loaded and the controls filled once, when the dialog is made: a warning
// that closes over it must not bring back the stored values.
class TPit2KFrm : public QDialog {
    Q_OBJECT
  public:
    TPit2KFrm(TDM &dm, int podatId, QWidget *parent = nullptr);

    // false when the taxpayer is missing (the warning is shown)
    bool Loaded() const { return loaded_; }
    const TPit2K &Pit2K() const { return model_; }

    QSpinBox *RokKred = nullptr;
    TAmtEditCalc *KwKred = nullptr;
    QSpinBox *RokBud = nullptr;
    QSpinBox *RokZak = nullptr;
    // the kinds of investment 1 to 4
    std::array<QCheckBox *, 4> Rodzaj{};
    TAmtEditCalc *KwWydat = nullptr;
    TAmtEditCalc *KwFakt = nullptr;
    TDateBox *DataDekl = nullptr;
    QPushButton *PostBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    // handlers
    void RodzajClick(int kind);
    void PostBtnClick();

  private:
    QWidget *CreditGroup();
    QWidget *KindGroup();
    QWidget *ExpenseGroup();
    void AddKind(QGridLayout *grid, int kind, const QStringList &lines);
    void Fill();
    // The refusal of "&Zapisz", empty when what was typed may be stored.
    QString Refusal() const;
    void CopyToModel();

    TPit2K model_;
    bool loaded_ = false;
};
