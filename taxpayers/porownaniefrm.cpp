#include "taxpayers/porownaniefrm.h"

#include "app/commands.h"
#include "app/dm.h"
#include "app/globals.h"
#include "app/messages.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using Way = FilingComparison::Way;

const char *const kColumns[] = {"Wspólnie\nz małżonkiem", "Indywidualnie\npodatnik",
                                "Indywidualnie\nmałżonek", "Indywidualnie\nrazem"};
const char *const kRows[] = {"Podatek należny", "Kwota do zapłaty", "Nadpłata"};

QString Zloty(Money m) {
    return FormatMoney0(m) + QString::fromUtf8(" zł");
}

QString VerdictText(const FilingComparison &c) {
    switch (c.Cheaper()) {
    case Way::Joint:
        return QString::fromUtf8("Wspólne rozliczenie z małżonkiem jest korzystniejsze o ") +
               Zloty(c.Difference()) + ".";
    case Way::Separate:
        return QString::fromUtf8("Rozliczenie indywidualne jest korzystniejsze o ") +
               Zloty(-c.Difference()) + ".";
    default:
        return QString::fromUtf8("Oba sposoby rozliczenia dają ten sam podatek.");
    }
}

} // namespace

TPorownanieFrm::TPorownanieFrm(TDM &dm, int podatId, QWidget *parent)
    : QDialog(parent), dm_(dm), table_(new QTableWidget(3, 4, this)), current_(new QLabel(this)),
      verdict_(new QLabel(this)), zastosuj_(new QPushButton("&Zastosuj", this)) {
    setObjectName("PorownanieFrm");
    QString why;
    loaded_ = CompareFiling(dm_, podatId, &c_, &why) == CompareResult::Done;
    if (!loaded_) {
        ShowWarning(why);
        return;
    }
    const QString who =
        dm_.Scalar("SELECT Nazwisko || ' ' || Imie FROM Podatnik WHERE PodatId=?", {podatId})
            .toString();
    setWindowTitle(QString::fromUtf8("Wspólnie czy indywidualnie - ") + who);
    QFont big = verdict_->font();
    big.setBold(true);
    verdict_->setFont(big);
    verdict_->setObjectName("Werdykt");
    auto *note = new QLabel(
        QString::fromUtf8("Zeznanie %1 obliczone obydwoma sposobami z tych samych dochodów i "
                          "odliczeń. Porównanie niczego nie zapisuje.")
            .arg(c_.symbol),
        this);
    note->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(zastosuj_, QDialogButtonBox::ActionRole);
    QPushButton *close = buttons->addButton("Zam&knij", QDialogButtonBox::RejectRole);
    close->setDefault(true);
    connect(zastosuj_, &QPushButton::clicked, this, &TPorownanieFrm::ZastosujClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(current_);
    layout->addWidget(table_);
    layout->addWidget(verdict_);
    layout->addWidget(buttons);
    Fill();
    ShowCurrent();
}

void TPorownanieFrm::Fill() {
    for (int col = 0; col < 4; ++col)
        table_->setHorizontalHeaderItem(col,
                                        new QTableWidgetItem(QString::fromUtf8(kColumns[col])));
    for (int row = 0; row < 3; ++row)
        table_->setVerticalHeaderItem(row, new QTableWidgetItem(QString::fromUtf8(kRows[row])));
    const FiledReturn separate = {c_.SeparateTax(), c_.taxpayer.toPay + c_.spouse.toPay,
                                  c_.taxpayer.overpaid + c_.spouse.overpaid};
    const FiledReturn *ways[] = {&c_.joint, &c_.taxpayer, &c_.spouse, &separate};
    const Way cheaper = c_.Cheaper();
    for (int col = 0; col < 4; ++col) {
        const Money values[] = {ways[col]->taxDue, ways[col]->toPay, ways[col]->overpaid};
        // the whole way that comes out cheaper: the joint column, or the separate total
        const bool marked =
            (cheaper == Way::Joint && col == 0) || (cheaper == Way::Separate && col == 3);
        for (int row = 0; row < 3; ++row) {
            auto *item = new QTableWidgetItem(Zloty(values[row]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setFlags(Qt::ItemIsEnabled);
            if (marked) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
                item->setBackground(QColor(0xd8, 0xf0, 0xd0));
            }
            table_->setItem(row, col, item);
        }
    }
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->horizontalHeader()->setMinimumSectionSize(130);
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    // the whole table shows: no scrolling for four columns and three rows
    const int frame = 2 * table_->frameWidth();
    table_->setFixedSize(table_->verticalHeader()->sizeHint().width() +
                             table_->horizontalHeader()->length() + frame,
                         table_->horizontalHeader()->sizeHint().height() +
                             table_->verticalHeader()->length() + frame);
    verdict_->setText(VerdictText(c_));
}

void TPorownanieFrm::ShowCurrent() {
    current_->setText(QString::fromUtf8("Obecny sposób rozliczenia: ") +
                      (c_.filesJointly ? QString::fromUtf8("wspólnie z małżonkiem.")
                                       : QString::fromUtf8("indywidualnie.")));
    const Way cheaper = c_.Cheaper();
    const bool other = (cheaper == Way::Joint && !c_.filesJointly) ||
                       (cheaper == Way::Separate && c_.filesJointly);
    zastosuj_->setEnabled(other);
    zastosuj_->setToolTip(other ? QString::fromUtf8("Zmienia sposób rozliczenia podatnika na "
                                                    "korzystniejszy")
                                : QString::fromUtf8("Obecny sposób jest korzystniejszy lub równie "
                                                    "korzystny"));
}

void TPorownanieFrm::ZastosujClick() {
    const bool jointly = c_.Cheaper() == Way::Joint;
    const QString method =
        jointly ? QString::fromUtf8("wspólnie z małżonkiem") : QString::fromUtf8("indywidualnie");
    if (!AskConfirm(QString::fromUtf8("Zmienić sposób rozliczenia podatnika na: %1?").arg(method)))
        return;
    if (!ApplyFilingMethod(dm_, c_.podatId, jointly)) {
        ShowError(dm_.LastError());
        return;
    }
    c_.filesJointly = jointly;
    ShowCurrent();
}

void RegisterPorownanieWindow(TDM &dm) {
    TDM *d = &dm;
    commands::Register("CompareFiling", [d](const CommandContext &c) {
        if (!c.podatId)
            return;
        TPorownanieFrm f(*d, c.podatId, c.parent);
        if (f.Loaded())
            f.exec();
    });
}
