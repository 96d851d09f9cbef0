#include "app/domyslnefrm.h"

#include "app/dialogs.h"
#include "app/dm.h"
#include "app/globals.h"
#include "app/messages.h"
#include "taxpayers/urzad.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {
const char *kNone = "<Brak>";

QLineEdit *Box(int maxLength) {
    auto *box = new QLineEdit;
    box->setMaxLength(maxLength);
    return box;
}
} // namespace

TDomyslneFrm::TDomyslneFrm(TDM &dm, QWidget *parent)
    : QDialog(parent), EdWojew(new QComboBox), EdUrzad(new QComboBox), EdPowiat(Box(30)),
      EdGmina(Box(30)), EdMiasto(Box(40)), EdKodPoczt(Box(10)), EdPoczta(Box(30)), dm_(dm) {
    setWindowTitle(QString::fromUtf8("Parametry domyślne"));
    for (const QString &name : VoivodeshipNames)
        EdWojew->addItem(name);
    EdWojew->addItem(kNone);
    auto *address = new QGroupBox("Adres zamieszkania");
    auto *form = new QFormLayout(address);
    form->addRow(QString::fromUtf8("&Województwo"), EdWojew);
    form->addRow("&Powiat", EdPowiat);
    form->addRow("&Gmina", EdGmina);
    form->addRow(QString::fromUtf8("&Miejscowość"), EdMiasto);
    form->addRow("K&od pocztowy", EdKodPoczt);
    form->addRow("Po&czta", EdPoczta);
    auto *office = new QGroupBox(QString::fromUtf8("Urząd skarbowy"));
    auto *officeLayout = new QVBoxLayout(office);
    officeLayout->addWidget(EdUrzad);
    EdUrzad->setMinimumWidth(360);
    const SaveCancelButtons buttons = MakeSaveCancel(this);
    connect(buttons.save, &QPushButton::clicked, this, &TDomyslneFrm::PostBtnClick);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(address);
    layout->addWidget(office);
    layout->addLayout(buttons.layout);
    Fill();
}

void TDomyslneFrm::Fill() {
    QSqlQuery q(dm_.Db());
    const bool any = dm_.Exec(q, "SELECT Wojew, Powiat, Gmina, Miasto, KodPoczt, Poczta, UrzadId "
                                 "FROM Domysl") &&
                     q.next();
    const int wojew = any ? EdWojew->findText(q.value(0).toString(), Qt::MatchExactly) : -1;
    EdWojew->setCurrentIndex(wojew < 0 ? EdWojew->count() - 1 : wojew);
    QLineEdit *boxes[] = {EdPowiat, EdGmina, EdMiasto, EdKodPoczt, EdPoczta};
    for (int i = 0; i < 5; ++i)
        boxes[i]->setText(any ? q.value(i + 1).toString() : QString());
    EdUrzad->clear();
    EdUrzad->addItem(kNone, 0);
    for (const TUrzad &u : OfficesByName(dm_))
        EdUrzad->addItem(u.Nazwa, u.UrzadId);
    const int office = any ? q.value(6).toInt() : 0;
    // an office no longer in the register leaves nothing selected
    EdUrzad->setCurrentIndex(office <= 0 ? 0 : EdUrzad->findData(office));
}

void TDomyslneFrm::PostBtnClick() {
    const QString wojew = EdWojew->currentText() == kNone ? QString() : EdWojew->currentText();
    const int office = EdUrzad->currentIndex() <= 0 ? 0 : EdUrzad->currentData().toInt();
    const QVariantList values = {wojew,
                                 EdPowiat->text(),
                                 EdGmina->text(),
                                 EdMiasto->text(),
                                 EdKodPoczt->text(),
                                 EdPoczta->text(),
                                 office};
    const bool hasRow = dm_.Scalar("SELECT COUNT(*) FROM Domysl").toInt() > 0;
    const bool posted =
        hasRow ? dm_.Exec("UPDATE Domysl SET Wojew=?, Powiat=?, Gmina=?, Miasto=?, KodPoczt=?, "
                          "Poczta=?, UrzadId=?",
                          values)
               : dm_.Exec("INSERT INTO Domysl (Wojew, Powiat, Gmina, Miasto, KodPoczt, Poczta, "
                          "UrzadId) VALUES (?, ?, ?, ?, ?, ?, ?)",
                          values);
    if (!posted) {
        ShowError(dm_.LastError());
        return;
    }
    accept();
}
