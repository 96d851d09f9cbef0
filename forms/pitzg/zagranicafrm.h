#pragma once

#include "forms/pitzg/zagranica.h"

#include <QDialog>
#include <optional>

class QLabel;
class TAmtEditCalc;
class TDM;

// The revenue and the costs of one foreign income position of a PIT/ZG
// attachment, with the income they give. "&Zapisz" posts the Zagranica row
// at once.
class TZagranicaFrm : public QDialog {
    Q_OBJECT
  public:
    TZagranicaFrm(TDM &dm, const ForeignKey &key, QWidget *parent = nullptr);

    // Modal; the pair as written after "&Zapisz", nothing after "&Anuluj".
    std::optional<ForeignPair> Run();

    TAmtEditCalc *Przychod = nullptr;
    TAmtEditCalc *Koszty = nullptr;
    QLabel *Dochod = nullptr;

  private:
    void ShowIncome();
    void Save();

    TDM &dm_;
    ForeignKey key_;
    ForeignPair written_;
};
