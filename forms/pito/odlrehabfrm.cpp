#include "forms/pito/odlrehabfrm.h"

#include "app/dialogs.h"
#include "app/dm.h"
#include "app/fieldentry.h"
#include "app/globals.h"
#include "app/messages.h"
#include "forms/common/amtedit.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const char *const kMonths[12] = {"Styczeń",  "Luty",        "Marzec",   "Kwiecień",
                                 "Maj",      "Czerwiec",    "Lipiec",   "Sierpień",
                                 "Wrzesień", "Październik", "Listopad", "Grudzień"};

const char *const kLimited[3] = {
    "Opłacenie przewodnika osoby niewidomej zaliczonej do I lub II grupy inwalidztwa "
    "lub osoby z niepełnosprawnością narządu ruchu zaliczonej do I grupy",
    "Utrzymanie psa asystującego",
    "Używanie samochodu osobowego osoby niepełnosprawnej na potrzeby koniecznych przejazdów "
    "na zabiegi leczniczo-rehabilitacyjne"};

QGridLayout *AmountGrid(QWidget *parent, bool withKind) {
    auto *grid = new QGridLayout(parent);
    int col = 1;
    if (withKind)
        grid->addWidget(new QLabel("Rodzaj wydatku"), 0, col++);
    grid->addWidget(new QLabel("Wydatki"), 0, col++);
    grid->addWidget(new QLabel("Kwota do odliczenia"), 0, col);
    grid->setColumnStretch(0, withKind ? 0 : 1);
    grid->setColumnStretch(1, withKind ? 1 : 0);
    return grid;
}

} // namespace

TOdlRehabFrm::TOdlRehabFrm(TDM &dm, int podatId, const QString &rodz, QWidget *parent)
    : QDialog(parent), dm_(dm) {
    setObjectName("TOdlRehabFrm");
    setWindowTitle(TOdlRehab::Caption());
    loaded_ = data_.Load(dm, podatId, rodz);
    auto *layout = new QVBoxLayout(this);
    const SaveCancelButtons buttons = MakeSaveCancel(this);
    PostBtn = buttons.save;
    connect(PostBtn, &QPushButton::clicked, this, &TOdlRehabFrm::PostBtnClick);
    layout->addLayout(buttons.layout);
    KeepEnterInFields(this);
    Pages = new QTabWidget;
    Pages->addTab(MedicinePage(), "&Leki");
    Pages->addTab(OtherPage(), "&Inne odliczenia");
    layout->addWidget(Pages, 1);
    auto *total = new QGroupBox(
        QString::fromUtf8(" Kwota wydatków na cele rehabilitacyjne do odliczenia od dochodu "));
    TotalLabel = new QLabel;
    TotalLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    (new QVBoxLayout(total))->addWidget(TotalLabel);
    layout->addWidget(total);
    for (int k = 1; k <= 3; ++k)
        KindEdit(k)->setText(data_.Kind(k));
    for (int i = 1; i <= TOdlRehab::kCount; ++i)
        Expense(i)->SetValue(data_.Expense(i));
    Refresh();
}

QWidget *TOdlRehabFrm::MedicinePage() {
    auto *page = new QWidget;
    QGridLayout *grid = AmountGrid(page, false);
    for (int i = 1; i <= 12; ++i)
        AddRow(grid, i, QString::fromUtf8(kMonths[i - 1]), false);
    grid->setRowStretch(13, 1);
    return page;
}

QWidget *TOdlRehabFrm::OtherPage() {
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *limited = new QGroupBox("Odliczenia limitowane");
    QGridLayout *grid = AmountGrid(limited, false);
    for (int i = 13; i <= 15; ++i)
        AddRow(grid, i, QString::fromUtf8(kLimited[i - 13]), false);
    auto *unlimited = new QGroupBox("Odliczenia nielimitowane");
    grid = AmountGrid(unlimited, true);
    for (int i = 16; i <= 18; ++i)
        AddRow(grid, i, QString("%1.").arg(i - 15), true);
    layout->addWidget(limited);
    layout->addWidget(unlimited);
    layout->addStretch(1);
    return page;
}

void TOdlRehabFrm::AddRow(QGridLayout *grid, int i, const QString &caption, bool withKind) {
    const int row = grid->rowCount();
    auto *label = new QLabel(caption);
    label->setWordWrap(true);
    grid->addWidget(label, row, 0);
    int col = 1;
    if (withKind) {
        const int k = i - 15;
        kinds_[k - 1] = new QLineEdit;
        kinds_[k - 1]->setMaxLength(50);
        connect(kinds_[k - 1], &QLineEdit::editingFinished, this, [this, k] { KindExit(k); });
        grid->addWidget(kinds_[k - 1], row, col++);
    }
    auto *e = new TAmtEditCalc;
    e->SetDisplayFormat("#,##0.00");
    e->setObjectName(FieldControlName(i));
    connect(e, &TAmtEditCalc::Exited, this, [this, i] { AmountExit(i); });
    grid->addWidget(e, row, col++);
    auto *deductible = new QLabel;
    deductible->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    deductible->setMinimumWidth(110);
    grid->addWidget(deductible, row, col);
    expenses_[i - 1] = e;
    deductibles_[i - 1] = deductible;
}

void TOdlRehabFrm::Refresh() {
    for (int i = 1; i <= TOdlRehab::kCount; ++i) {
        QLabel *l = DeductibleLabel(i);
        l->setText(FormatMoney2(data_.Deductible(i)));
        l->setVisible(data_.ShowsDeductible(i));
    }
    TotalLabel->setText(data_.TotalText());
}

void TOdlRehabFrm::AmountExit(int i) {
    data_.SetExpense(i, Expense(i)->ValueReal());
    Refresh();
}

void TOdlRehabFrm::KindExit(int k) {
    data_.SetKind(k, KindEdit(k)->text());
}

void TOdlRehabFrm::PostBtnClick() {
    if (auto *e = qobject_cast<TAmtEditCalc *>(QApplication::focusWidget()); e && !e->CommitEdit())
        return;
    for (int k = 1; k <= 3; ++k)
        KindExit(k);
    if (data_.Save(dm_))
        accept();
    else
        ShowError(dm_.LastError()); // the window stays open with what was typed
}
