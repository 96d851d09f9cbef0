#include "forms/pitzg/zagranicafrm.h"

#include "app/dialogs.h"
#include "app/dm.h"
#include "app/globals.h"
#include "app/messages.h"
#include "forms/common/amtedit.h"
#include "forms/common/querycache.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

TAmtEditCalc *AmountEdit(const char *name, QWidget *parent) {
    auto *edit = new TAmtEditCalc(parent);
    edit->setObjectName(name);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance("000 000 000 000,00") + 16);
    // revenue and costs are never negative: a loss is costs above revenue
    edit->SetLowLimit(Money());
    edit->SetCheckOptions(edit->GetCheckOptions() | TAmtEditCalc::coCheckLowLimit |
                          TAmtEditCalc::coCropBeyondLimit);
    return edit;
}

} // namespace

TZagranicaFrm::TZagranicaFrm(TDM &dm, const ForeignKey &key, QWidget *parent)
    : QDialog(parent), dm_(dm), key_(key) {
    setObjectName("ZagranicaFrm");
    setWindowTitle(QString::fromUtf8("PIT/ZG poz.") + QString::number(key.pole));
    Przychod = AmountEdit("Przychod", this);
    Koszty = AmountEdit("Koszty", this);
    Dochod = new QLabel(this);
    Dochod->setObjectName("Dochod");
    Dochod->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Dochod->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Dochod->setMinimumWidth(Przychod->minimumWidth());
    connect(Przychod, &TAmtEditCalc::Exited, this, &TZagranicaFrm::ShowIncome);
    connect(Koszty, &TAmtEditCalc::Exited, this, &TZagranicaFrm::ShowIncome);

    auto *number = new QLabel(QString::number(key.pole) + ".", this);
    number->setStyleSheet("font-weight: bold");
    auto *grid = new QGridLayout;
    grid->addWidget(number, 0, 0);
    const char *captions[] = {"&Przychód", "&Koszty", "Dochód"};
    QWidget *fields[] = {Przychod, Koszty, Dochod};
    for (int row = 0; row < 3; ++row) {
        auto *caption = new QLabel(QString::fromUtf8(captions[row]), this);
        caption->setBuddy(fields[row]);
        grid->addWidget(caption, row, 1);
        grid->addWidget(fields[row], row, 2);
    }
    const SaveCancelButtons buttons = MakeSaveCancel(this);
    connect(buttons.save, &QPushButton::clicked, this, &TZagranicaFrm::Save);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons.layout);
    // room for the title "PIT/ZG poz.25" with the program's name
    setMinimumWidth(fontMetrics().horizontalAdvance("PIT/ZG poz.25 - Ulvo 2007") * 3 / 2);

    TQueryCache queries(dm_);
    if (const auto pair = ReadForeignPair(queries, key_)) {
        Przychod->SetValue(pair->revenue);
        Koszty->SetValue(pair->costs);
    } else {
        Przychod->SetIsEmpty(true);
        Koszty->SetIsEmpty(true);
    }
    ShowIncome();
    Przychod->setFocus();
}

void TZagranicaFrm::ShowIncome() {
    Dochod->setText(FormatMoney2(Przychod->Value() - Koszty->Value()));
}

void TZagranicaFrm::Save() {
    if (!Przychod->CommitEdit() || !Koszty->CommitEdit())
        return;
    const ForeignPair pair{Przychod->Value(), Koszty->Value()};
    if (!WriteForeignPair(dm_, key_, pair)) {
        ShowError(dm_.LastError());
        return;
    }
    written_ = pair;
    accept();
}

std::optional<ForeignPair> TZagranicaFrm::Run() {
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return written_;
}
