#include "forms/pit36/pit36frm.h"

#include "app/messages.h"
#include "forms/common/amtedit.h"
#include "forms/common/calc.h"
#include "forms/common/editorparts.h"
#include "forms/common/krata.h"
#include "forms/kwoty/kwotydialogs.h"
#include "forms/pit36/pit36tables.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Positions with itemized amounts (or, with PIT/ZG, the foreign part) behind them.
const std::initializer_list<int> kItemized = {
    41,  42,  45,  46,  48,  53,  55,  56,  59,  60,  61,  64,  65,  66,  69,  70,
    71,  74,  75,  76,  79,  84,  85,  88,  89,  91,  96,  98,  99,  102, 103, 104,
    107, 108, 109, 112, 113, 114, 117, 118, 119, 122, 133, 134, 135, 136, 170, 171};

// The revenue and cost positions that may hold a foreign part.
const std::initializer_list<int> kForeign = {41, 42, 60,  61,  65,  66,  70,  71,  75,  76,
                                             84, 85, 103, 104, 108, 109, 113, 114, 118, 119};

// Where the labels of the positions filled from an attachment say their value comes from.
const char *AttachmentText(int n) {
    if (n == 49 || n == 50)
        return "Pozycja jest wypełniana na podstawie załącznika PIT/B lub PIT/Z.";
    if (n == 54)
        return "Pozycja jest wypełniana na podstawie załącznika PIT/Z.";
    if (n >= 127 && n <= 130)
        return "Pozycja jest wypełniana na podstawie załącznika PIT/M.";
    if (IsPit36Housing(n))
        return "Pozycja jest wypełniana na podstawie załącznika PIT/D.";
    if (n == 139 || n == 140 || n == 172 || n == 173)
        return "Pozycja jest wypełniana na podstawie załącznika PIT/O.";
    return nullptr;
}

bool IsIntField(int n) {
    return n == 39 || n == 40 || n == 306 || n == 307;
}

// The spouse's boxes of part C and year 40 stay in view, disabled, while the
// spouse does not count.
bool ShownAlways(int n) {
    return (n >= 35 && n <= 38) || n == 40;
}

int PersonOf(int n) {
    return n >= 84 && n <= 126 ? 1 : 0;
}

} // namespace

std::vector<PageDef> TPit36Frm::Layout(const FormDef &d) {
    const auto t = Pit36Section;
    return {
        {"Strona &1",
         {SectionOf(d, "", 2, 1, 2),
          {QString::fromUtf8("PIT-36   ZEZNANIE O WYSOKOŚCI OSIĄGNIĘTEGO DOCHODU (PONIESIONEJ "
                             "STRATY) W ROKU PODATKOWYM"),
           4,
           {{5, 0, 1, Ctl::Auto}, {6, 0, 3, Ctl::Auto}}},
          SectionOf(d, t("A"), 2, 7, 8),
          SectionOf(d, t("B.1"), 4, 9, 21),
          SectionOf(d, t("B.2"), 4, 22, 34)}},
        {"Strona &2",
         {{QString::fromUtf8(Pit36Section("C")),
           4,
           {{35, 1, 4},
            {35, 2, 4},
            {36, 1, 4},
            {36, 2, 4},
            {37, 1, 4},
            {37, 2, 4},
            {38, 1, 4},
            {38, 2, 4},
            {39, 0, 2},
            {40, 0, 2}}},
          TableSection(t("D.1"), Pit36IncomeTable(41)),
          TableSection(t("D.2"), Pit36IncomeTable(84))}},
        {"Strona &3", Pit36LineSections(3)},
        {"Strona &4", Pit36LineSections(4)},
        {"Strona &5",
         {TableSection(t("L"), Pit36Months(201, 213, false)),
          TableSection(t("M"), Pit36Months(225, 237, false)),
          {QString::fromUtf8(t("N")), 1, {}},
          TableSection(t("N.1"), Pit36Months(249, 0, true))}},
        {"Strona &6",
         {TableSection(t("N.2"), Pit36Months(261, 0, true)),
          TableSection(t("N.3"), Pit36Months(273, 0, true)),
          TableSection(t("N.4"), Pit36Months(285, 0, true)), SectionOf(d, t("O"), 4, 297, 307),
          SectionOf(d, t("P"), 3, 308, 311, {310, 311}), SectionOf(d, t("R"), 3, 312, 314, {312}),
          SectionOf(d, t("S"), 1, 317, 317)}},
    };
}

