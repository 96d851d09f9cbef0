#pragma once

#include <QDialog>

class QLineEdit;
class TDM;

// Edits one tax office: a new one (id 0) or an existing one.
class TUrzedyFrm : public QDialog {
    Q_OBJECT
  public:
    TUrzedyFrm(TDM &dm, int urzadId, QWidget *parent = nullptr);
    void PostBtnClick();

    QLineEdit *EdNazwa, *EdNazwaA, *EdNazwaB, *EdKonto;

  private:
    bool Validate();
    TDM &dm_;
    int urzadId_;
};
