#include "print/common/drukfrm.h"

#include "app/dialogs.h"
#include "app/dm.h"
#include "app/globals.h"
#include "app/messages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QVBoxLayout>

QString PrinterCaption(const QPrinter &printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return printer.outputFileName().isEmpty()
                   ? QString::fromUtf8("brak - nie skonfigurowano żadnej drukarki")
                   : QString::fromUtf8("plik PDF: ") + printer.outputFileName();
    return printer.printerName();
}

int OverprintPageCount(int formCode) {
    static const int pages[kFormCount] = {6, 3, 3, 2, 2, 2, 1, 1, 2, 0, 2, 1, 4, 2, 4, 1};
    return formCode >= 0 && formCode < kFormCount ? pages[formCode] : 0;
}

TDrukFrm::TDrukFrm(TDM &dm, QWidget *parent)
    : QDialog(parent), ZaznaczWszystkie(new QPushButton("Zaznacz &wszystkie")),
      Drukuj(new QPushButton("D&rukuj")), LiczbaKopii(new QSpinBox),
      Sortuj(new QCheckBox("&Sortuj")), AktualnaDrukarka(new QLabel), dm_(dm) {
    auto *printerBox = new QGroupBox("Aktualna drukarka");
    auto *printerLayout = new QHBoxLayout(printerBox);
    auto *choosePrinter = new QPushButton("&Drukarka");
    printerLayout->addWidget(AktualnaDrukarka, 1);
    printerLayout->addWidget(choosePrinter);
    connect(choosePrinter, &QPushButton::clicked, this, [this] {
        QPrintDialog dialog(&printer_, this);
        dialog.exec();
        AktualnaDrukarka->setText(PrinterCaption(printer_));
    });

    auto *pagesBox = new QGroupBox("Strony do wydruku");
    auto *pagesLayout = new QGridLayout(pagesBox);
    for (int i = 0; i < 6; ++i) {
        Strona[i] = new QCheckBox(QString("Strona &%1").arg(i + 1));
        // nothing to print until a page is chosen
        connect(Strona[i], &QCheckBox::toggled, this,
                [this] { Drukuj->setEnabled(!Pages().empty()); });
        pagesLayout->addWidget(Strona[i], i % 3, i / 3);
    }
    pagesLayout->addWidget(ZaznaczWszystkie, 3, 0, 1, 2);
    connect(ZaznaczWszystkie, &QPushButton::clicked, this, [this] {
        for (QCheckBox *box : Strona)
            box->setChecked(true);
    });

    auto *copiesBox = new QGroupBox("Kopie");
    auto *copiesLayout = new QHBoxLayout(copiesBox);
    auto *copiesLabel = new QLabel("&Liczba kopii");
    LiczbaKopii->setRange(1, 99);
    copiesLabel->setBuddy(LiczbaKopii);
    copiesLayout->addWidget(copiesLabel);
    copiesLayout->addWidget(LiczbaKopii);
    copiesLayout->addWidget(Sortuj);
    Sortuj->setEnabled(false);
    connect(LiczbaKopii, &QSpinBox::valueChanged, this,
            [this](int copies) { Sortuj->setEnabled(copies > 1); });

    auto *margins = new QPushButton("&Marginesy");
    connect(margins, &QPushButton::clicked, this,
            [this] { TMarginesyFrm(dm_, formCode_, this).exec(); });
    Drukuj->setDefault(true);
    connect(Drukuj, &QPushButton::clicked, this, &QDialog::accept);
    auto *cancel = new QPushButton("&Anuluj");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(margins);
    buttons->addStretch();
    buttons->addWidget(Drukuj);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(printerBox);
    layout->addWidget(pagesBox);
    layout->addWidget(copiesBox);
    layout->addLayout(buttons);
}

void TDrukFrm::Prepare(int formCode) {
    formCode_ = formCode;
    setWindowTitle("Nadruk - " + FormTitles[formCode]);
    AktualnaDrukarka->setText(PrinterCaption(printer_));
    const int count = OverprintPageCount(formCode);
    for (int i = 0; i < 6; ++i) {
        Strona[i]->setVisible(i < count);
        Strona[i]->setEnabled(count > 1);
        if (count == 1 && i == 0)
            Strona[i]->setChecked(true);
    }
    ZaznaczWszystkie->setVisible(count > 1);
    Drukuj->setEnabled(!Pages().empty());
}

