#include "print/przelew/przelewfrm.h"

#include "app/commands.h"
#include "app/dm.h"
#include "app/fields.h"
#include "app/globals.h"
#include "app/messages.h"
#include "forms/common/amtedit.h"
#include "print/common/drukfrm.h"
#include "print/common/printrun.h"
#include "print/common/report.h"
#include "print/przelew/przelewslip.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {

// Text fields take what is typed in upper case.
class UpperCase : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

QLineEdit *Box(QWidget *owner, const char *name, int maxLength) {
    auto *box = new QLineEdit;
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setValidator(new UpperCase(owner));
    return box;
}

QComboBox *List(const char *name, const QStringList &items, bool editable) {
    auto *list = new QComboBox;
    list->setObjectName(name);
    list->setEditable(editable);
    list->addItems(items);
    return list;
}

// A prefill that was cut to its field is marked, with the full text as hint,
// until the user edits the field.
void MarkCut(QLineEdit *box, const QString &full) {
    SetMarker(box, !full.isEmpty(),
              QString::fromUtf8("Tekst skrócony do %1 znaków; pełny tekst:\n%2")
                  .arg(box->maxLength())
                  .arg(full));
}

QString Caption(TDM &dm, int podatId) {
    const QString surname =
        dm.Scalar("SELECT Nazwisko FROM Podatnik WHERE PodatId=?", {podatId}).toString();
    const QString first =
        dm.Scalar("SELECT Imie FROM Podatnik WHERE PodatId=?", {podatId}).toString();
    return QString::fromUtf8("Przelew/Wpłata - ") + surname.trimmed() + " " + first.trimmed();
}

} // namespace

TPrzelewFrm::TPrzelewFrm(TDM &dm, int podatId, QWidget *parent)
    : QDialog(parent), EdNazwaAUS(Box(this, "EdNazwaAUS", kPrzelewLine)),
      EdNazwaBUS(Box(this, "EdNazwaBUS", kPrzelewLine)),
      EdKontoUS(Box(this, "EdKontoUS", kPrzelewOfficeAccount)), EdKwota(new TAmtEditCalc),
      Wplata(new QRadioButton(QString::fromUtf8("Wpłata"))), Przelew(new QRadioButton("Przelew")),
      LblKontoNad(new QLabel), EdKontoNad(Box(this, "EdKontoNad", kPrzelewLine)),
      EdNadawca1(Box(this, "EdNadawca1", kPrzelewLine)),
      EdNadawca2(Box(this, "EdNadawca2", kPrzelewLine)), EdNIP(Box(this, "EdNIP", kPrzelewNip)),
      EdTyp(List("EdTyp",
                 {"N - NIP", "R - REGON", "P - PESEL", QString::fromUtf8("1 - Dowód osobisty"),
                  "2 - Paszport"},
                 false)),
      EdSymbol(List("EdSymbol", {"PIT36", "PIT36L", "PIT37", "PIT38"}, true)),
      EdOkres(Box(this, "EdOkres", kPrzelewOkres)),
      EdIdentyf(Box(this, "EdIdentyf", kPrzelewIdentyf)), Drukuj(new QPushButton("&Drukuj")),
      Podglad(new QPushButton(QString::fromUtf8("&Podgląd"))), Anuluj(new QPushButton("&Anuluj")),
      dm_(dm) {
    setObjectName("PrzelewFrm");
    const std::optional<TPrzelewDane> defaults = PrzelewDefaults(dm, podatId);
    if (!defaults) {
        ShowWarning(MissingTaxpayerMessage(podatId));
        return;
    }
    loaded_ = true;
    setWindowTitle(Caption(dm, podatId));
    auto *info = new QGroupBox("Informacja");
    auto *infoText = new QLabel(QString::fromUtf8(
        "Wydruk przelewu odbywa się na formularzu PODATKI (formatu A4) Typ: F-120"));
    infoText->setWordWrap(true);
    (new QVBoxLayout(info))->addWidget(infoText);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {Drukuj, Podglad, Anuluj})
        buttons->addWidget(b);
    Drukuj->setDefault(true);
    connect(Drukuj, &QPushButton::clicked, this, &TPrzelewFrm::DrukujClick);
    connect(Podglad, &QPushButton::clicked, this, &TPrzelewFrm::PodgladClick);
    connect(Anuluj, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(BuildFields());
    layout->addWidget(info);
    layout->addLayout(buttons);
    Fill(*defaults);
    if (!defaults->amountWithheld.isEmpty())
        ShowWarning(defaults->amountWithheld);
}

