#include "forms/pit36l/pit36lfrm.h"

#include "app/messages.h"
#include "forms/common/amtedit.h"
#include "forms/common/editorparts.h"
#include "forms/common/krata.h"
#include "forms/common/months.h"
#include "forms/kwoty/kwotydialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

constexpr int kRokFormularza = 4;
const std::initializer_list<int> kIntFields = {22, 105, 106};
// The amounts with itemized amounts behind them.
const std::initializer_list<int> kItemized = {27, 32, 34, 45, 48, 55};

bool IsIntField(int n) {
    return n == 22 || n == 105 || n == 106;
}

// Part D: the business row comes from the attachments, row b is typed.
TableDef IncomeTable() {
    TableDef t{QString::fromUtf8(Pit36LIncomeHead(0)), {}, {}};
    for (int c = 1; c < 6; ++c)
        t.headings << QString::fromUtf8(Pit36LIncomeHead(c));
    t.nameStretch = 3;
    t.rows.push_back({QString::fromUtf8(Pit36LIncomeRow(0)), {{23}, {24}, {25}, {26}, {27}}});
    t.rows.push_back({QString::fromUtf8(Pit36LIncomeRow(1)), {{28}, {29}, {30}, {31}, {32}}});
    return t;
}

// Lines of parts E to J, each named by the form's wording.
TableDef Lines(std::initializer_list<int> positions) {
    TableDef t{QString(), {QString()}, {}};
    t.nameStretch = 4;
    for (int n : positions)
        t.rows.push_back(TableRow(QString::fromUtf8(Pit36LLine(n)), {n}, 1));
    return t;
}

// Part E, the sources of the past losses under their line.
TableDef Losses() {
    TableDef t = Lines({33, 34, 35});
    t.rows[0].named = {TPit36L::kStraty, 0, 1, Ctl::Edit};
    return t;
}

// A monthly part: the months as rows; in part M the last month of each
// quarter also stands for the quarter.
TableDef Months(int first, bool quarters) {
    static const char *const kQuarters[4] = {"I kwartał", "II kwartał", "III kwartał",
                                             "IV kwartał"};
    TableDef t{QString::fromUtf8(quarters ? "Miesiąc / kwartał" : "Miesiąc"),
               {QString::fromUtf8("Kwota")},
               {}};
    for (int m = 0; m < 12; ++m) {
        QString name = QString::fromUtf8(kMonthNames[m]);
        if (quarters && m % 3 == 2)
            name += " / " + QString::fromUtf8(kQuarters[m / 3]);
        t.rows.push_back({name, {{first + m}}});
    }
    return t;
}

} // namespace

std::vector<PageDef> TPit36LFrm::Layout(const FormDef &d) {
    const auto t = Pit36LSection;
    return {
        {"Strona &1",
         {{"", 2, {{1, 0, 1}, {kRokFormularza, 0, 1}}},
          {QString::fromUtf8("PIT-36L   ZEZNANIE O WYSOKOŚCI OSIĄGNIĘTEGO DOCHODU (PONIESIONEJ "
                             "STRATY) W ROKU PODATKOWYM"),
           2,
           {}},
          SectionOf(d, t("A"), 2, 5, 6),
          SectionOf(d, t("B"), 4, 7, 19),
          SectionOf(d, t("C"), 2, 20, 22, {20, 21}),
          TableSection(t("D"), IncomeTable()),
          TableSection(t("E"), Losses())}},
        {"Strona &2",
         {TableSection(t("F"), Lines({36, 37, 38, 39, 40, 41})),
          TableSection(t("G"), Lines({42, 43, 44})),
          TableSection(t("H"), Lines({45, 46, 47, 48, 49, 50, 51, 52, 53, 54})),
          TableSection(t("I"), Lines({55, 56, 57, 58, 59, 60, 61, 62})),
          TableSection(t("J"), Lines({63, 64}))}},
        {"Strona &3",
         {TableSection(t("K"), Months(65, false)), TableSection(t("L"), Months(77, false)),
          TableSection(t("M"), Months(89, true)), SectionOf(d, t("N"), 2, 101, 106),
          SectionOf(d, t("O"), 1, 107, 107), SectionOf(d, t("P"), 2, 108, 110, {108}),
          SectionOf(d, t("Q"), 1, 112, 112)}},
    };
}

