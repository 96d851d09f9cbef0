#include "taxpayers/urzedyfrm.h"

#include "app/dialogs.h"
#include "app/dm.h"
#include "app/messages.h"
#include "taxpayers/numweryf.h"
#include "taxpayers/urzad.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLineEdit *Box(QWidget *parent, const char *name, int maxLength) {
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    return box;
}
} // namespace

TUrzedyFrm::TUrzedyFrm(TDM &dm, int urzadId, QWidget *parent)
    : QDialog(parent), EdNazwa(Box(this, "EdNazwa", 80)), EdNazwaA(Box(this, "EdNazwaA", 27)),
      EdNazwaB(Box(this, "EdNazwaB", 27)), EdKonto(Box(this, "EdKonto", 34)), dm_(dm),
      urzadId_(urzadId) {
    setWindowTitle(QString::fromUtf8("Urząd skarbowy"));
    auto *top = new QFormLayout;
    top->addRow(QString::fromUtf8("&Nazwa urzędu skarbowego"), EdNazwa);
    auto *podatki = new QGroupBox("Formularz PODATKI");
    auto *podatkiLayout = new QFormLayout(podatki);
    podatkiLayout->addRow("Naz&wa i adres organu podatkowego", EdNazwaA);
    podatkiLayout->addRow("Nazwa i adres organu podatkowego cd.", EdNazwaB);
    auto *konto = new QFormLayout;
    konto->addRow(QString::fromUtf8("Numer konta bankowego dla wpłat podatku dochodowego"),
                  EdKonto);
    const SaveCancelButtons buttons = MakeSaveCancel(this);
    connect(buttons.save, &QPushButton::clicked, this, &TUrzedyFrm::PostBtnClick);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(podatki);
    layout->addLayout(konto);
    layout->addLayout(buttons.layout);
    EdNazwa->setMinimumWidth(420);

    TUrzad office;
    if (urzadId_ && office.Load(dm_, urzadId_)) {
        EdNazwa->setText(office.Nazwa);
        EdNazwaA->setText(office.NazwaA);
        EdNazwaB->setText(office.NazwaB);
        EdKonto->setText(office.Konto);
    }
}

bool TUrzedyFrm::Validate() {
    if (EdNazwa->text().trimmed().isEmpty()) {
        ShowWarning(QString::fromUtf8("Nazwa urzędu skarbowego musi być podana."));
        return false;
    }
    if (OfficeNameExists(dm_, EdNazwa->text(), urzadId_)) {
        ShowWarning(
            QString::fromUtf8("Urząd skarbowy o podanej nazwie znajduje się już w wykazie."));
        return false;
    }
    if (!EdKonto->text().trimmed().isEmpty() && !IsValidAccount(EdKonto->text())) {
        ShowWarning(QString::fromUtf8("Nieprawidłowy numer konta bankowego."));
        return false;
    }
    return true;
}

void TUrzedyFrm::PostBtnClick() {
    if (!Validate())
        return;
    const QVariantList values = {EdNazwa->text(), EdNazwaA->text(), EdNazwaB->text(),
                                 EdKonto->text()};
    const bool posted =
        urzadId_
            ? dm_.Exec("UPDATE Urzedy SET Nazwa=?, NazwaA=?, NazwaB=?, Konto=? WHERE UrzadId=?",
                       values + QVariantList{urzadId_})
            : dm_.Exec("INSERT INTO Urzedy (Nazwa, NazwaA, NazwaB, Konto) VALUES (?, ?, ?, ?)",
                       values);
    if (!posted) {
        ShowError(dm_.LastError()); // the window stays open with what was typed
        return;
    }
    accept();
}
