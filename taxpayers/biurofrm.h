#pragma once

#include "app/nipedit.h"

#include <QDialog>

class QLineEdit;
class TDM;

// The accounting office's own data and its representative.
class TBiuroFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TBiuroFrm(TDM &dm, QWidget *parent = nullptr);
    void PostBtnClick();
    void RefreshMarkers();

    TNipEdit *EdNIP;
    QLineEdit *EdNazwa, *EdAdresKor, *EdKraj, *EdWojew, *EdPowiat, *EdGmina, *EdUlica, *EdPosesja,
        *EdLokal, *EdMiasto, *EdPoczta, *EdKodPoczt;
    TNipEdit *EdRepNIP;
    QLineEdit *EdRepNazwisko, *EdRepImie, *EdRepAdresKor;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    TDM &dm_;
};
