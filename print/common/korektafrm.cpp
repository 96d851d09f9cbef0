#include "print/common/korektafrm.h"

#include "app/dialogs.h"
#include "app/dm.h"
#include "app/globals.h"
#include "app/messages.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
enum Column { ColPit, ColPole, ColHint, ColX, ColY, ColumnCount };
}

TKorektaFrm::TKorektaFrm(TDM &dm, QWidget *parent)
    : QDialog(parent), EdPit(new QComboBox), EdPole(new QSpinBox), dm_(dm),
      grid_(new QTableWidget(0, ColumnCount)) {
    setWindowTitle(QString::fromUtf8("Korekta współrzędnych pól na wydruku"));
    grid_->setHorizontalHeaderLabels({"Formularz", "Pole", "Opis",
                                      QString::fromUtf8("Przesunięcie w prawo [mm]"),
                                      QString::fromUtf8("Przesunięcie w dół [mm]")});
    grid_->horizontalHeader()->setSectionResizeMode(ColHint, QHeaderView::Stretch);
    for (int c : {ColX, ColY})
        grid_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    grid_->verticalHeader()->hide();
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!loading_)
            dirty_[item->row()] = true;
    });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (row != previous && dirty_.count(previous))
            Post(); // leaving an edited row posts it
    });

    auto *navigator = new QToolBar;
    auto go = [this](int row) {
        if (grid_->rowCount() > 0)
            grid_->setCurrentCell(std::clamp(row, 0, grid_->rowCount() - 1), ColX);
    };
    navigator->addAction(QString::fromUtf8("|◀"), this, [go] { go(0); })->setToolTip("Pierwszy");
    navigator->addAction(QString::fromUtf8("◀"), this, [this, go] { go(grid_->currentRow() - 1); })
        ->setToolTip("Poprzedni");
    navigator->addAction(QString::fromUtf8("▶"), this, [this, go] { go(grid_->currentRow() + 1); })
        ->setToolTip("Następny");
    navigator->addAction(QString::fromUtf8("▶|"), this, [this, go] { go(grid_->rowCount() - 1); })
        ->setToolTip("Ostatni");
    navigator->addAction("Edytuj", this, [this] { grid_->editItem(grid_->currentItem()); });
    navigator->addAction("Zapisz", this, [this] { Post(); });
    navigator->addAction("Anuluj", this, [this] { Cancel(); });
    navigator->addAction(QString::fromUtf8("Odśwież"), this, [this] { Refresh(); });

    auto *search = new QGroupBox("Szukaj");
    auto *searchLayout = new QHBoxLayout(search);
    for (int code = 0; code <= kNip3; ++code)
        EdPit->addItem(FormSymbols[code]);
    EdPole->setRange(1, 300);
    auto *idzDo = new QPushButton(QString::fromUtf8("&Idź do"));
    connect(idzDo, &QPushButton::clicked, this, &TKorektaFrm::IdzDoClick);
    searchLayout->addWidget(new QLabel("PIT/NIP"));
    searchLayout->addWidget(EdPit);
    searchLayout->addWidget(new QLabel("Pole"));
    searchLayout->addWidget(EdPole);
    searchLayout->addWidget(idzDo);
    searchLayout->addStretch();

    auto *note = new QLabel(QString::fromUtf8(
        "W pola powyżej należy wpisać wartość przesunięcia w mm.\nAby przesunąć dane pole w "
        "kierunku przeciwnym należy podać wartość przesunięcia w mm ze znakiem minus. "));
    auto *close = new QPushButton("&Zamknij");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(note, 1);
    bottom->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(navigator);
    layout->addWidget(grid_, 1);
    layout->addWidget(search);
    layout->addLayout(bottom);
    resize(820, 420);
    Load();
}

void TKorektaFrm::Load() {
    loading_ = true;
    keys_.clear();
    dirty_.clear();
    grid_->setRowCount(0);
    QSqlQuery q(dm_.Db());
    q.setForwardOnly(true);
    if (dm_.Exec(q, "SELECT Pit, Pole, Opis, Hint, KorX, KorY FROM Korekta ORDER BY Pit, Pole")) {
        while (q.next()) {
            const int row = grid_->rowCount();
            grid_->insertRow(row);
            keys_.push_back({q.value(0).toString(), q.value(1).toInt()});
            const QString texts[] = {q.value(0).toString(), "Pole " + q.value(2).toString(),
                                     q.value(3).toString()};
            for (int c = ColPit; c <= ColHint; ++c) {
                auto *item = new QTableWidgetItem(texts[c]);
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                grid_->setItem(row, c, item);
            }
            for (int c : {ColX, ColY}) {
                auto *item = new QTableWidgetItem;
                item->setData(Qt::EditRole, q.value(c).toInt());
                grid_->setItem(row, c, item);
            }
        }
    }
    loading_ = false;
}

bool TKorektaFrm::Post() {
    for (auto [row, _] : dirty_) {
        const RowKey &key = keys_[row];
        if (!dm_.Exec("UPDATE Korekta SET KorX=?, KorY=? WHERE Pit=? AND Pole=?",
                      {grid_->item(row, ColX)->data(Qt::EditRole).toInt(),
                       grid_->item(row, ColY)->data(Qt::EditRole).toInt(), key.pit, key.pole})) {
            ShowError(dm_.LastError());
            return false;
        }
    }
    dirty_.clear();
    return true;
}

void TKorektaFrm::Cancel() {
    const int row = grid_->currentRow();
    Load();
    if (row >= 0 && row < grid_->rowCount())
        grid_->setCurrentCell(row, ColX);
}

void TKorektaFrm::Refresh() {
    if (Post())
        Cancel();
}

void TKorektaFrm::IdzDoClick() {
    const QString opis = QString::number(EdPole->value());
    for (size_t row = 0; row < keys_.size(); ++row) {
        if (keys_[row].pit == EdPit->currentText() &&
            grid_->item(int(row), ColPole)->text() == "Pole " + opis) {
            grid_->setCurrentCell(int(row), ColX);
            grid_->scrollToItem(grid_->item(int(row), ColX));
            return;
        }
    }
}

void TKorektaFrm::done(int result) {
    Post();
    QDialog::done(result);
}

TFontForm::TFontForm(QWidget *parent)
    : QDialog(parent), EdNazwa(new QComboBox), EdRozmiar(new QSpinBox) {
    setWindowTitle("Czcionka wydruku / nadruku");
    EdNazwa->addItems(QFontDatabase::families());
    EdNazwa->setCurrentText(Settings().PrintFontName);
    EdRozmiar->setRange(6, 15);
    EdRozmiar->setValue(Settings().PrintFontSize);
    auto *form = new QFormLayout;
    form->addRow("&Nazwa czcionki:", EdNazwa);
    form->addRow("&Rozmiar czcionki:", EdRozmiar);
    const SaveCancelButtons buttons = MakeSaveCancel(this);
    connect(buttons.save, &QPushButton::clicked, this, &TFontForm::PostBtnClick);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons.layout);
}

void TFontForm::PostBtnClick() {
    Settings().PrintFontName = EdNazwa->currentText();
    Settings().PrintFontSize = EdRozmiar->value();
    accept();
}