TPit36LFrm::TPit36LFrm(TDM &dm, int podatId, QWidget *parent)
    : EditorModel(dm), TFormEditor(dm, *model, "TPit36LFrm", parent) {
    loaded_ = model->Load(podatId);
    if (!loaded_)
        return;
    Build(Layout(model->Def()));
    if (TKrata *straty = Frame(TPit36L::kStraty))
        straty->SetCaption(QString::fromUtf8("Źródła strat z lat ubiegłych"));
    AddButtons();
    RefreshAmounts();
}

void TPit36LFrm::AddButtons() {
    const OppButtons opp =
        AddOppButtons(*this, Dm(), {108, 109, 110, 112}, [this] { return model->LimitOPP(); });
    OppBtn = opp.opp;
    WstawPozytekBtn = opp.wstawPozytek;
    PelnomocnikBtn = opp.pelnomocnik;
    WstawBtn = new QPushButton(QString::fromUtf8("Wstaw kwotę z poz.52 ->"));
    WstawBtn->setFocusPolicy(Qt::NoFocus);
    connect(WstawBtn, &QPushButton::clicked, this, &TPit36LFrm::WstawBtnClick);
    AddBeside(55, WstawBtn);
    UtrataBtn = new QToolButton;
    UtrataBtn->setText("...");
    UtrataBtn->setObjectName("Utrata");
    UtrataBtn->setFocusPolicy(Qt::NoFocus);
    UtrataBtn->setToolTip(QString::fromUtf8(Pit36LSection("F")));
    connect(UtrataBtn, &QToolButton::clicked, this, &TPit36LFrm::UtrataPrawaClick);
    AddBeside(36, UtrataBtn);
    AddKropki(kItemized);
}

TKrata *TPit36LFrm::CustomFrame(const FrameDef &f) {
    return f.pos == kRokFormularza ? YearFrame(kRokFormularza) : nullptr;
}

QWidget *TPit36LFrm::CustomControl(const Position &p) {
    const int n = p.number;
    if (!IsIntField(n))
        return nullptr;
    return NumberSpin(n, n == 22, [this, n] { IntFieldExit(n); });
}

QSpinBox *TPit36LFrm::IntField(int n) const {
    return qobject_cast<QSpinBox *>(Control(n));
}

void TPit36LFrm::IntFieldExit(int n) {
    ApplyIntField(n);
    RefreshIntFields();
}

void TPit36LFrm::ApplyIntField(int n) {
    if (QSpinBox *spin = IntField(n))
        n == 22 ? model->SetRok(spin->value()) : model->SetLiczba(n, spin->value());
}

// A value the setter refused goes back.
void TPit36LFrm::RefreshIntFields() {
    for (int n : kIntFields)
        if (QSpinBox *s = IntField(n))
            s->setValue(n == 22 ? model->Rok() : model->Liczba(n));
}

void TPit36LFrm::RefreshAmounts() {
    TFormEditor::RefreshAmounts();
    // the contributions are cut to what the form allows; the model keeps
    // what was typed and applies the same limits
    if (TAmtEditCalc *e = Amount(34))
        e->SetHighLimit(model->Limit34());
    if (TAmtEditCalc *e = Amount(48))
        e->SetHighLimit(model->GetPole(47));
    if (WstawBtn)
        WstawBtn->setVisible(model->GetPole(52) != model->GetPole(55));
    if (!qobject_cast<QSpinBox *>(QApplication::focusWidget()))
        RefreshIntFields();
}

void TPit36LFrm::LabelClick(int n) {
    if (n == 23 || n == 24)
        ShowWarning(QString::fromUtf8(
            "Wartość wyliczana na podstawie części od K do M deklaracji.\nPo wypełnieniu tych "
            "części odpowiednie kwoty zostaną\nprzeniesione do części D."));
    else
        TFormEditor::LabelClick(n);
}

void TPit36LFrm::UtrataPrawaClick() {
    const std::optional<TUtrata> amounts = ShowLossOfRelief(Dm(), model->PodatId(), 0, this);
    if (!amounts)
        return;
    model->SetUtrata(1, amounts->Gosp);
    model->SetUtrata(2, amounts->Rol);
    RefreshAmounts();
}

void TPit36LFrm::WstawBtnClick() {
    ApplyAmount(55, model->GetPole(52));
}

std::vector<RowSet> TPit36LFrm::WindowLists() const {
    std::vector<RowSet> lists = TFormEditor::WindowLists();
    lists.push_back({"Utrata", "PodatId=? AND Rodz='P'", {model->PodatId()}});
    return lists;
}

// The spin edits report their exit themselves; "&Zapisz" takes what they show.
bool TPit36LFrm::Validate() {
    for (int n : kIntFields)
        ApplyIntField(n);
    RefreshIntFields();
    return TFormEditor::Validate();
}
