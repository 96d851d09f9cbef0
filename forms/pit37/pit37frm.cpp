#include "forms/pit37/pit37frm.h"

#include "app/messages.h"
#include "forms/common/amtedit.h"
#include "forms/common/calc.h"
#include "forms/common/editorparts.h"
#include "forms/common/krata.h"
#include "forms/pit37/pit37tables.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <functional>

namespace {

// The frame of the form's head notes, which is no position.
constexpr int kBasis = -1;

// The head notes.
TKrata *BasisFrame() {
    auto *frame = new TKrata;
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    int row = 0;
    for (const auto &[head, text] : kPit37Basis) {
        auto *h = new QLabel(QString::fromUtf8(head));
        h->setStyleSheet("font-weight: bold");
        auto *t = new QLabel(QString::fromUtf8(text));
        t->setWordWrap(true);
        grid->addWidget(h, row, 0, Qt::AlignTop);
        grid->addWidget(t, row++, 1);
    }
    grid->setColumnStretch(1, 1);
    return frame;
}

// Positions with itemized amounts behind them.
const std::initializer_list<int> kItemized = {35, 36, 39, 40, 42, 43, 44, 47, 48,  49,  52,
                                              53, 54, 57, 62, 63, 66, 67, 69, 70,  71,  74,
                                              75, 76, 79, 80, 81, 84, 89, 90, 102, 104, 105};

} // namespace

std::vector<PageDef> TPit37Frm::Layout(const FormDef &d) {
    return {
        {"Strona &1",
         {SectionOf(d, "", 2, 1, 2),
          {QString::fromUtf8("PIT-37   ZEZNANIE O WYSOKOŚCI OSIĄGNIĘTEGO DOCHODU (PONIESIONEJ "
                             "STRATY) W ROKU PODATKOWYM"),
           4,
           {{5, 0, 1, Ctl::Auto}, {kBasis, 0, 3, Ctl::Auto}}},
          {QString(), 1, {{6, 0, 1, Ctl::Auto}}},
          SectionOf(d, Pit37Section("A"), 2, 7, 8),
          SectionOf(d, Pit37Section("B.1"), 4, 9, 21),
          SectionOf(d, Pit37Section("B.2"), 4, 22, 34)}},
        {"Strona &2",
         {TableSection(Pit37Section("C.1"), Pit37IncomeTable(35)),
          TableSection(Pit37Section("C.2"), Pit37IncomeTable(62)),
          TableSection(Pit37Section("D"), Pit37DeductionsTable()),
          TableSection(Pit37Section("E"), Pit37TaxTable())}},
        {"Strona &3",
         {TableSection(Pit37Section("F"), Pit37TaxDeductionsTable()),
          TableSection(Pit37Section("G"), Pit37LiabilityTable()),
          SectionOf(d, Pit37Section("H"), 3, 116, 121), SectionOf(d, "", 2, 122, 123),
          SectionOf(d, Pit37Section("K"), 3, 124, 126),
          SectionOf(d, Pit37Section("L"), 1, 127, 129)}},
    };
}

TPit37Frm::TPit37Frm(TDM &dm, int podatId, QWidget *parent)
    : EditorModel(dm), TFormEditor(dm, *model, "TPit37Frm", parent) {
    loaded_ = model->Load(podatId);
    if (!loaded_)
        return;
    Build(Layout(model->Def()));
    KosztyBtn = AddWageCostMenu(*this, 36);
    MalKosztyBtn = AddWageCostMenu(*this, 63);
    MalzonekBtn = AddSpouseMenu(
        *this, 22, [this] { NazwiskoMnuClick(); }, [this] { AdresMnuClick(); });
    const OppButtons opp =
        AddOppButtons(*this, Dm(), {124, 125, 126, 129}, [this] { return model->LimitOPP(); });
    OppBtn = opp.opp;
    WstawPozytekBtn = opp.wstawPozytek;
    PelnomocnikBtn = opp.pelnomocnik;
    AddKropki(kItemized);
    const bool joint = model->IsJoint();
    MalKosztyBtn->setVisible(joint);
    MalzonekBtn->setVisible(joint);
    RefreshAmounts();
}

TKrata *TPit37Frm::CustomFrame(const FrameDef &f) {
    if (f.pos == 5)
        return YearFrame();
    if (f.pos == kBasis)
        return BasisFrame();
    if (f.pos != 6)
        return nullptr;
    B6 = FilingMethodFrame(model->FilingKind(), kPit37FilingMethods, [this] { b6MouseDown(); });
    return B6;
}

bool TPit37Frm::AmountShown(int n) const {
    return !IsPit37Housing(n) || model->HousingEntered();
}

void TPit37Frm::b6MouseDown() {
    FilingMethodWarning();
}

void TPit37Frm::RefreshAmounts() {
    TFormEditor::RefreshAmounts();
    ShowLimits();
}

// The limited amounts show at most what the form allows; the model gets the
// amount as typed and applies the same limits itself.
void TPit37Frm::ShowLimits() {
    const TPit37 &m = *model;
    const auto limit = [this](int n, Money high) {
        if (TAmtEditCalc *e = Amount(n))
            e->SetHighLimit(high);
    };
    limit(89, m.GetPole(60));
    limit(90, m.GetPole(87));
    limit(95, Floored(m.GetPole(91) + m.GetPole(92) - m.GetPole(93) - m.GetPole(94)));
    if (m.IsJoint()) {
        limit(104, Floored(m.GetPole(103) - m.GetPole(105)));
        limit(105, Floored(m.GetPole(103) - m.GetPole(104)));
    } else {
        limit(104, m.GetPole(103));
        limit(105, Money());
    }
}

void TPit37Frm::NazwiskoMnuClick() {
    CopySpouseSurname(*this, *model);
}

void TPit37Frm::AdresMnuClick() {
    CopySpouseAddress(*this, *model);
}
