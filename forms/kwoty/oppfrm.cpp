#include "forms/kwoty/oppfrm.h"

#include "forms/kwoty/kwotywidgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The seeded register is a selection of organisations whose status for the
// 2007 or 2008 tax year was confirmed by published sources (data/README.md).
const char *const kCaption =
    "ORGANIZACJE POŻYTKU PUBLICZNEGO - wybrane, status OPP w latach podatkowych 2007-2008";

QLabel *ValueLabel(const char *name, QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TOppFrm::TOppFrm(QWidget *parent)
    : QDialog(parent), grid_(MakeRowGrid({"KRS", "Nazwa", QString::fromUtf8("Miejscowość")}, this)),
      krs_(ValueLabel("KRS", this)), nazwa_(ValueLabel("Nazwa", this)),
      miasto_(ValueLabel("Miasto", this)), towns_(new QComboBox(this)) {
    setObjectName("OppFrm");
    setWindowTitle(QString::fromUtf8(kCaption));
    grid_->setObjectName("OppGrid");
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid_->setColumnWidth(0, grid_->fontMetrics().horizontalAdvance("0000000000") + 16);
    grid_->setColumnWidth(2, grid_->fontMetrics().horizontalAdvance("Skarżysko-Kamienna") + 16);
    towns_->setObjectName("Miejscowosc");
    connect(grid_, &QTableWidget::currentCellChanged, this, &TOppFrm::ShowCurrent);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        grid_->setCurrentCell(row, 0);
        Choose();
    });
    connect(towns_, &QComboBox::textActivated, this, &TOppFrm::ChooseTown);

    auto *filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QString::fromUtf8("Miejscowość"), this));
    filter->addWidget(towns_);
    filter->addStretch();
    towns_->setMinimumContentsLength(24);
    auto *details = new QFrame(this);
    details->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *current = new QFormLayout(details);
    current->addRow("KRS", krs_);
    current->addRow("Nazwa", nazwa_);
    current->addRow(QString::fromUtf8("Miejscowość"), miasto_);
    auto *choose = new QPushButton("&Wybierz", this);
    choose->setObjectName("WybierzBtn");
    choose->setDefault(true);
    auto *cancel = new QPushButton("&Anuluj", this);
    cancel->setObjectName("CancelBtn");
    connect(choose, &QPushButton::clicked, this, &TOppFrm::Choose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(choose);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(grid_, 1);
    layout->addWidget(details);
    layout->addLayout(buttons);
    resize(720, 460);
}

void TOppFrm::Open(TDM &dm) {
    const QString town = towns_->currentText();
    list_ = std::make_unique<TOppList>(dm);
    towns_->clear();
    towns_->addItems(list_->Towns());
    towns_->setCurrentIndex(std::max(0, towns_->findText(town)));
    ChooseTown(towns_->currentText());
    grid_->setFocus();
}

std::optional<OppChoice> TOppFrm::Run(TDM &dm) {
    Open(dm);
    std::optional<OppChoice> chosen;
    if (exec() == QDialog::Accepted)
        chosen = Current();
    list_.reset(); // the window outlives the data module of this call
    return chosen;
}

OppChoice TOppFrm::Current() const {
    const int row = grid_->currentRow();
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return {};
    return {rows_[row].KRS, rows_[row].Nazwa};
}

void TOppFrm::ChooseTown(const QString &town) {
    if (!list_)
        return;
    if (towns_->currentText() != town)
        towns_->setCurrentIndex(std::max(0, towns_->findText(town)));
    list_->ChooseTown(towns_->currentText());
    ShowRows();
}

void TOppFrm::ShowRows() {
    rows_ = list_->Rows();
    grid_->setRowCount(static_cast<int>(rows_.size()));
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i)
        SetGridRow(grid_, i, {rows_[i].KRS, rows_[i].Nazwa, rows_[i].Miasto});
    if (!rows_.empty())
        grid_->setCurrentCell(0, 0);
    ShowCurrent();
}

void TOppFrm::ShowCurrent() {
    const int row = grid_->currentRow();
    const bool any = row >= 0 && row < static_cast<int>(rows_.size());
    krs_->setText(any ? rows_[row].KRS : QString());
    nazwa_->setText(any ? rows_[row].Nazwa : QString());
    miasto_->setText(any ? rows_[row].Miasto : QString());
}

void TOppFrm::Choose() {
    if (!Current().KRS.isEmpty())
        accept();
}

std::optional<OppChoice> ShowOppChooser(TDM &dm, QWidget *parent) {
    TOppFrm &frm = SharedWindow<TOppFrm>();
    CenterOn(&frm, parent);
    return frm.Run(dm);
}
