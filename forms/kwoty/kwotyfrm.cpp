#include "forms/kwoty/kwotyfrm.h"

#include "app/dialogs.h"
#include "app/globals.h"
#include "app/messages.h"
#include "forms/common/amtedit.h"
#include "forms/kwoty/fpola.h"
#include "forms/kwoty/kwotydialogs.h"
#include "forms/kwoty/kwotywidgets.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const int kOpisLength = 50;

QPushButton *AddButton(QBoxLayout *row, int index, const char *text, const char *name) {
    auto *button = new QPushButton(QString::fromUtf8(text));
    button->setObjectName(name);
    row->insertWidget(index, button);
    return button;
}

} // namespace

TEditKwota::TEditKwota(QWidget *parent)
    : QDialog(parent), opis_(new QLineEdit(this)), kwota_(new TAmtEditCalc(this)) {
    opis_->setObjectName("Opis");
    opis_->setMaxLength(kOpisLength);
    opis_->setMinimumWidth(opis_->fontMetrics().averageCharWidth() * kOpisLength);
    kwota_->setObjectName("Kwota");
    auto *fields = new QFormLayout;
    fields->addRow("Opis", opis_);
    fields->addRow("Kwota", kwota_);
    const SaveCancelButtons buttons = MakeSaveCancel(this);
    connect(buttons.save, &QPushButton::clicked, this, &TEditKwota::Save);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons.layout);
}

void TEditKwota::SetRow(const QString &opis, Money kwota) {
    opis_->setText(opis);
    kwota_->SetValue(kwota);
    opis_->setFocus();
}

QString TEditKwota::Opis() const {
    return opis_->text();
}

Money TEditKwota::Kwota() const {
    return kwota_->Value();
}

void TEditKwota::Save() {
    if (kwota_->CommitEdit())
        accept();
}

TKwotyFrm::TKwotyFrm(QWidget *parent)
    : QDialog(parent), opis_(new QLabel(this)), grid_(MakeRowGrid({"Opis", "Kwota"}, this)),
      suma_(new QLabel(this)) {
    setObjectName("KwotyFrm");
    opis_->setObjectName("OpisPola");
    opis_->setWordWrap(true);
    grid_->setObjectName("KwotyGrid");
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    grid_->setColumnWidth(1, grid_->fontMetrics().horizontalAdvance("0 000 000 000,00") + 12);
    suma_->setObjectName("Suma");
    auto *status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    status->addWidget(suma_, 1);

    const SaveCancelButtons buttons = MakeSaveCancel(this);
    connect(buttons.save, &QPushButton::clicked, this, &QDialog::accept);
    auto *dodaj = AddButton(buttons.layout, 0, "&Dodaj", "DodajBtn");
    popraw_ = AddButton(buttons.layout, 1, "&Popraw", "PoprawBtn");
    usun_ = AddButton(buttons.layout, 2, "&Usuń", "UsunBtn");
    connect(dodaj, &QPushButton::clicked, this, &TKwotyFrm::Dodaj);
    connect(popraw_, &QPushButton::clicked, this, &TKwotyFrm::Popraw);
    connect(usun_, &QPushButton::clicked, this, &TKwotyFrm::Usun);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        grid_->setCurrentCell(row, 0);
        Popraw();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(opis_);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons.layout);
    layout->addWidget(status);
    resize(560, 380);
}

bool TKwotyFrm::Open(TDM &dm, const ItemizedKey &key) {
    list_ = std::make_unique<TItemizedList>(dm, key);
    if (!list_->Open()) {
        list_.reset();
        return false;
    }
    setWindowTitle(list_->Caption());
    opis_->setText(FPola(key.formCode, key.pole));
    Show(0);
    grid_->setFocus();
    return true;
}

std::optional<Money> TKwotyFrm::Run(TDM &dm, const ItemizedKey &key) {
    if (!Open(dm, key))
        return std::nullopt;
    std::optional<Money> result;
    if (exec() == QDialog::Accepted)
        result = ItemizedDeduction();
    list_.reset(); // the window outlives the data module of this call
    return result;
}

Money TKwotyFrm::ItemizedDeduction() const {
    return list_ ? list_->ItemizedDeduction() : Money();
}

int TKwotyFrm::CurrentRow() const {
    return grid_->rowCount() > 0 ? grid_->currentRow() : -1;
}

void TKwotyFrm::Show(int current) {
    const std::vector<KwotaRow> &rows = list_->Rows();
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        SetGridRow(grid_, i, {rows[i].Opis, FormatMoney2(rows[i].Kwota)}, Qt::AlignRight);
    if (!rows.empty())
        grid_->setCurrentCell(current < 0 ? 0 : current, 0);
    suma_->setText(list_->StatusText());
    popraw_->setEnabled(list_->CanEdit());
    usun_->setEnabled(list_->CanEdit());
}

bool TKwotyFrm::EditRow(QString &opis, Money &kwota) {
    TEditKwota dialog(this);
    dialog.setWindowTitle(windowTitle());
    dialog.SetRow(opis, kwota);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    opis = dialog.Opis();
    kwota = dialog.Kwota();
    return true;
}

void TKwotyFrm::Dodaj() {
    QString opis;
    Money kwota;
    if (list_ && EditRow(opis, kwota))
        Show(list_->Add(opis, kwota));
}

void TKwotyFrm::Popraw() {
    const int row = CurrentRow();
    if (!list_ || row < 0)
        return;
    const KwotaRow current = list_->Rows()[row];
    QString opis = current.Opis;
    Money kwota = current.Kwota;
    if (EditRow(opis, kwota))
        Show(list_->Update(current.Porz, opis, kwota));
}

void TKwotyFrm::Usun() {
    const int row = CurrentRow();
    if (!list_ || row < 0 || !AskConfirm(QString::fromUtf8("Usunąć bieżącą pozycję z wykazu?")))
        return;
    Show(list_->Remove(list_->Rows()[row].Porz));
}

std::optional<Money> ShowItemized(TDM &dm, const ItemizedKey &key, QWidget *parent) {
    TKwotyFrm &frm = SharedWindow<TKwotyFrm>();
    CenterOn(&frm, parent);
    return frm.Run(dm, key);
}
