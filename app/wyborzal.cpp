#include "app/wyborzal.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TWyborZal::TWyborZal(QWidget *parent) : QDialog(parent), list_(new QListWidget(this)) {
    setWindowTitle(QString::fromUtf8("Wybierz załącznik"));
    auto *ok = new QPushButton("&OK", this);
    auto *cancel = new QPushButton("&Anuluj", this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    resize(240, 220);
}

int TWyborZal::Choose(int count) {
    list_->clear();
    for (int i = 1; i <= count; ++i)
        list_->addItem(QString::fromUtf8("Załącznik ") + QString::number(i));
    list_->setCurrentRow(0);
    if (exec() != QDialog::Accepted || list_->currentRow() < 0)
        return 0;
    return list_->currentRow() + 1;
}