bool TDrukFrm::Run(int formCode) {
    Prepare(formCode);
    return exec() == QDialog::Accepted;
}

std::vector<int> TDrukFrm::Pages() const {
    std::vector<int> pages;
    const int count = OverprintPageCount(formCode_);
    for (int i = 0; i < count; ++i)
        if (Strona[i]->isChecked())
            pages.push_back(i + 1);
    return pages;
}

int TDrukFrm::Copies() const {
    return LiczbaKopii->value();
}

bool TDrukFrm::Collate() const {
    return Copies() > 1 && Sortuj->isChecked();
}

TMarginesyFrm::TMarginesyFrm(TDM &dm, int formCode, QWidget *parent)
    : QDialog(parent), dm_(dm), formCode_(formCode) {
    setWindowTitle("Marginesy - " + FormTitles[formCode]);
    auto *group = new QGroupBox("Marginesy [mm]");
    auto *grid = new QGridLayout(group);
    grid->addWidget(new QLabel("Lewy"), 0, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("Górny")), 0, 2);
    const int count = OverprintPageCount(formCode);
    const QString symbol = TDM::FormSymbol(formCode);
    const bool anyRow = dm_.RowExists("Margin", "SymbolPit=?", {symbol});
    for (int i = 0; i < 6; ++i) {
        auto *label = new QLabel(QString("Strona %1").arg(i + 1));
        Lewy[i] = new QSpinBox;
        Gorny[i] = new QSpinBox;
        for (QSpinBox *box : {Lewy[i], Gorny[i]}) {
            box->setRange(-99, 999); // whole millimetres, at most three characters
            box->setValue(0);
        }
        if (anyRow && i < count) {
            Lewy[i]->setValue(dm_.MarginLeft(formCode, i + 1));
            Gorny[i]->setValue(dm_.MarginTop(formCode, i + 1));
        }
        for (QWidget *w : std::initializer_list<QWidget *>{label, Lewy[i], Gorny[i]})
            w->setVisible(i < count);
        grid->addWidget(label, i + 1, 0);
        grid->addWidget(Lewy[i], i + 1, 1);
        grid->addWidget(Gorny[i], i + 1, 2);
    }
    const SaveCancelButtons buttons = MakeSaveCancel(this);
    connect(buttons.save, &QPushButton::clicked, this, &TMarginesyFrm::PostBtnClick);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons.layout);
}

void TMarginesyFrm::PostBtnClick() {
    const QString symbol = TDM::FormSymbol(formCode_);
    const int count = OverprintPageCount(formCode_);
    for (int page = 1; page <= count; ++page) {
        const int left = Lewy[page - 1]->value(), top = Gorny[page - 1]->value();
        QSqlQuery q(dm_.Db());
        bool ok = true;
        if (dm_.Exec(q, "SELECT Lewy, Gorny FROM Margin WHERE SymbolPit=? AND Strona=?",
                     {symbol, page}) &&
            q.next()) {
            const bool leftChanged = q.value(0).isNull() || q.value(0).toInt() != left;
            const bool topChanged = q.value(1).isNull() || q.value(1).toInt() != top;
            q.finish();
            if (leftChanged)
                ok = dm_.Exec("UPDATE Margin SET Lewy=? WHERE SymbolPit=? AND Strona=?",
                              {left, symbol, page});
            if (ok && topChanged)
                ok = dm_.Exec("UPDATE Margin SET Gorny=? WHERE SymbolPit=? AND Strona=?",
                              {top, symbol, page});
        } else {
            ok = dm_.Exec("INSERT INTO Margin (SymbolPit, Strona, Lewy, Gorny) VALUES (?, ?, ?, ?)",
                          {symbol, page, left, top});
        }
        if (!ok) {
            ShowError(dm_.LastError());
            return;
        }
    }
    accept();
}
