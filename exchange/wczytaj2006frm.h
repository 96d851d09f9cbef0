#pragma once

#include "exchange/rok2006.h"

#include <QDialog>

class QListWidget;
class QProgressBar;
class QPushButton;
class TDM;

// Reads the taxpayers of the previous year's installation into the register.
class TWczytaj2006Frm : public QDialog {
    Q_OBJECT
  public:
    // registerView: the window showing the register, frozen while importing.
    explicit TWczytaj2006Frm(TDM &dm, QWidget *parent = nullptr, QWidget *registerView = nullptr);

    // Reads the installation's tables from the folder and lists the old
    // taxpayers the register lacks. False, after a warning, when a table
    // cannot be read or nothing is left to import: the dialog is then not
    // to be shown.
    bool Open(const QString &folder);

    void StartBtnClick();
    void ZaznaczBtnClick();
    int Imported() const { return imported_; }

    QListWidget *Lista;
    QProgressBar *Zaawansowanie;
    QPushButton *StartBtn, *ZaznaczBtn, *ZamknijBtn;

  private:
    // Imports the checked lines: their line numbers and old PodatIds.
    void Import(const std::vector<std::pair<int, qlonglong>> &lines);

    TDM &dm_;
    QWidget *registerView_;
    rok2006::TInstalacja2006 old_;
    int imported_ = 0;
};

// The warning shown when a table of the installation cannot be opened.
QString OpenFailureMessage(const rok2006::TableSpec &table);
