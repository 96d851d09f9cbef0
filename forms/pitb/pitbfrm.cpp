#include "forms/pitb/pitbfrm.h"

#include "app/nipedit.h"
#include "forms/common/editorparts.h"

#include <QLineEdit>

namespace {

bool IsRegon(int n) {
    return n == 9 || n == 15 || n == 23 || n == 34 || n == 45;
}

bool IsSpolkaNip(int n) {
    return n == 22 || n == 33 || n == 44;
}

// A business run alone: what it is and where, then its revenue, costs and income.
std::vector<SectionDef> Business(const FormDef &d, const char *title, int first) {
    TableDef amounts = LinesTable(d, {{first + 3}, {first + 4}, {first + 5}});
    amounts.nameStretch = 3;
    return {SectionOf(d, title, 2, first, first + 2, {first}), TableSection("", amounts)};
}

// The partnership's and the person's amounts side by side.
SectionDef PartnershipAmounts(const char *title, int first) {
    TableDef t{QString(), {"spółki", "przypadające na podatnika"}, {}};
    t.nameStretch = 2;
    t.rows = {TableRow("Przychody", {first + 5, first + 6}, 2),
              TableRow("Koszty uzyskania przychodów", {first + 7, first + 8}, 2),
              TableRow("Dochód/strata", {first + 9, first + 10}, 2)};
    return TableSection(title, t);
}

SectionDef PartnershipData(const FormDef &d, const char *title, int first) {
    return SectionOf(d, title, 3, first, first + 4, {first + 4});
}

} // namespace

std::vector<PageDef> TPitBFrm::Layout(const FormDef &d) {
    const std::vector<SectionDef> b1 =
        Business(d, "B.1. DANE DOTYCZĄCE DZIAŁALNOŚCI GOSPODARCZEJ", 8);
    const std::vector<SectionDef> b2 =
        Business(d, "B.2. DANE DOTYCZĄCE DZIAŁALNOŚCI GOSPODARCZEJ", 14);
    TableDef totals = LinesTable(d, {{53}, {54}, {55}, {56}});
    totals.nameStretch = 3;
    return {
        {"Strona &1",
         {SectionOf(d, "", 2, 1, 3),
          SectionOf(d, "A. DANE IDENTYFIKACYJNE", 4, 4, 7),
          {QString::fromUtf8("B. DOCHODY / STRATY Z POZAROLNICZEJ DZIAŁALNOŚCI GOSPODARCZEJ"),
           1,
           {}},
          b1[0],
          b1[1],
          b2[0],
          b2[1],
          {QString::fromUtf8("C. PRZYCHODY, KOSZTY I DOCHODY / STRATY W SPÓŁCE NIEBĘDĄCEJ "
                             "OSOBĄ PRAWNĄ, W KTÓREJ PODATNIK JEST WSPÓLNIKIEM"),
           1,
           {}},
          PartnershipData(d, "C.1. DANE DOTYCZĄCE SPÓŁKI", 20)}},
        {"Strona &2",
         {PartnershipAmounts("C.1. PRZYCHODY, KOSZTY, DOCHODY / STRATY (w zł i gr)", 20),
          PartnershipData(d, "C.2. DANE DOTYCZĄCE SPÓŁKI", 31), PartnershipAmounts("", 31),
          PartnershipData(d, "C.3. DANE DOTYCZĄCE SPÓŁKI", 42), PartnershipAmounts("", 42),
          TableSection("D. ŁĄCZNA KWOTA PRZYCHODÓW, KOSZTÓW, DOCHODU / STRATY", totals)}},
    };
}

TPitBFrm::TPitBFrm(TDM &dm, int podatId, int roleIndex, int nrZal, QWidget *parent)
    : EditorModel(dm), TFormEditor(dm, *model, "TPitBFrm", parent) {
    loaded_ = model->Load(podatId, roleIndex, nrZal);
    if (!loaded_)
        return;
    Build(Layout(model->Def()));
}

// A partnership's NIP is typed into the NIP box.
QWidget *TPitBFrm::CustomControl(const Position &p) {
    if (!IsSpolkaNip(p.number))
        return nullptr;
    auto *e = new TNipEdit;
    e->installEventFilter(this);
    return e;
}

void TPitBFrm::TextFieldExit(int n) {
    auto *e = qobject_cast<QLineEdit *>(Control(n));
    if (e && IsRegon(n))
        model->SetRegon(n, e->text());
    else if (auto *nip = qobject_cast<TNipEdit *>(e); nip && IsSpolkaNip(n))
        model->SetSpolkaNip(n, nip->Nip());
    else
        TFormEditor::TextFieldExit(n);
    RefreshIdentity();
    RefreshAmounts(); // a text decides whether its part is filled in
}

void TPitBFrm::MemoFieldExit(int n) {
    TFormEditor::MemoFieldExit(n);
    RefreshAmounts();
}

void TPitBFrm::RefreshIdentity() {
    TFormEditor::RefreshIdentity();
    for (int n = 1; n <= model->Def().Last(); ++n) {
        auto *e = qobject_cast<QLineEdit *>(Control(n));
        if (!e || !(IsRegon(n) || IsSpolkaNip(n)))
            continue;
        if (auto *nip = qobject_cast<TNipEdit *>(e))
            nip->SetNip(model->Text(n));
        PaintHint(n, e);
    }
    setWindowTitle(model->Caption());
}

void TPitBFrm::PaintHint(int n, QLineEdit *e) {
    const FieldHint &h = model->Hint(n);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Text, h.color ? WindowsColor(h.color) : palette().color(QPalette::Text));
    e->setPalette(pal);
    e->setToolTip(h.show ? h.text : QString());
}
