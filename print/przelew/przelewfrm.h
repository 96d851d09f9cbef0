#pragma once

#include "print/przelew/przelew.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TAmtEditCalc;
class TDM;

// The bank transfer form: the fields of the payment slip prefilled from the
// register and the main return, checked and overprinted on both parts of
// the pre-printed sheet.
class TPrzelewFrm : public QDialog {
    Q_OBJECT
  public:
    TPrzelewFrm(TDM &dm, int podatId, QWidget *parent = nullptr);
    // False when the taxpayer is missing (the reason has been shown).
    bool Loaded() const { return loaded_; }

    // The fields as they stand now.
    TPrzelewDane Dane() const;
    // Runs the checks; on the first failure warns and goes to the field.
    bool Checked();
    void DrukujClick();
    void PodgladClick();
    void EdKwotaExit();
    void OperacjaChange();

    QLineEdit *EdNazwaAUS, *EdNazwaBUS, *EdKontoUS;
    TAmtEditCalc *EdKwota;
    QRadioButton *Wplata, *Przelew; // "Rodzaj operacji"
    QLabel *LblKontoNad;
    QLineEdit *EdKontoNad, *EdNadawca1, *EdNadawca2, *EdNIP;
    QComboBox *EdTyp, *EdSymbol;
    QLineEdit *EdOkres, *EdIdentyf;
    QPushButton *Drukuj, *Podglad, *Anuluj;

  private:
    void Fill(const TPrzelewDane &d);
    QWidget *FieldOf(PrzelewField field) const;
    QWidget *BuildFields();
    TDM &dm_;
    bool loaded_ = false;
    QString kontoPodatnika_;
};

// Makes the dialog the main window's "Transfer" command.
void RegisterPrzelewWindow(TDM &dm);
