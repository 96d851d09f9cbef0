#include "forms/pitz/pitzfrm.h"

#include "app/messages.h"
#include "forms/common/editorparts.h"
#include "forms/common/krata.h"
#include "forms/pitb/pitbsums.h"

#include <QEvent>
#include <QSpinBox>
#include <QToolButton>

namespace {

constexpr int kRok = 28;

QStringList Columns(bool exempt) {
    QStringList c = {QString::fromUtf8("Przychody"),
                     QString::fromUtf8("Koszty uzyskania przychodów"), QString::fromUtf8("Dochód"),
                     QString::fromUtf8("Strata")};
    if (exempt)
        c << QString::fromUtf8("Dochód objęty zwolnieniem");
    return c;
}

// Part B as the form has it: the whole activity, the part not exempt and the
// exempt part, each with its income or loss, and their totals with the
// exempt income apart.
TableDef PartB() {
    TableDef t{QString(), Columns(true), {}};
    t.nameStretch = 3;
    t.rows = {
        {QString::fromUtf8("B.1. Łączny przychód, koszty, dochód lub strata z działalności "
                           "gospodarczej, w tym objętej zwolnieniem"),
         {{7}, {8}, {9}, {10}, {0}}},
        {QString::fromUtf8("B.2. Przychód, koszty, dochód lub strata z działalności gospodarczej "
                           "nieobjętej zwolnieniem"),
         {{11}, {12}, {13}, {14}, {0}}},
        {QString::fromUtf8("B.3. Przychód, koszty, dochód lub strata z działalności gospodarczej "
                           "objętej zwolnieniem"),
         {{15}, {16}, {17}, {18}, {0}}},
        {QString::fromUtf8("B.4. Łączny przychód, koszty, dochód lub strata z wyodrębnieniem "
                           "dochodu objętego zwolnieniem"),
         {{19}, {20}, {21}, {22}, {23}},
         {},
         true},
    };
    return t;
}

TableDef PartC(const char *name, int first) {
    TableDef t{QString(), Columns(false), {}};
    t.nameStretch = 3;
    t.rows = {{QString::fromUtf8(name), {{first}, {first + 1}, {first + 2}, {first + 3}}}};
    return t;
}

} // namespace

std::vector<PageDef> TPitZFrm::Layout(const FormDef &d) {
    return {
        {"Strona &1",
         {SectionOf(d, "", 2, 1, 1), SectionOf(d, "A. DANE IDENTYFIKACYJNE", 4, 3, 6),
          TableSection("B. DANE DOTYCZĄCE POZAROLNICZEJ DZIAŁALNOŚCI GOSPODARCZEJ\n"
                       "Części B nie wypełniają podatnicy, którzy są opodatkowani na zasadach "
                       "określonych w art.30c ustawy.",
                       PartB())}},
        {"Strona &2",
         {TableSection("C. DOCHÓD (STRATA) Z DZIAŁALNOŚCI GOSPODARCZEJ PO DOLICZENIU DOCHODU "
                       "ZWOLNIONEGO NA PODSTAWIE ART.44 UST.7A USTAWY",
                       PartC("C.1. Przychód, koszty, dochód lub strata z działalności "
                             "gospodarczej w roku podatkowym",
                             24)),
          SectionOf(d, "C.2. DOCHÓD PODLEGAJĄCY DOLICZENIU ZGODNIE Z ART.44 UST.7F USTAWY", 5, 28,
                    32),
          TableSection("", PartC("C.3. Łączny przychód, koszty, dochód lub strata z działalności "
                                 "gospodarczej po doliczeniu",
                                 33))}},
    };
}

TPitZFrm::TPitZFrm(TDM &dm, int podatId, int roleIndex, QWidget *parent)
    : EditorModel(dm), TFormEditor(dm, *model, "TPitZFrm", parent) {
    loaded_ = model->Load(podatId, roleIndex);
    if (!loaded_)
        return;
    Build(Layout(model->Def()));
    WstawBBtn = PitBButton(7);
    WstawCBtn = PitBButton(24);
    if (!model->PartBApplies())
        ClosePartB();
}

QToolButton *TPitZFrm::PitBButton(int revenue) {
    const QString text = QString::fromUtf8("Wstaw przychody i koszty z załącznika PIT/B");
    return AddMenuButton(*this, revenue, text,
                         {{text, [this, revenue] { WstawPitBClick(revenue); }}});
}

void TPitZFrm::WstawPitBClick(int revenue) {
    const PitBShares sums = SumPitBShares(Dm(), model->PodatId(), model->RoleIndex());
    ApplyAmount(revenue, sums.revenue);
    ApplyAmount(revenue + 1, sums.costs);
}

// The controls of part B take nothing; a click anywhere in it tells why.
void TPitZFrm::ClosePartB() {
    for (int n = 7; n <= 23; ++n) {
        if (QWidget *c = Control(n))
            c->setEnabled(false);
        if (TKrata *frame = Frame(n))
            frame->installEventFilter(this);
    }
    WstawBBtn->setEnabled(false);
}

void TPitZFrm::PartBClick() {
    ShowWarning(QString::fromUtf8("Części B nie wypełniają podatnicy, którzy są opodatkowani\r"
                                  "na zasadach określonych w art.30c ustawy."));
}

bool TPitZFrm::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonPress && !model->PartBApplies()) {
        for (int n = 7; n <= 23; ++n)
            if (watched == Frame(n)) {
                PartBClick();
                return true;
            }
    }
    return TFormEditor::eventFilter(watched, event);
}

bool TPitZFrm::IsInput(int n) const {
    return TFormEditor::IsInput(n) && (model->PartBApplies() || !IsPitZPartB(n));
}

QWidget *TPitZFrm::CustomControl(const Position &p) {
    if (p.number != kRok)
        return nullptr;
    Rok = NumberSpin(kRok, true, [this] { RokExit(); });
    return Rok;
}

void TPitZFrm::RokExit() {
    model->SetRok(Rok->value());
    Rok->setValue(model->Rok()); // a year the setter refused goes back
}

void TPitZFrm::RefreshAmounts() {
    TFormEditor::RefreshAmounts();
    if (Rok && !Rok->hasFocus())
        Rok->setValue(model->Rok());
}

void TPitZFrm::RefreshIdentity() {
    TFormEditor::RefreshIdentity();
    setWindowTitle(model->Caption());
}

// The spin box reports its exit itself; "&Zapisz" takes what it shows.
bool TPitZFrm::Validate() {
    if (Rok && Rok->value() != model->Rok())
        RokExit();
    return TFormEditor::Validate();
}
