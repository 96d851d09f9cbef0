#pragma once

#include "tools/archive/drive.h"
#include "tools/archive/jobreport.h"

#include <QWidget>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

// The texts that tell the two tools' windows apart.
struct TToolTexts {
    QString caption;
    QString statusPrefix; // before ": " and the data folder
    QString group;
    QString diskChoice;
    QString folderChoice;
    QString folderLabel;
    QString about;
};

// The window both tools share: the choice between disks and a folder, the
// drive list, the folder, a progress bar, "&Start", "Za&kończ" and
// "O programie ...", and a status line. The tool's work runs on "&Start";
// both buttons stay disabled until it ends. Controls carry object names for
// tests: RbDyskietki, RbFolder, CbStacja, LbFolder, EdFolder, Postep,
// StartBtn, KoniecBtn, AboutBtn, StatusLine.
class TToolForm : public QWidget, protected archive::JobReport {
    Q_OBJECT
  public:
    TToolForm(const TToolTexts &texts, const QString &dataFolder,
              std::vector<std::unique_ptr<archive::Drive>> drives, QWidget *parent = nullptr);
    ~TToolForm() override;

  protected:
    virtual void Run() = 0;
    QString DataFolder() const { return dataFolder_; }
    bool FolderChosen() const;
    QString FolderText() const;
    // The drive chosen in the list, or the only one; shows a message and
    // gives nullptr when there is none.
    const archive::Drive *ChosenDrive() const;

    void Status(const QString &text) override;
    void Progress(qint64 done, qint64 total) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    QWidget *BuildChoice();
    QWidget *BuildFolderRow();
    QWidget *BuildButtons();
    void UpdateTarget();
    void StartBtnClick();
    void BtFolderClick();
    void AboutBtnClick();

    TToolTexts texts_;
    QString dataFolder_;
    std::vector<std::unique_ptr<archive::Drive>> drives_;
    bool running_ = false;
    QRadioButton *rbDyskietki_ = nullptr;
    QRadioButton *rbFolder_ = nullptr;
    QComboBox *cbStacja_ = nullptr;
    QLabel *lbFolder_ = nullptr;
    QLineEdit *edFolder_ = nullptr;
    QToolButton *btFolder_ = nullptr;
    QProgressBar *postep_ = nullptr;
    QPushButton *startBtn_ = nullptr;
    QPushButton *koniecBtn_ = nullptr;
    QLabel *statusLine_ = nullptr;
};
