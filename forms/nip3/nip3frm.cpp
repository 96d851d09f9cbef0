#include "forms/nip3/nip3frm.h"

#include "app/dm.h"
#include "forms/common/editorparts.h"
#include "forms/common/identityeditor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

std::vector<PageDef> TNip3Frm::Layout(const FormDef &d) {
    std::vector<SectionDef> page2 = AddressSections(d);
    for (SectionDef s :
         {SectionOf(d, "C. ZAKOŃCZENIE DZIAŁALNOŚCI GOSPODARCZEJ", 1, 58, 58),
          SectionOf(d, "D. INFORMACJA O ZAŁĄCZNIKACH", 1, 59, 60),
          SectionOf(d, "E. OŚWIADCZENIE I PODPIS SKŁADAJĄCEGO / PEŁNOMOCNIKA", 3, 61, 65, {64}),
          SectionOf(d, "F. DANE PODMIOTU PRZEKAZUJĄCEGO ZGŁOSZENIE", 2, 67, 68)})
        page2.push_back(std::move(s));
    return {{"Strona &1", PersonSections(d)}, {"Strona &2", page2}};
}

TNip3Frm::TNip3Frm(TDM &dm, int podatId, int roleIndex, QWidget *parent)
    : EditorModel(dm), TIdentityFormEditor(dm, *model, "TNip3Frm", parent) {
    loaded_ = model->Load(podatId, roleIndex);
    if (!loaded_)
        return;
    Build(Layout(model->Def()));
    AddButtons();
    AddEntryHelp();
}

// The PESEL and the ten-digit NIPs take digits only.
int TNip3Frm::Digits(int n) const {
    return n == 8 ? 11 : n == 63 || n == 67 ? 10 : 0;
}

void TNip3Frm::AddButtons() {
    PelnomocnikBtn = AddArrowButton(
        *this, 61, QString::fromUtf8("Wstaw dane pełnomocnika z danych biura rachunkowego"));
    connect(PelnomocnikBtn, &QToolButton::clicked, this,
            [this] { FillRepresentative(*this, Dm(), 61); });
    PrzekazujacyBtn =
        AddArrowButton(*this, 67, QString::fromUtf8("Wstaw NIP i nazwę biura rachunkowego"));
    connect(PrzekazujacyBtn, &QToolButton::clicked, this,
            [this] { FillOfficeNipAndName(*this, Dm(), 67, 68); });
    DataBtn = AddArrowButton(*this, 65, QString::fromUtf8("Wstaw dzisiejszą datę"));
    connect(DataBtn, &QToolButton::clicked, this, [this] { FillToday(*this, 65); });
    SetFrameColours();
}

// Type-ahead on 10 and on the residence address comes with their identity fields.
void TNip3Frm::AddEntryHelp() {
    TDM &dm = Dm();
    AddPersonEntryHelp(*this, dm);
    AddAddressEntryHelp(*this, dm, 40);
    AddCountryTypeAhead(*this, dm, 53);
    AddFirstNameTypeAhead(*this, dm, 61);
}

bool TNip3Frm::SetText(int n, const QString &text) {
    if (n == 56)
        model->SetAccount(text);
    else if (n == 63 || n == 67)
        model->SetNip(n, text);
    else
        return TIdentityFormEditor::SetText(n, text);
    return true;
}
