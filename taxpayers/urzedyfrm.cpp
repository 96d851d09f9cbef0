#include "taxpayers/urzedyfrm.h"

#include "app/dialogs.h"
#include "app/dm.h"
#include "app/fields.h"
#include "app/messages.h"
#include "taxpayers/numweryf.h"
#include "taxpayers/urzad.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {
QLineEdit *Box(QWidget *parent, const char *name, int maxLength) {
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    return box;
}

QWidget *Row(QLineEdit *box, QLabel *length) {
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box, 1);
    layout->addWidget(length);
    return row;
}

const QString kBadAccount = QString::fromUtf8("Nieprawidłowy numer konta bankowego.");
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
    podatkiLayout->addRow("Naz&wa i adres organu podatkowego",
                          Row(EdNazwaA, LengthShown(EdNazwaA)));
    podatkiLayout->addRow("Nazwa i adres organu podatkowego cd.",
                          Row(EdNazwaB, LengthShown(EdNazwaB)));
    // the account is typed as digits in the groups of the payment form
    EdKonto->setInputMask(kAccountMask);
    EdKonto->installEventFilter(this);
    connect(EdKonto, &QLineEdit::textEdited, this, &TUrzedyFrm::MarkAccount);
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
    // the group box is filled after the boxes were made: keep the order of the window
    QWidget *const order[] = {EdNazwa, EdNazwaA, EdNazwaB, EdKonto, buttons.save, buttons.cancel};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    TUrzad office;
    if (urzadId_ && office.Load(dm_, urzadId_)) {
        EdNazwa->setText(office.Nazwa);
        EdNazwaA->setText(office.NazwaA);
        EdNazwaB->setText(office.NazwaB);
        EdKonto->setText(office.Konto.trimmed().remove(' '));
    }
    MarkAccount();
}

// "n/27" beside a line of the payment form: the line takes no more.
QLabel *TUrzedyFrm::LengthShown(QLineEdit *box) {
    auto *label = new QLabel;
    label->setObjectName(box->objectName() + "Dlugosc");
    const auto show = [box, label] {
        const bool full = box->text().size() >= box->maxLength();
        label->setText(QString("%1/%2").arg(box->text().size()).arg(box->maxLength()));
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText,
                   full ? QColor(255, 0, 0) : QPalette().color(QPalette::WindowText));
        label->setPalette(p);
        label->setToolTip(
            full ? QString::fromUtf8("Wiersz mieści najwyżej %1 znaków.").arg(box->maxLength())
                 : QString());
    };
    connect(box, &QLineEdit::textChanged, label, show);
    show();
    return label;
}

// Red while the account has all its digits and a wrong check, and once the
// box is left with an incomplete one.
void TUrzedyFrm::MarkAccount() {
    const QString digits = DigitsBoxText(EdKonto);
    const bool judged = digits.size() >= 26 || !EdKonto->hasFocus();
    SetMarker(EdKonto, judged && !IsValidAccount(digits), kBadAccount);
}

bool TUrzedyFrm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == EdKonto && event->type() == QEvent::FocusOut)
        MarkAccount();
    return QDialog::eventFilter(watched, event);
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
    if (!IsValidAccount(DigitsBoxText(EdKonto))) {
        ShowWarning(kBadAccount);
        return false;
    }
    return true;
}

void TUrzedyFrm::PostBtnClick() {
    if (!Validate())
        return;
    // the account as shown, in its groups; nothing when no digit is typed
    const QString konto = DigitsBoxText(EdKonto).isEmpty() ? QString() : EdKonto->text();
    const QVariantList values = {EdNazwa->text(), EdNazwaA->text(), EdNazwaB->text(), konto};
    QSqlQuery q(dm_.Db());
    const bool posted =
        urzadId_
            ? dm_.Exec(q, "UPDATE Urzedy SET Nazwa=?, NazwaA=?, NazwaB=?, Konto=? WHERE UrzadId=?",
                       values + QVariantList{urzadId_})
            : dm_.Exec(q, "INSERT INTO Urzedy (Nazwa, NazwaA, NazwaB, Konto) VALUES (?, ?, ?, ?)",
                       values);
    if (!posted) {
        ShowError(dm_.LastError()); // the window stays open with what was typed
        return;
    }
    if (!urzadId_)
        urzadId_ = q.lastInsertId().toInt();
    accept();
}
