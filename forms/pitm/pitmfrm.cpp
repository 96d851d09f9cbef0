#include "forms/pitm/pitmfrm.h"

#include "forms/common/editorparts.h"

#include <QCheckBox>

namespace {

// The table of part B.1 as the form has it: a row per source, the columns b
// to f, row 1 without costs and loss and the totals without a loss.
TableDef Sources() {
    TableDef t{QString::fromUtf8("Źródła przychodów"),
               {QString::fromUtf8("Przychód"), QString::fromUtf8("Koszty uzyskania przychodów"),
                QString::fromUtf8("Dochód (b-c)"), QString::fromUtf8("Strata (c-b)"),
                QString::fromUtf8("Należna zaliczka")},
               {},
               true};
    t.rows = {
        {QString::fromUtf8("1. Renty krajowe i zagraniczne"), {{7}, {0}, {8}, {0}, {9}}},
        {QString::fromUtf8("2. Najem lub dzierżawa"), {{10}, {11}, {12}, {13}, {14}}},
        {QString::fromUtf8("3. Prawa majątkowe"), {{15}, {16}, {17}, {18}, {19}}},
        {QString::fromUtf8("4. Inne źródła"), {{20}, {21}, {22}, {23}, {24}}},
        {QString::fromUtf8("5. RAZEM (suma kwot z wierszy od 1 do 4)"),
         {{25}, {26}, {27}, {0}, {28}},
         {},
         true},
    };
    return t;
}

} // namespace

std::vector<PageDef> TPitMFrm::Layout(const FormDef &d) {
    return {{"Strona &1",
             {SectionOf(d, "", 2, 1, 1), SectionOf(d, "A. DANE IDENTYFIKACYJNE PODATNIKA", 4, 3, 6),
              TableSection("B. INFORMACJA O DOCHODACH (STRATACH) MAŁOLETNICH DZIECI\n"
                           "B.1. DOCHODY (STRATY) MAŁOLETNICH DZIECI PODLEGAJĄCE ŁĄCZNEMU "
                           "OPODATKOWANIU Z DOCHODAMI RODZICÓW",
                           Sources()),
              SectionOf(d,
                        "B.2. DOCHODY PRZYPADAJĄCE NA PODATNIKA\n"
                        "Prawo do dochodów małoletnich dzieci przysługuje:",
                        3, 29, 31)}}};
}

TPitMFrm::TPitMFrm(TDM &dm, int podatId, int roleIndex, QWidget *parent)
    : EditorModel(dm), TFormEditor(dm, *model, "TPitMFrm", parent) {
    loaded_ = model->Load(podatId, roleIndex);
    if (!loaded_)
        return;
    Build(Layout(model->Def()));
    AddKropki({7, 9, 10, 11, 14, 15, 16, 19, 20, 21, 24});
}

void TPitMFrm::CheckBoxClick(int n, int box) {
    if (auto *b = qobject_cast<QCheckBox *>(BoxControl(n, box)))
        model->SetP29(box, b->isChecked());
    RefreshBoxes();
    RefreshAmounts();
}

int TPitMFrm::ItemizedRole(int) const {
    return model->RoleIndex();
}

// Every computed amount shows its grosze, the whole-zloty advances too.
QString TPitMFrm::LabelText(int n) const {
    return FormatMoney2(model->GetPole(n));
}

void TPitMFrm::RefreshIdentity() {
    TFormEditor::RefreshIdentity();
    setWindowTitle(model->Caption());
}
