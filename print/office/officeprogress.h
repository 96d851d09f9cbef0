#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The progress of a whole-office run: the taxpayer under way, "n z N" and
// "Anuluj". Cancelling (the button, Esc, closing the window) only asks the
// run to stop; the window stays until the run says it has finished.
class TOfficeProgress : public QDialog {
    Q_OBJECT
  public:
    TOfficeProgress(const QString &title, int total, QWidget *parent = nullptr);

    void Begun(const QString &name);
    void Ended(int count = 1); // taxpayers done since the previous call
    void Finish();
    bool Cancelled() const { return cancelled_; }

  signals:
    void cancelRequested();

  public slots:
    void reject() override;

  private:
    void ShowCount();

    QLabel *name_, *count_;
    QProgressBar *bar_;
    QPushButton *cancel_;
    int total_, done_ = 0;
    bool cancelled_ = false, finished_ = false;
};