TPit36Frm::TPit36Frm(TDM &dm, int podatId, QWidget *parent)
    : EditorModel(dm), TFormEditor(dm, *model, "TPit36Frm", parent) {
    loaded_ = model->Load(podatId);
    if (!loaded_)
        return;
    Build(Layout(model->Def()));
    if (TKrata *straty = Frame(TPit36::kStraty))
        straty->SetCaption(QString::fromUtf8("Źródła strat z lat ubiegłych"));
    for (int i = 0; i < 4; ++i) {
        auto *question = new QLabel(QString::fromUtf8(kPit36PartC[i]));
        question->setWordWrap(true);
        static_cast<QBoxLayout *>(Frame(35 + i)->layout())->insertWidget(0, question, 1);
    }
    AddButtons();
    ShowSpouse();
    RefreshAmounts();
}

void TPit36Frm::AddButtons() {
    KosztyBtn = AddWageCostMenu(*this, 42);
    MalKosztyBtn = AddWageCostMenu(*this, 85);
    MalzonekBtn = AddSpouseMenu(
        *this, 22, [this] { NazwiskoMnuClick(); }, [this] { AdresMnuClick(); });
    UtrataPodBtn = UtrataButton(149);
    UtrataMalBtn = UtrataButton(150);
    WstawBtn = new QPushButton(QString::fromUtf8("Wstaw kwotę z poz.181 ->"));
    WstawBtn->setFocusPolicy(Qt::NoFocus);
    connect(WstawBtn, &QPushButton::clicked, this, &TPit36Frm::WstawBtnClick);
    AddBeside(184, WstawBtn);
    const OppButtons opp =
        AddOppButtons(*this, Dm(), {312, 313, 314, 317}, [this] { return model->LimitOPP(); });
    OppBtn = opp.opp;
    WstawPozytekBtn = opp.wstawPozytek;
    PelnomocnikBtn = opp.pelnomocnik;
    AddKropki(kItemized);
    for (int n : kForeign)
        Frame(n)->installEventFilter(this);
    for (int n : {149, 150})
        Frame(n)->installEventFilter(this);
}

// Filing alone: the spouse's controls, buttons and menus are out of view
// (their frames hide them); the spouse's boxes of part C and year 40 show
// cleared and disabled.
void TPit36Frm::ShowSpouse() {
    const bool joint = model->IsJoint();
    for (QToolButton *b : {MalKosztyBtn, MalzonekBtn, UtrataMalBtn})
        b->setVisible(joint);
    for (int n = 35; n <= 38; ++n)
        if (auto *box = qobject_cast<QCheckBox *>(BoxControl(n, 2))) {
            box->setEnabled(joint);
            if (!joint)
                box->setChecked(false);
        }
    if (QSpinBox *year = IntField(40))
        year->setEnabled(joint);
}

TKrata *TPit36Frm::CustomFrame(const FrameDef &f) {
    if (f.pos == 5)
        return YearFrame();
    if (f.pos != 6)
        return nullptr;
    Krata14 =
        FilingMethodFrame(model->FilingKind(), kPit36FilingMethods, [this] { Krata14MouseDown(); });
    return Krata14;
}

QWidget *TPit36Frm::CustomControl(const Position &p) {
    const int n = p.number;
    if (p.kind == PosKind::Box && n >= 35 && n <= 38) {
        auto *b = new QCheckBox(QString::fromUtf8(p.box == 1 ? "podatnik" : "małżonek"));
        const int box = p.box;
        connect(b, &QCheckBox::clicked, this, [this, n, box] { CheckBoxClick(n, box); });
        return b;
    }
    if (!IsIntField(n))
        return nullptr;
    return NumberSpin(n, n == 39 || n == 40, [this, n] { IntFieldExit(n); });
}

QSpinBox *TPit36Frm::IntField(int n) const {
    return qobject_cast<QSpinBox *>(Control(n));
}

void TPit36Frm::IntFieldExit(int n) {
    ApplyIntField(n);
    RefreshIntFields();
}

void TPit36Frm::ApplyIntField(int n) {
    QSpinBox *spin = IntField(n);
    if (!spin || !spin->isEnabled())
        return;
    if (n == 39 || n == 40)
        model->SetRok(n, spin->value());
    else
        model->SetLiczba(n, spin->value());
}

// A year the setter refused goes back.
void TPit36Frm::RefreshIntFields() {
    for (int n : {39, 40, 306, 307})
        if (QSpinBox *s = IntField(n))
            s->setValue(n == 39 || n == 40 ? model->Rok(n) : model->Liczba(n));
}