QWidget *TPrzelewFrm::BuildFields() {
    EdKwota->setObjectName("EdKwota");
    EdKwota->SetLowLimit(Money());
    EdKwota->SetHighLimit(kPrzelewMaxAmount);
    EdKwota->SetCheckOptions(EdKwota->GetCheckOptions() | TAmtEditCalc::coCropBeyondLimit);
    EdSymbol->lineEdit()->setMaxLength(kPrzelewSymbol);
    EdSymbol->setValidator(new UpperCase(this));
    auto *operacja = new QGroupBox("Rodzaj operacji");
    operacja->setObjectName("EdOperacja");
    auto *radios = new QHBoxLayout(operacja);
    radios->addWidget(Wplata);
    radios->addWidget(Przelew);
    connect(Wplata, &QRadioButton::toggled, this, &TPrzelewFrm::OperacjaChange);
    connect(EdKwota, &TAmtEditCalc::Left, this, &TPrzelewFrm::EdKwotaExit);
    LblKontoNad->setBuddy(EdKontoNad);
    auto *fields = new QWidget;
    auto *form = new QFormLayout(fields);
    // wide enough to show a whole line of the slip's boxes
    const int wide = fontMetrics().horizontalAdvance(QString(kPrzelewLine + 3, QChar('W')));
    for (QWidget *w : {static_cast<QWidget *>(EdNazwaAUS), static_cast<QWidget *>(EdNazwaBUS),
                       static_cast<QWidget *>(EdKontoUS), static_cast<QWidget *>(EdKontoNad),
                       static_cast<QWidget *>(EdNadawca1), static_cast<QWidget *>(EdNadawca2)})
        w->setMinimumWidth(wide);
    auto row = [form](const char *label, QWidget *field) {
        auto *l = new QLabel(QString::fromUtf8(label));
        l->setBuddy(field);
        form->addRow(l, field);
    };
    row("&Nazwa i adres organu podatkowego", EdNazwaAUS);
    row("Na&zwa i adres organu podatkowego cd.", EdNazwaBUS);
    row("N&r rachunku bankowego organu podatkowego", EdKontoUS);
    row("&Kwota wpłaty/przelewu", EdKwota);
    form->addRow(operacja);
    form->addRow(LblKontoNad, EdKontoNad);
    row("Nazwa i adres zobowiązanego", EdNadawca1);
    row("Nazwa i adres zobowiązanego cd.", EdNadawca2);
    row("NIP zobowiązanego", EdNIP);
    row("Typ &identyfikatora", EdTyp);
    row("&Okres", EdOkres);
    row("&Symbol formularza lub płatności", EdSymbol);
    row("Identyfikacja zobowiązania", EdIdentyf);
    for (QLineEdit *box : {EdNazwaAUS, EdNazwaBUS, EdNadawca1, EdNadawca2, EdKontoNad})
        connect(box, &QLineEdit::textEdited, box, [box] { SetMarker(box, false, {}); });
    return fields;
}

void TPrzelewFrm::Fill(const TPrzelewDane &d) {
    kontoPodatnika_ = d.kontoPodatnika;
    EdNazwaAUS->setText(d.nazwaA);
    EdNazwaBUS->setText(d.nazwaB);
    EdKontoUS->setText(d.kontoUS);
    EdKwota->SetValue(d.kwota);
    EdNadawca1->setText(d.nadawca1);
    EdNadawca2->setText(d.nadawca2);
    EdNIP->setText(d.nip);
    EdOkres->setText(d.okres);
    EdSymbol->setCurrentText(d.symbol);
    EdIdentyf->setText(d.identyf);
    MarkCut(EdNazwaAUS, d.fullNazwaA);
    MarkCut(EdNazwaBUS, d.fullNazwaB);
    MarkCut(EdNadawca1, d.fullNadawca1);
    MarkCut(EdNadawca2, d.fullNadawca2);
    Wplata->setChecked(true); // fills the amount in words
}

