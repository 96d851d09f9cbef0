#include "forms/pit38/pit38frm.h"

#include "forms/common/amtedit.h"
#include "forms/common/editorparts.h"
#include "forms/common/krata.h"
#include "forms/common/months.h"
#include "forms/kwoty/kwotydialogs.h"

#include <QEvent>
#include <QLabel>
#include <QToolButton>

namespace {

constexpr int kRok = 4;
// The rate of art.30b: what Enter puts into an empty rate.
const Money kRate = Money::Zloty(19);

// Part C: the revenue and costs of the sources with the totals of row 3;
// row 2 shows what this form and PIT/ZG give together.
TableDef IncomeTable() {
    TableDef t{QString::fromUtf8("Źródła przychodów"),
               {QString::fromUtf8("Przychód"), QString::fromUtf8("Koszty uzyskania przychodów"),
                QString::fromUtf8("Dochód"), QString::fromUtf8("Strata")},
               {},
               true};
    t.nameStretch = 3;
    t.rows.push_back({QString::fromUtf8("1. Przychody wykazane w części E informacji PIT-8C"),
                      {{20}, {21}, {0}, {0}}});
    t.rows.push_back({QString::fromUtf8("2. Inne przychody"),
                      {{22, 0, 1, Ctl::Label}, {23, 0, 1, Ctl::Label}, {0}, {0}}});
    RowDef total{QString::fromUtf8("3. Razem (suma kwot z wierszy 1 i 2)"),
                 {{24}, {25}, {26}, {27}}};
    total.total = true;
    t.rows.push_back(total);
    return t;
}

// Lines of the form, each named by its position's caption; 32 is a label.
TableDef Lines(const FormDef &d, std::initializer_list<std::initializer_list<int>> lines) {
    TableDef t = LinesTable(d, lines);
    t.nameStretch = 4;
    for (RowDef &row : t.rows)
        for (FrameDef &f : row.cells)
            if (TPit38::HasForeignPart(f.pos))
                f.ctl = Ctl::Label;
    return t;
}

// Half a year of part F: the months as the columns' headings.
TableDef HalfYear(int first, int month) {
    TableDef t{QString(), {}, {}};
    RowDef row{QString::fromUtf8("Kwota"), {}};
    for (int m = 0; m < 6; ++m) {
        t.headings << QString::fromUtf8(kMonthNames[month + m]);
        row.cells.push_back({first + m});
    }
    t.rows.push_back(row);
    t.nameStretch = 1;
    return t;
}

} // namespace

std::vector<PageDef> TPit38Frm::Layout(const FormDef &d) {
    const auto t = Pit38Section;
    return {
        {"Strona &1",
         {{"", 2, {{1, 0, 1}, {kRok, 0, 1}}},
          {QString::fromUtf8("PIT-38   ZEZNANIE O WYSOKOŚCI OSIĄGNIĘTEGO DOCHODU (PONIESIONEJ "
                             "STRATY) W ROKU PODATKOWYM"),
           2,
           {}},
          SectionOf(d, t("A"), 2, 5, 6),
          SectionOf(d, t("B"), 4, 7, 19),
          TableSection(t("C"), IncomeTable()),
          TableSection(t("D"), Lines(d, {{28}, {29}, {30}, {31}, {32}, {33}}))}},
        {"Strona &2",
         {{QString::fromUtf8(t("D")) + QString::fromUtf8(" (ciąg dalszy)"),
           0,
           {},
           Lines(d, {{34}, {35}})},
          TableSection(t("E"), Lines(d, {{36}, {37}, {38}, {39}, {40}, {41}, {42}, {43}, {44}})),
          TableSection(t("F"), HalfYear(45, 0)),
          TableSection("", HalfYear(51, 6)),
          SectionOf(d, t("G"), 2, 57, 59, {59}),
          SectionOf(d, t("H"), 2, 60, 62, {60}),
          SectionOf(d, t("I"), 1, 64, 64)}},
    };
}

TPit38Frm::TPit38Frm(TDM &dm, int podatId, QWidget *parent)
    : EditorModel(dm), TFormEditor(dm, *model, "TPit38Frm", parent) {
    loaded_ = model->Load(podatId);
    if (!loaded_)
        return;
    Build(Layout(model->Def()));
    const OppButtons opp =
        AddOppButtons(*this, Dm(), {60, 61, 62, 64}, [this] { return model->LimitOPP(); });
    OppBtn = opp.opp;
    WstawPozytekBtn = opp.wstawPozytek;
    PelnomocnikBtn = opp.pelnomocnik;
    AddKropki({22, 23, 32});
    for (int n : {22, 23, 32})
        Frame(n)->installEventFilter(this);
    Amount(30)->SetDisplayFormat("0.00 %");
    AddEnterDefault(*this, 30, kRate); // a rate of 0 is the rate of the law
    for (int n = 36; n <= 40; ++n)
        Amount(n)->SetDisplayFormat("#,##0");
    RefreshAmounts();
}

TKrata *TPit38Frm::CustomFrame(const FrameDef &f) {
    return f.pos == kRok ? YearFrame(kRok) : nullptr;
}

void TPit38Frm::RefreshAmounts() {
    TFormEditor::RefreshAmounts();
    // the losses are set against the income at most; the model caps them too
    if (TAmtEditCalc *e = Amount(28))
        e->SetHighLimit(model->GetPole(26));
}

void TPit38Frm::KropekClick(int n) {
    if (TPit38::HasForeignPart(n))
        ForeignPartClick(n);
    else
        TFormEditor::KropekClick(n);
}

void TPit38Frm::LabelClick(int n) {
    if (TPit38::HasForeignPart(n))
        ForeignPartClick(n);
    else
        TFormEditor::LabelClick(n);
}

void TPit38Frm::ForeignPartClick(int n) {
    const std::optional<Money> own =
        ShowForeignPart(model->ForeignPart(n), model->GetEntered(n), this);
    if (!own)
        return;
    CopyEmptyStates();
    model->SetField(n, *own);
    RefreshAmounts();
}

int TPit38Frm::ForeignTarget(QObject *watched) const {
    for (int n : {22, 23, 32})
        if (watched == Frame(n) || watched == Control(n))
            return n;
    return 0;
}

// A click on the label or the frame of 22, 23 or 32 opens the dialog once:
// the label's click does not reach the frame.
bool TPit38Frm::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonPress)
        if (const int n = ForeignTarget(watched)) {
            LabelClick(n);
            return true;
        }
    return TFormEditor::eventFilter(watched, event);
}
