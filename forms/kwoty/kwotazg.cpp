#include "forms/kwoty/kwotazg.h"

#include "app/dialogs.h"
#include "app/globals.h"
#include "forms/common/amtedit.h"
#include "forms/kwoty/kwotydialogs.h"
#include "forms/kwoty/kwotywidgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *AmountLabel(const char *name, QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("000 000 000,00") + 10);
    return label;
}

} // namespace

TKwotaZG::TKwotaZG(QWidget *parent)
    : QDialog(parent), kwota_(new TAmtEditCalc(this)), zg_(AmountLabel("ZG", this)),
      razem_(AmountLabel("Razem", this)) {
    setObjectName("KwotaZG");
    kwota_->setObjectName("Kwota");
    kwota_->setMinimumWidth(zg_->minimumWidth());
    connect(kwota_, &TAmtEditCalc::Exited, this, &TKwotaZG::ShowSum);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel("Z PIT/ZG", this), 0, 2);
    grid->addWidget(new QLabel("Razem", this), 0, 4);
    grid->addWidget(kwota_, 1, 0);
    grid->addWidget(new QLabel("+", this), 1, 1);
    grid->addWidget(zg_, 1, 2);
    grid->addWidget(new QLabel("=", this), 1, 3);
    grid->addWidget(razem_, 1, 4);

    const SaveCancelButtons buttons = MakeSaveCancel(this);
    connect(buttons.save, &QPushButton::clicked, this, &TKwotaZG::Save);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons.layout);
}

void TKwotaZG::SetParts(Money foreignPart, Money enteredPart) {
    foreign_ = foreignPart;
    kwota_->SetValue(enteredPart);
    zg_->setText(FormatMoney2(foreignPart));
    ShowSum();
    kwota_->setFocus();
}

std::optional<Money> TKwotaZG::Run(Money foreignPart, Money enteredPart) {
    SetParts(foreignPart, enteredPart);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return EnteredPart();
}

Money TKwotaZG::EnteredPart() const {
    return kwota_->Value();
}

void TKwotaZG::ShowSum() {
    razem_->setText(FormatMoney2(foreign_ + kwota_->Value()));
}

void TKwotaZG::Save() {
    if (kwota_->CommitEdit())
        accept();
}

std::optional<Money> ShowForeignPart(Money foreignPart, Money enteredPart, QWidget *parent) {
    TKwotaZG &dialog = SharedWindow<TKwotaZG>();
    CenterOn(&dialog, parent);
    return dialog.Run(foreignPart, enteredPart);
}