TPrzelewDane TPrzelewFrm::Dane() const {
    TPrzelewDane d;
    d.nazwaA = EdNazwaAUS->text();
    d.nazwaB = EdNazwaBUS->text();
    d.kontoUS = EdKontoUS->text();
    d.kwota = PrzelewAmount(EdKwota->Value());
    d.wplata = Wplata->isChecked();
    d.kontoNad = EdKontoNad->text();
    d.nadawca1 = EdNadawca1->text();
    d.nadawca2 = EdNadawca2->text();
    d.nip = EdNIP->text();
    d.typ = EdTyp->currentText();
    d.okres = EdOkres->text();
    d.symbol = EdSymbol->currentText();
    d.identyf = EdIdentyf->text();
    return d;
}

void TPrzelewFrm::EdKwotaExit() {
    // digits and words state the same amount: the grosze are rounded here
    const Money amount = PrzelewAmount(EdKwota->Value());
    if (amount != EdKwota->ValueReal())
        EdKwota->SetValue(amount);
    if (Wplata->isChecked())
        OperacjaChange();
}

void TPrzelewFrm::OperacjaChange() {
    if (!Wplata->isChecked()) {
        LblKontoNad->setText(QString::fromUtf8("Numer rachunku banko&wego zobowiązanego"));
        EdKontoNad->setText(kontoPodatnika_);
        SetMarker(EdKontoNad, false, {});
        return;
    }
    LblKontoNad->setText(QString::fromUtf8("K&wota słownie"));
    const QString words = AmountInDigitWords(PrzelewAmount(EdKwota->Value()));
    EdKontoNad->setText(words.left(kPrzelewLine));
    SetMarker(EdKontoNad, words.size() > kPrzelewLine,
              QString::fromUtf8("Kwota słownie nie mieści się w %1 kratkach formularza:\n%2")
                  .arg(kPrzelewLine)
                  .arg(words));
}

QWidget *TPrzelewFrm::FieldOf(PrzelewField field) const {
    switch (field) {
    case PrzelewField::NazwaAUS:
        return EdNazwaAUS;
    case PrzelewField::NazwaBUS:
        return EdNazwaBUS;
    case PrzelewField::KontoUS:
        return EdKontoUS;
    case PrzelewField::Kwota:
        return EdKwota;
    case PrzelewField::KontoNad:
        return EdKontoNad;
    case PrzelewField::Nadawca1:
        return EdNadawca1;
    case PrzelewField::Nadawca2:
        return EdNadawca2;
    case PrzelewField::Nip:
        return EdNIP;
    case PrzelewField::Typ:
        return EdTyp;
    case PrzelewField::Okres:
        return EdOkres;
    case PrzelewField::Symbol:
        return EdSymbol;
    case PrzelewField::Identyf:
        return EdIdentyf;
    }
    return nullptr;
}

bool TPrzelewFrm::Checked() {
    // the field being typed in counts as left: Enter or an accelerator
    // prints its new amount with its own words
    if (!EdKwota->CommitEdit())
        return false;
    const std::optional<PrzelewFault> fault = PrzelewCheck(Dane());
    if (!fault)
        return true;
    ShowWarning(fault->message);
    FieldOf(fault->field)->setFocus(Qt::OtherFocusReason);
    return false;
}

void TPrzelewFrm::DrukujClick() {
    if (!Checked())
        return;
    TDrukFrm &druk = SharedOverprintDialog(dm_, this);
    if (!druk.Run(kPrzelew) || !OverprintPrinterReady(druk.Printer(), FormTitles[kPrzelew]))
        return;
    QString why;
    if (!PrintPrzelew(dm_, BuildPrzelew(Dane()), druk.Copies(), druk.Printer(), &why)) {
        const QString failed =
            QString::fromUtf8("Nie udało się wydrukować formularza ") + FormTitles[kPrzelew];
        ShowError(why.isEmpty() ? failed : failed + ":\n" + why);
        return;
    }
    accept();
}

void TPrzelewFrm::PodgladClick() {
    if (!Checked())
        return;
    const TPrzelew record = BuildPrzelew(Dane());
    QPrinter printer(QPrinter::HighResolution);
    report::SetUpPrinter(printer, FormTitles[kPrzelew], false);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(FormTitles[kPrzelew]);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter *p) { RenderPrzelewPage(dm_, record, *p); });
    preview.resize(900, 1000);
    preview.exec();
}

void RegisterPrzelewWindow(TDM &dm) {
    TDM *d = &dm;
    commands::Register("Transfer", [d](const CommandContext &c) {
        if (!c.podatId)
            return;
        TPrzelewFrm f(*d, c.podatId, c.parent);
        if (f.Loaded())
            f.exec();
    });
}
