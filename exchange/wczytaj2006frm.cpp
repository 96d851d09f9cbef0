#include "exchange/wczytaj2006frm.h"

#include "app/messages.h"
#include "exchange/frozenview.h"
#include "exchange/import2006.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

QString OpenFailureMessage(const rok2006::TableSpec &table) {
    return QString::fromUtf8("Błąd otwarcia bazy ") + table.file + "!\r\r" +
           QString::fromUtf8("Być może program Ulvo") + "2006" + " nie jest zainstalowany\r" +
           "lub jest zainstalowany niepoprawnie.";
}

TWczytaj2006Frm::TWczytaj2006Frm(TDM &dm, QWidget *parent, QWidget *registerView)
    : QDialog(parent), Lista(new QListWidget), Zaawansowanie(new QProgressBar),
      StartBtn(new QPushButton("&Start")), ZaznaczBtn(new QPushButton("Zaznacz &wszystkie")),
      ZamknijBtn(new QPushButton("&Zamknij")), dm_(dm), registerView_(registerView) {
    setWindowTitle(QString::fromUtf8("Wczytanie danych podatników"));
    Zaawansowanie->setRange(0, 1);
    Zaawansowanie->setValue(0);
    Zaawansowanie->setTextVisible(false);
    connect(StartBtn, &QPushButton::clicked, this, &TWczytaj2006Frm::StartBtnClick);
    connect(ZaznaczBtn, &QPushButton::clicked, this, &TWczytaj2006Frm::ZaznaczBtnClick);
    connect(ZamknijBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(StartBtn);
    buttons->addWidget(ZaznaczBtn);
    buttons->addStretch();
    buttons->addWidget(ZamknijBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Lista);
    layout->addWidget(new QLabel("Zaawansowanie"));
    layout->addWidget(Zaawansowanie);
    layout->addLayout(buttons);
    resize(420, 480);
}

bool TWczytaj2006Frm::Open(const QString &folder) {
    Lista->clear();
    if (const rok2006::TableSpec *failed = old_.Open(folder)) {
        ShowWarning(OpenFailureMessage(*failed));
        return false;
    }
    TImport2006 import(dm_, old_);
    for (const TCandidate &c : import.Candidates()) {
        auto *item = new QListWidgetItem(c.text, Lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(Qt::UserRole, c.podatId);
    }
    if (Lista->count() == 0) {
        ShowWarning(QString::fromUtf8("Brak pozycji do wczytania."));
        return false;
    }
    return true;
}

void TWczytaj2006Frm::ZaznaczBtnClick() {
    for (int i = 0; i < Lista->count(); ++i)
        Lista->item(i)->setCheckState(Qt::Checked);
}

void TWczytaj2006Frm::StartBtnClick() {
    std::vector<std::pair<int, qlonglong>> lines;
    for (int i = 0; i < Lista->count(); ++i)
        if (Lista->item(i)->checkState() == Qt::Checked)
            lines.emplace_back(i + 1, Lista->item(i)->data(Qt::UserRole).toLongLong());
    if (lines.empty()) {
        ShowWarning(QString::fromUtf8("Nie zaznaczono podatników do wczytania."));
        return;
    }
    Import(lines);
}

void TWczytaj2006Frm::Import(const std::vector<std::pair<int, qlonglong>> &lines) {
    TImport2006 import(dm_, old_);
    bool ok = true;
    {
        const TFrozenView frozen(registerView_);
        Zaawansowanie->setRange(0, Lista->count());
        ok = import.Begin();
        for (size_t i = 0; ok && i < lines.size(); ++i) {
            Zaawansowanie->setValue(lines[i].first);
            ok = import.Import(lines[i].second) != TImport2006::Result::Failed;
        }
        // what was imported before a failure stays
        ok = import.Finish() && ok;
        Zaawansowanie->setValue(0);
    }
    imported_ += import.Count();
    if (!ok) {
        ShowError(import.Error());
        return;
    }
    ShowWarning(QString::fromUtf8("Liczba wczytanych podatników: ") +
                QString::number(import.Count()) +
                OfficesWithoutAccountNote(import.OfficesWithoutAccount()));
}
