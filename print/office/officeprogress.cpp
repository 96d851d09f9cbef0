#include "print/office/officeprogress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

TOfficeProgress::TOfficeProgress(const QString &title, int total, QWidget *parent)
    : QDialog(parent), name_(new QLabel), count_(new QLabel), bar_(new QProgressBar),
      cancel_(new QPushButton("Anuluj")), total_(total) {
    setWindowTitle(title);
    setModal(true);
    name_->setObjectName("Podatnik");
    count_->setObjectName("Licznik");
    bar_->setRange(0, std::max(1, total));
    bar_->setTextVisible(false);
    connect(cancel_, &QPushButton::clicked, this, &TOfficeProgress::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(name_);
    layout->addWidget(count_);
    layout->addWidget(bar_);
    layout->addLayout(buttons);
    setMinimumWidth(420);
    ShowCount();
}

void TOfficeProgress::Begun(const QString &name) {
    if (!cancelled_)
        name_->setText(name);
}

void TOfficeProgress::Ended(int count) {
    done_ += count;
    ShowCount();
}

void TOfficeProgress::ShowCount() {
    count_->setText(QString("%1 z %2").arg(done_).arg(total_));
    bar_->setValue(done_);
}

void TOfficeProgress::Finish() {
    finished_ = true;
    done(cancelled_ ? Rejected : Accepted);
}

void TOfficeProgress::reject() {
    if (finished_) {
        QDialog::reject();
        return;
    }
    if (cancelled_)
        return;
    cancelled_ = true;
    cancel_->setEnabled(false);
    name_->setText(QString::fromUtf8("Przerywanie po podatnikach w toku..."));
    emit cancelRequested();
}
