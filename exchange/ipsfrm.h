#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class TDM;

// Reads taxpayers of the outside program Biuro IPS into the register.
class TIPSFrm : public QDialog {
    Q_OBJECT
  public:
    // winIni: the system's Win.ini naming the program's folder (may be empty);
    // registerView: the window showing the register, frozen while importing.
    TIPSFrm(TDM &dm, const QString &winIni, QWidget *parent = nullptr,
            QWidget *registerView = nullptr);

    void UtworzBtnClick();
    void ImportujBtnClick();
    void ZaznaczBtnClick();
    void OdznaczBtnClick();
    int Imported() const { return imported_; }

    QLineEdit *EdFolder;
    QToolButton *FolderBtn;
    QPushButton *UtworzBtn, *ImportujBtn, *ZaznaczBtn, *OdznaczBtn, *ZamknijBtn;
    QListWidget *Lista;
    QLabel *Status;

  private:
    void ChooseFolder();
    void CheckAll(Qt::CheckState state);
    void RefreshStatus();
    QStringList CheckedFiles() const;

    TDM &dm_;
    QWidget *registerView_;
    int imported_ = 0;
};
