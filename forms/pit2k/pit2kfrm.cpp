#include "forms/pit2k/pit2kfrm.h"

#include "app/datebox.h"
#include "app/dialogs.h"
#include "app/fieldentry.h"
#include "app/globals.h"
#include "app/messages.h"
#include "forms/common/amtedit.h"
#include "forms/common/editorparts.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const char *const kLimitHint = "Limit odliczeń wynosi 19 % wydatków";

// The wording of each kind of investment, line by line.
const QStringList &KindLines(int kind) {
    static const QStringList lines[4] = {
        {"1. budowa budynku mieszkalnego"},
        {QString::fromUtf8("2. Wniesienie wkładu budowlanego lub mieszkaniowego do spółdzielni "
                           "mieszkaniowej")},
        {QString::fromUtf8("3. zakup nowo wybudowanego budynku mieszkalnego lub lokalu "
                           "mieszkalnego w takim budynku od gminy albo osoby, która wybudowała"),
         QString::fromUtf8("ten budynek w wykonywaniu działalności gospodarczej")},
        {QString::fromUtf8("4. nadbudowa lub rozbudowa budynku na cele mieszkalne, lub "
                           "przebudowa (przystosowanie) budynku niemieszkalnego, jego części lub"),
         QString::fromUtf8("pomieszczeń niemieszkalnych na cele mieszkalne, w wyniku której "
                           "powstaje samodzielny"),
         QString::fromUtf8("lokal mieszkalny lub budynek mieszkalny")},
    };
    return lines[kind - 1];
}

TAmtEditCalc *AmountEdit(int n) {
    auto *e = new TAmtEditCalc;
    e->SetDisplayFormat("#,##0.00");
    e->SetLowLimit(Money()); // a negative amount shows and counts as 0
    e->setObjectName(FieldControlName(n));
    e->setToolTip(QString::fromUtf8(kLimitHint));
    e->setFixedWidth(140);
    return e;
}

QFormLayout *FieldForm(QWidget *box) {
    auto *form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return form;
}

QSpinBox *YearSpin(int n) {
    return NumberSpin(n, true, [] {});
}

int SpinYear(QSpinBox *spin) {
    spin->interpretText(); // the text being typed counts
    return spin->value();
}

} // namespace

TPit2KFrm::TPit2KFrm(TDM &dm, int podatId, QWidget *parent) : QDialog(parent), model_(&dm) {
    setObjectName("TPit2KFrm");
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(CreditGroup());
    layout->addWidget(KindGroup());
    layout->addWidget(ExpenseGroup());
    const SaveCancelButtons buttons = MakeSaveCancel(this);
    PostBtn = buttons.save;
    CancelBtn = buttons.cancel;
    connect(PostBtn, &QPushButton::clicked, this, &TPit2KFrm::PostBtnClick);
    layout->addLayout(buttons.layout);
    KeepEnterInFields(this);
    loaded_ = model_.Load(podatId);
    if (!loaded_) {
        ShowWarning(MissingTaxpayerMessage(podatId));
        return;
    }
    Fill();
}

QWidget *TPit2KFrm::CreditGroup() {
    auto *box = new QGroupBox;
    auto *form = FieldForm(box);
    RokKred = YearSpin(TPit2K::kRokKred);
    KwKred = AmountEdit(TPit2K::kKwKred);
    RokBud = YearSpin(TPit2K::kRokBud);
    RokZak = YearSpin(TPit2K::kRokZak);
    form->addRow(QString::fromUtf8("Rok, w którym uzyskano kredyt"), RokKred);
    form->addRow("Kwota uzyskanego kredytu", KwKred);
    form->addRow(QString::fromUtf8("Rok rozpoczęcia budowy"), RokBud);
    form->addRow(QString::fromUtf8("Rok zakończenia budowy"), RokZak);
    return box;
}

QWidget *TPit2KFrm::KindGroup() {
    auto *box = new QGroupBox("Rodzaj inwestycji");
    auto *grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    for (int kind = 1; kind <= 4; ++kind)
        AddKind(grid, kind, KindLines(kind));
    return box;
}

