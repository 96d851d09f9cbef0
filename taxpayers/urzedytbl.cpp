#include "taxpayers/urzedytbl.h"

#include "app/dm.h"
#include "app/messages.h"
#include "taxpayers/urzedyfrm.h"

#include <QAction>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

TUrzedyTbl::TUrzedyTbl(TDM &dm, QWidget *parent)
    : QDialog(parent), dm_(dm), grid_(new QTableWidget(this)), nazwaA_(new QLabel),
      nazwaB_(new QLabel), konto_(new QLabel) {
    setWindowTitle(QString::fromUtf8("Urzędy skarbowe"));
    auto *bar = new QToolBar(this);
    bar->addAction("&Dodaj", this, &TUrzedyTbl::DodajClick);
    bar->addAction("&Popraw", this, &TUrzedyTbl::PoprawClick);
    bar->addAction(QString::fromUtf8("&Usuń"), this, &TUrzedyTbl::UsunClick);
    auto *spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    bar->addAction("&Zamknij", this, &QDialog::accept);
    for (QAction *a : bar->actions())
        a->setShortcut(QKeySequence::mnemonic(a->text()));

    grid_->setColumnCount(1);
    grid_->setHorizontalHeaderLabels({"Nazwa"});
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->verticalHeader()->hide();
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(grid_, &QTableWidget::currentCellChanged, this, &TUrzedyTbl::ShowCurrent);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, &TUrzedyTbl::PoprawClick);

    auto *details = new QFormLayout;
    details->addRow("Nazwa", nazwaA_);
    details->addRow("", nazwaB_);
    details->addRow("Konto", konto_);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(grid_);
    layout->addLayout(details);
    resize(560, 460);
    Reload(0);
}

bool TUrzedyTbl::Run() {
    exec();
    return changed_;
}

void TUrzedyTbl::Reload(int selectId) {
    offices_ = OfficesByName(dm_);
    grid_->setRowCount(int(offices_.size()));
    int select = 0;
    for (size_t i = 0; i < offices_.size(); ++i) {
        grid_->setItem(int(i), 0, new QTableWidgetItem(offices_[i].Nazwa));
        if (offices_[i].UrzadId == selectId)
            select = int(i);
    }
    if (!offices_.empty())
        grid_->setCurrentCell(select, 0);
    ShowCurrent();
}

int TUrzedyTbl::CurrentId() const {
    const int row = grid_->currentRow();
    return row >= 0 && row < int(offices_.size()) ? offices_[row].UrzadId : 0;
}

void TUrzedyTbl::ShowCurrent() {
    const int row = grid_->currentRow();
    const bool any = row >= 0 && row < int(offices_.size());
    nazwaA_->setText(any ? offices_[row].NazwaA : QString());
    nazwaB_->setText(any ? offices_[row].NazwaB : QString());
    konto_->setText(any ? offices_[row].Konto : QString());
}

void TUrzedyTbl::DodajClick() {
    changed_ = true;
    TUrzedyFrm form(dm_, 0, this);
    if (form.exec() != QDialog::Accepted)
        return;
    addedId_ = form.UrzadId();
    Reload(addedId_);
}

void TUrzedyTbl::PoprawClick() {
    const int id = CurrentId();
    if (id == 0)
        return;
    changed_ = true;
    TUrzedyFrm form(dm_, id, this);
    if (form.exec() == QDialog::Accepted)
        Reload(id);
}

void TUrzedyTbl::UsunClick() {
    const int id = CurrentId();
    if (id == 0)
        return; // nothing to delete in an empty register
    if (OfficeInUse(dm_, id)) {
        ShowWarning(QString::fromUtf8(
            "Tego urzędu skarbowego nie można usunąć z wykazu,\rjest on przypisany do podatnika."));
        return;
    }
    if (!AskConfirm(QString::fromUtf8("Usunąć bieżącą pozycję z wykazu?")))
        return;
    if (!dm_.Exec("DELETE FROM Urzedy WHERE UrzadId=?", {id})) {
        ShowError(dm_.LastError());
        return;
    }
    changed_ = true;
    Reload(0);
}
