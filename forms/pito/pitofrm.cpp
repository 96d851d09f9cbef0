#include "forms/pito/pitofrm.h"

#include "app/dm.h"
#include "app/typeahead.h"
#include "forms/common/editorparts.h"
#include "forms/pito/odlrehabfrm.h"

#include <QLineEdit>
#include <QSpinBox>

namespace {

constexpr int kChildren = 34;

// The amounts entered in the window, each with a "..." button.
const std::initializer_list<int> kAmounts = {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26,
                                             27, 30, 31, 32, 33, 35, 36, 38, 39, 51, 52, 62, 63};

// Rows that PIT-28 has no place for: new technologies and the child relief.
bool NotForPit28(int n) {
    return n == 23 || n == 24 || (n >= 34 && n <= 36);
}

// The table of part B or C: a numbered row per deduction with the
// taxpayer's and the spouse's amount, the totals last. A row's kind of relief
// or number of children stands under its name.
TableDef Deductions(const FormDef &d, std::initializer_list<std::initializer_list<int>> rows,
                    const char *total, std::initializer_list<std::pair<int, int>> named) {
    TableDef t = LinesTable(d, rows, PersonColumns());
    t.corner = "Rodzaj odliczenia";
    t.nameStretch = 3;
    const int last = static_cast<int>(t.rows.size()) - 1;
    for (int i = 0; i < last; ++i)
        t.rows[i].name = QString("%1. %2").arg(i + 1).arg(t.rows[i].name);
    t.rows[last].name = QString::fromUtf8(total);
    t.rows[last].total = true;
    for (RowDef &row : t.rows)
        for (const auto &[n, under] : named)
            if (row.cells.front().pos == n)
                row.named = {under, 0, 1, Ctl::Auto};
    return t;
}

} // namespace

std::vector<PageDef> TPitOFrm::Layout(const FormDef &d) {
    return {
        {"Strona &1",
         {SectionOf(d, "", 2, 1, 2), SectionOf(d, "A. DANE IDENTYFIKACYJNE PODATNIKA", 4, 5, 8),
          SectionOf(d, "DANE IDENTYFIKACYJNE MAŁŻONKA", 4, 9, 12),
          TableSection(
              "B. ODLICZENIA OD DOCHODU",
              Deductions(
                  d,
                  {{13, 14}, {15, 16}, {17, 18}, {19, 20}, {21, 22}, {23, 24}, {26, 27}, {28, 29}},
                  "Razem odliczenia od dochodu", {{26, 25}})),
          TableSection("C. ODLICZENIA OD PODATKU",
                       Deductions(d, {{30, 31}, {32, 33}, {35, 36}, {38, 39}, {40, 41}},
                                  "Razem odliczenia od podatku", {{35, kChildren}, {38, 37}}))}},
        {"Strona &2",
         {{QString::fromUtf8("D. INFORMACJA O DAROWIZNACH"), 1, {}},
          SectionOf(d, "D.1. DANE OBDAROWANEGO", 4, 42, 50, {42}),
          TableSection("", LinesTable(d, {{51, 52}}, PersonColumns())),
          SectionOf(d, "D.2. DANE OBDAROWANEGO", 4, 53, 61, {53}),
          TableSection("", LinesTable(d, {{62, 63}}, PersonColumns()))}},
    };
}

TPitOFrm::TPitOFrm(TDM &dm, int podatId, int nrZal, QWidget *parent)
    : EditorModel(dm), TFormEditor(dm, *model, "TPitOFrm", parent) {
    loaded_ = model->Load(podatId, nrZal);
    if (!loaded_)
        return;
    Build(Layout(model->Def()));
    AddKropki(kAmounts);
    AddTypeAhead();
    for (int country : {43, 54})
        AddEnterDefault(*this, country, "Polska");
}

QWidget *TPitOFrm::CustomControl(const Position &p) {
    if (p.number != kChildren)
        return nullptr;
    LiczbaDzieci = NumberSpin(
        kChildren, false, [this] { DzieciExit(); }, false);
    return LiczbaDzieci;
}

void TPitOFrm::AddTypeAhead() {
    TDM *dm = &Dm();
    const std::pair<int, TypeAhead::Source> sources[] = {
        {43, [dm] { return dm->Kraje(); }},  {54, [dm] { return dm->Kraje(); }},
        {45, [dm] { return dm->Miasta(); }}, {56, [dm] { return dm->Miasta(); }},
        {46, [dm] { return dm->Ulice(); }},  {57, [dm] { return dm->Ulice(); }},
        {50, [dm] { return dm->Poczty(); }}, {61, [dm] { return dm->Poczty(); }},
    };
    for (const auto &[n, source] : sources)
        if (auto *e = qobject_cast<QLineEdit *>(Control(n)))
            new TypeAhead(e, source, Qt::CaseInsensitive);
}

bool TPitOFrm::FrameShown(int n) const {
    if (!TFormEditor::FrameShown(n))
        return false;
    if (n < 13 || n > 41) // parts B and C belong to attachment number 1
        return true;
    return model->NrZal() == 1 && !(NotForPit28(n) && model->MainReturn() == 28);
}

int TPitOFrm::ItemizedRole(int n) const {
    const Position *p = model->Def().Find(n);
    return p && p->Has(kSpouse) ? 1 : 0;
}

void TPitOFrm::KropekClick(int n) {
    if (n == 17 || n == 18)
        RehabClick(n);
    else
        TFormEditor::KropekClick(n);
}

std::vector<RowSet> TPitOFrm::WindowLists() const {
    std::vector<RowSet> lists = TFormEditor::WindowLists();
    lists.push_back({"OdlRehab", "PodatId=?", {model->PodatId()}});
    return lists;
}

void TPitOFrm::RehabClick(int n) {
    TOdlRehabFrm rehab(Dm(), model->PodatId(), n == 17 ? "P" : "M", this);
    if (rehab.Loaded() && rehab.exec() == QDialog::Accepted)
        ApplyAmount(n, rehab.Data().Total());
}

void TPitOFrm::DzieciExit() {
    model->SetLiczbaDzieci(LiczbaDzieci->value());
    RefreshAmounts();
}

void TPitOFrm::RefreshAmounts() {
    TFormEditor::RefreshAmounts();
    if (LiczbaDzieci && !LiczbaDzieci->hasFocus())
        LiczbaDzieci->setValue(model->LiczbaDzieci());
}

void TPitOFrm::RefreshIdentity() {
    TFormEditor::RefreshIdentity();
    setWindowTitle(model->Caption());
}

// The spin box reports its exit itself; "&Zapisz" takes what it shows.
bool TPitOFrm::Validate() {
    if (LiczbaDzieci && LiczbaDzieci->value() != model->LiczbaDzieci())
        DzieciExit();
    return TFormEditor::Validate();
}
