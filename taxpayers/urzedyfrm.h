#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class TDM;

// Edits one tax office: a new one (id 0) or an existing one.
class TUrzedyFrm : public QDialog {
    Q_OBJECT
  public:
    TUrzedyFrm(TDM &dm, int urzadId, QWidget *parent = nullptr);
    void PostBtnClick();
    // The office saved: the new office's key once it is added.
    int UrzadId() const { return urzadId_; }

    QLineEdit *EdNazwa, *EdNazwaA, *EdNazwaB, *EdKonto;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    bool Validate();
    void MarkAccount();
    QLabel *LengthShown(QLineEdit *box);
    TDM &dm_;
    int urzadId_;
};
