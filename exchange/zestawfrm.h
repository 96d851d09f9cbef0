#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class TDM;

// Export of chosen taxpayers of the register as data sets into one file.
class TZapiszDoIni : public QDialog {
    Q_OBJECT
  public:
    // checkedId: a taxpayer checked from the start (the register's current one).
    TZapiszDoIni(TDM &dm, int checkedId, QWidget *parent = nullptr);

    void EksportujBtnClick();
    void ZaznaczBtnClick();
    void OdznaczBtnClick();

    QListWidget *Lista;
    QLineEdit *EdPlik;
    QToolButton *PlikBtn;
    QPushButton *EksportujBtn, *ZaznaczBtn, *OdznaczBtn, *ZamknijBtn;
    QLabel *Status;

  private:
    void Fill(int checkedId);
    void CheckAll(bool checked);
    void RefreshStatus();
    QList<int> CheckedIds() const;
    TDM &dm_;
};

// Import of a data-set file into the register.
class TWczytajZIniFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TWczytajZIniFrm(TDM &dm, QWidget *parent = nullptr);

    void WczytajBtnClick();
    int Imported() const { return imported_; }
    bool Busy() const { return busy_; }

    QLineEdit *EdPlik;
    QToolButton *PlikBtn;
    QPushButton *WczytajBtn, *ZamknijBtn;

  protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

  private:
    TDM &dm_;
    bool busy_ = false;
    int imported_ = 0;
};

// Registers "ExportSets" and "ImportSet" as the main window's commands.
void RegisterZestawWindows(TDM &dm);
