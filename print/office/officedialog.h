#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;

// Chooses whose whole returns go out, and for PDF files the folder (kept in
// the settings for the next time): the taxpayers chosen in the register, when
// more than one is, or every taxpayer.
class TOfficeOutputDlg : public QDialog {
    Q_OBJECT
  public:
    enum class Target { Pdf, Printer };
    TOfficeOutputDlg(Target target, int chosen, int all, QWidget *parent = nullptr);

    bool ChosenOnly() const;
    QString Folder() const; // for PDF files

    // The folder last chosen; the documents folder at first.
    static QString RememberedFolder();

  protected:
    void accept() override;

  private:
    QRadioButton *chosen_, *all_;
    QLineEdit *folder_ = nullptr;
};