bool TPit36Frm::ForeignShown(int n) const {
    return TPit36::HasForeignPart(n) && model->HasPitZG(PersonOf(n));
}

bool TPit36Frm::AmountShown(int n) const {
    if (IsPit36Housing(n))
        return model->HousingWithoutPitD();
    return !ForeignShown(n);
}

bool TPit36Frm::FrameShown(int n) const {
    return ShownAlways(n) || TFormEditor::FrameShown(n);
}

std::vector<RowSet> TPit36Frm::WindowLists() const {
    std::vector<RowSet> lists = TFormEditor::WindowLists();
    lists.push_back({"Utrata", "PodatId=?", {model->PodatId()}});
    return lists;
}

void TPit36Frm::RefreshAmounts() {
    TFormEditor::RefreshAmounts();
    ShowLimits();
    if (WstawBtn)
        WstawBtn->setVisible(model->GetPole(181) != model->GetPole(184));
    if (!QApplication::focusWidget() || !qobject_cast<QSpinBox *>(QApplication::focusWidget()))
        RefreshIntFields();
}

// The limited amounts show at most what the form allows; the model gets the
// amount as typed and applies the same limits itself.
void TPit36Frm::ShowLimits() {
    const TPit36 &m = *model;
    const auto limit = [this](int n, Money high) {
        if (TAmtEditCalc *e = Amount(n))
            e->SetHighLimit(high);
    };
    limit(135, m.ContributionLimit(0));
    limit(136, m.ContributionLimit(1));
    limit(170, Floored(m.GetPole(169) - m.GetPole(171)));
    limit(171, Floored(m.GetPole(169) - m.GetPole(170)));
    limit(191, m.GetPole(189));
    limit(192, m.GetPole(190));
}

void TPit36Frm::KropekClick(int n) {
    if (ForeignShown(n))
        ForeignPartClick(n);
    else
        TFormEditor::KropekClick(n);
}

void TPit36Frm::ForeignPartClick(int n) {
    const std::optional<Money> entered =
        ShowForeignPart(model->ForeignPart(n), model->GetEntered(n), this);
    if (entered)
        ApplyAmount(n, *entered);
}

void TPit36Frm::LabelClick(int n) {
    if (ForeignShown(n)) {
        ForeignPartClick(n);
    } else if (n == 149 || (n == 150 && model->IsJoint())) {
        UtrataPrawaClick(n);
    } else if (const char *text = AttachmentText(n)) {
        ShowWarning(QString::fromUtf8(text));
    } else {
        TFormEditor::LabelClick(n);
    }
}

int TPit36Frm::ClickTarget(QObject *watched) const {
    for (int n : kForeign)
        if (ForeignShown(n) && (watched == Frame(n) || watched == DerivedLabel(n)))
            return n;
    for (int n : {149, 150})
        if ((n == 149 || model->IsJoint()) && (watched == Frame(n) || watched == DerivedLabel(n)))
            return n;
    return 0;
}

// A click on the frame or the label of a foreign part or a loss of relief
// opens its dialog once: the label's click does not reach the frame.
bool TPit36Frm::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonPress)
        if (const int n = ClickTarget(watched)) {
            LabelClick(n);
            return true;
        }
    return TFormEditor::eventFilter(watched, event);
}

void TPit36Frm::UtrataPrawaClick(int n) {
    const int role = n == 150 ? 1 : 0;
    const std::optional<TUtrata> amounts = ShowLossOfRelief(Dm(), model->PodatId(), role, this);
    if (!amounts)
        return;
    model->SetUtrataGosp(n, amounts->Gosp);
    model->SetUtrataRol(n, amounts->Rol);
    RefreshAmounts();
}

QToolButton *TPit36Frm::UtrataButton(int n) {
    auto *button = new QToolButton;
    button->setText("...");
    button->setObjectName(QString("Utrata%1").arg(n));
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, n] { UtrataPrawaClick(n); });
    AddBeside(n, button);
    return button;
}

void TPit36Frm::WstawBtnClick() {
    ApplyAmount(184, model->GetPole(181));
}

void TPit36Frm::Krata14MouseDown() {
    FilingMethodWarning();
}

void TPit36Frm::NazwiskoMnuClick() {
    CopySpouseSurname(*this, *model);
}

void TPit36Frm::AdresMnuClick() {
    CopySpouseAddress(*this, *model);
}

// The spin edits report their exit themselves; "&Zapisz" takes what they show.
bool TPit36Frm::Validate() {
    for (int n : {39, 40, 306, 307})
        ApplyIntField(n);
    RefreshIntFields();
    return TFormEditor::Validate();
}
