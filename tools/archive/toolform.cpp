#include "tools/archive/toolform.h"

#include "app/icons.h"
#include "tools/archive/paths.h"
#include "tools/archive/toolmessages.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kProgressSteps = 1000;

template <typename T> T *Named(T *widget, const char *name) {
    widget->setObjectName(name);
    return widget;
}

// Controls that come and go keep their place, so the window does not jump.
void KeepPlace(QWidget *widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

TToolForm::TToolForm(const TToolTexts &texts, const QString &dataFolder,
                     std::vector<std::unique_ptr<archive::Drive>> drives, QWidget *parent)
    : QWidget(parent), texts_(texts), dataFolder_(dataFolder), drives_(std::move(drives)) {
    setWindowTitle(texts_.caption);
    setWindowIcon(ProgramIcon());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(BuildChoice());
    layout->addWidget(BuildFolderRow());
    postep_ = Named(new QProgressBar, "Postep");
    postep_->setRange(0, kProgressSteps);
    postep_->hide();
    layout->addWidget(postep_);
    layout->addWidget(BuildButtons());
    statusLine_ = Named(new QLabel, "StatusLine");
    statusLine_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    statusLine_->setText(texts_.statusPrefix + ": " + archive::Shown(dataFolder_));
    layout->addWidget(statusLine_);
    for (QWidget *w :
         std::initializer_list<QWidget *>{cbStacja_, lbFolder_, edFolder_, btFolder_, postep_})
        KeepPlace(w);
    UpdateTarget();
    resize(480, sizeHint().height());
    // whole on the screen, whatever the window system would choose
    const QRect screen = this->screen()->availableGeometry();
    move(screen.center() - QPoint(width() / 2, height() / 2));
}

TToolForm::~TToolForm() = default;

QWidget *TToolForm::BuildChoice() {
    auto *group = new QGroupBox(texts_.group);
    auto *layout = new QHBoxLayout(group);
    rbDyskietki_ = Named(new QRadioButton(texts_.diskChoice), "RbDyskietki");
    rbFolder_ = Named(new QRadioButton(texts_.folderChoice), "RbFolder");
    // disks first where the machine has a drive for them, else a folder
    (drives_.empty() ? rbFolder_ : rbDyskietki_)->setChecked(true);
    layout->addWidget(rbDyskietki_);
    layout->addWidget(rbFolder_);
    cbStacja_ = Named(new QComboBox, "CbStacja");
    for (const auto &drive : drives_)
        cbStacja_->addItem(drive->Name());
    layout->addWidget(cbStacja_);
    connect(rbFolder_, &QRadioButton::toggled, this, &TToolForm::UpdateTarget);
    return group;
}

QWidget *TToolForm::BuildFolderRow() {
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    lbFolder_ = Named(new QLabel(texts_.folderLabel), "LbFolder");
    edFolder_ = Named(new QLineEdit, "EdFolder");
    lbFolder_->setBuddy(edFolder_);
    btFolder_ = Named(new QToolButton, "BtFolder");
    btFolder_->setText("...");
    connect(btFolder_, &QToolButton::clicked, this, &TToolForm::BtFolderClick);
    layout->addWidget(lbFolder_);
    layout->addWidget(edFolder_, 1);
    layout->addWidget(btFolder_);
    return row;
}

QWidget *TToolForm::BuildButtons() {
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    startBtn_ = Named(new QPushButton("&Start"), "StartBtn");
    koniecBtn_ = Named(new QPushButton(QString::fromUtf8("Za&kończ")), "KoniecBtn");
    auto *about = Named(new QPushButton("O programie ..."), "AboutBtn");
    startBtn_->setDefault(true);
    connect(startBtn_, &QPushButton::clicked, this, &TToolForm::StartBtnClick);
    connect(koniecBtn_, &QPushButton::clicked, this, &QWidget::close);
    connect(about, &QPushButton::clicked, this, &TToolForm::AboutBtnClick);
    layout->addWidget(startBtn_);
    layout->addWidget(koniecBtn_);
    layout->addStretch();
    layout->addWidget(about);
    return row;
}

void TToolForm::UpdateTarget() {
    const bool folder = rbFolder_->isChecked();
    cbStacja_->setVisible(!folder && drives_.size() >= 2);
    lbFolder_->setVisible(folder);
    edFolder_->setVisible(folder);
    btFolder_->setVisible(folder);
}

bool TToolForm::FolderChosen() const {
    return rbFolder_->isChecked();
}

QString TToolForm::FolderText() const {
    return edFolder_->text();
}

const archive::Drive *TToolForm::ChosenDrive() const {
    if (drives_.empty()) {
        ShowInformation(QString::fromUtf8("Nie znaleziono stacji dysków wymiennych "
                                          "(dyskietki, pamięci USB)."));
        return nullptr;
    }
    return drives_[std::max(0, cbStacja_->currentIndex())].get();
}

void TToolForm::StartBtnClick() {
    running_ = true;
    startBtn_->setEnabled(false);
    koniecBtn_->setEnabled(false);
    Run();
    postep_->hide();
    startBtn_->setEnabled(true);
    koniecBtn_->setEnabled(true);
    running_ = false;
}

void TToolForm::BtFolderClick() {
    const QString title = QString(texts_.folderLabel).remove('&');
    const QString folder = QFileDialog::getExistingDirectory(this, title, edFolder_->text());
    if (!folder.isEmpty())
        edFolder_->setText(archive::Shown(folder));
}

void TToolForm::AboutBtnClick() {
    QMessageBox::about(this, "O programie", texts_.about);
}

void TToolForm::Status(const QString &text) {
    statusLine_->setText(text);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TToolForm::Progress(qint64 done, qint64 total) {
    postep_->setValue(total > 0 ? int(done * kProgressSteps / total) : kProgressSteps);
    postep_->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TToolForm::closeEvent(QCloseEvent *event) {
    if (running_)
        event->ignore();
    else
        QWidget::closeEvent(event);
}
