#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class TDM;

// The defaults for new taxpayers: an address and a tax office.
class TDomyslneFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TDomyslneFrm(TDM &dm, QWidget *parent = nullptr);
    void PostBtnClick();

    QComboBox *EdWojew, *EdUrzad;
    QLineEdit *EdPowiat, *EdGmina, *EdMiasto, *EdKodPoczt, *EdPoczta;

  private:
    void Fill();
    TDM &dm_;
};