// The box with the first line; the lines that continue it under its text.
void TPit2KFrm::AddKind(QGridLayout *grid, int kind, const QStringList &lines) {
    auto *b = new QCheckBox(lines.front());
    b->setObjectName(QString("Rodzaj%1").arg(kind));
    connect(b, &QCheckBox::clicked, this, [this, kind] { RodzajClick(kind); });
    grid->addWidget(b, grid->rowCount(), 0);
    const int indent = style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                       style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        auto *label = new QLabel(lines[i]);
        label->setIndent(indent);
        grid->addWidget(label, grid->rowCount(), 0);
    }
    Rodzaj[kind - 1] = b;
}

QWidget *TPit2KFrm::ExpenseGroup() {
    auto *box = new QGroupBox;
    auto *form = FieldForm(box);
    KwWydat = AmountEdit(TPit2K::kKwWydat);
    KwFakt = AmountEdit(TPit2K::kKwFakt);
    DataDekl = new TDateBox;
    DataDekl->setObjectName(FieldControlName(TPit2K::kDataDekl));
    form->addRow(QString::fromUtf8("Kwota poniesionych wydatków"), KwWydat);
    form->addRow(QString::fromUtf8("Kwota wydatków udokumentowana fakturami VAT"), KwFakt);
    form->addRow(QString::fromUtf8("Data wypełnienia"), DataDekl);
    return box;
}

void TPit2KFrm::Fill() {
    const TOsoba &o = model_.Osoba(kRolePodatnik);
    setWindowTitle("PIT-2K - " + o.Imie + " " + o.Nazwisko);
    RokKred->setValue(model_.Year(TPit2K::kRokKred));
    RokBud->setValue(model_.Year(TPit2K::kRokBud));
    RokZak->setValue(model_.Year(TPit2K::kRokZak));
    for (const auto &[n, e] :
         {std::pair{TPit2K::kKwKred, KwKred}, std::pair{TPit2K::kKwWydat, KwWydat},
          std::pair{TPit2K::kKwFakt, KwFakt}}) {
        e->SetValue(model_.Amount(n));
        e->SetIsEmpty(model_.IsEmpty(n)); // never stored: blank, not 0
    }
    for (int kind = 1; kind <= 4; ++kind)
        Rodzaj[kind - 1]->setChecked(model_.InvestmentKind(kind));
    // a statement never stored starts with today's date
    DataDekl->SetDate(model_.FormRowRead() ? model_.DataDekl() : QDate::currentDate());
}

void TPit2KFrm::RodzajClick(int kind) {
    if (!Rodzaj[kind - 1]->isChecked())
        return;
    for (int other = 1; other <= 4; ++other)
        if (other != kind)
            Rodzaj[other - 1]->setChecked(false);
}

QString TPit2KFrm::Refusal() const {
    if (SpinYear(RokZak) < SpinYear(RokBud))
        return QString::fromUtf8("Rok zakończenia budowy jest\rwcześniejszy od roku rozpoczęcia.");
    if (KwWydat->Value() < KwFakt->Value())
        return QString::fromUtf8("Kwota wydatków udokumentowana fakturami VAT\rjest większa od "
                                 "kwoty łącznych wydatków.");
    return QString();
}

void TPit2KFrm::CopyToModel() {
    model_.SetYear(TPit2K::kRokKred, SpinYear(RokKred));
    model_.SetYear(TPit2K::kRokBud, SpinYear(RokBud));
    model_.SetYear(TPit2K::kRokZak, SpinYear(RokZak));
    model_.SetAmount(TPit2K::kKwKred, KwKred->Value());
    model_.SetAmount(TPit2K::kKwWydat, KwWydat->Value());
    model_.SetAmount(TPit2K::kKwFakt, KwFakt->Value());
    model_.SetDataDekl(DataDekl->Date());
    for (int kind = 1; kind <= 4; ++kind)
        model_.SetInvestmentKind(kind, Rodzaj[kind - 1]->isChecked());
}

void TPit2KFrm::PostBtnClick() {
    if (auto *e = qobject_cast<TAmtEditCalc *>(QApplication::focusWidget()); e && !e->CommitEdit())
        return;
    if (const QString refusal = Refusal(); !refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    CopyToModel();
    if (model_.Save())
        accept();
    else if (!model_.SaveError().isEmpty())
        ShowError(model_.SaveError()); // the dialog stays open with what was typed
}
