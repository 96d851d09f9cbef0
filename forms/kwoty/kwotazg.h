#pragma once

#include "app/money.h"

#include <QDialog>
#include <optional>

class QLabel;
class TAmtEditCalc;

// The part of a revenue or cost position entered here beside the part that
// comes from the PIT/ZG attachments, and their sum.
class TKwotaZG : public QDialog {
    Q_OBJECT
  public:
    explicit TKwotaZG(QWidget *parent = nullptr);

    void SetParts(Money foreignPart, Money enteredPart);
    // Modal; the entered part after "Zapisz".
    std::optional<Money> Run(Money foreignPart, Money enteredPart);
    Money EnteredPart() const;

  private:
    void ShowSum();
    void Save();

    Money foreign_;
    TAmtEditCalc *kwota_;
    QLabel *zg_;
    QLabel *razem_;
};
