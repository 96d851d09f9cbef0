#include "forms/nip1/nip1frm.h"

#include "app/dm.h"
#include "forms/common/editorparts.h"

#include <QToolButton>

namespace {

// Part D: the counts of the attached forms are shown, not typed here.
SectionDef Attachments(const FormDef &d) {
    SectionDef s = SectionOf(d, "D. INFORMACJA O ZAŁĄCZNIKACH", 2, 122, 124, {124});
    for (FrameDef &f : s.frames)
        if (f.pos == 122 || f.pos == 123)
            f.ctl = Ctl::Label;
    return Stacked(s, 124);
}

} // namespace

std::vector<PageDef> TNip1Frm::Layout(const FormDef &d) {
    std::vector<SectionDef> page2 = AddressSections(d);
    page2.push_back(
        Stacked(SectionOf(d, "C. INFORMACJE O DZIAŁALNOŚCI GOSPODARCZEJ\nC.1. DANE OGÓLNE", 3, 58,
                          62, {62}),
                62));
    page2.push_back(SectionOf(d, "C.2. RACHUNEK DO ZWROTU PODATKU", 4, 63, 67, {67}));
    return {
        {"Strona &1", PersonSections(d)},
        {"Strona &2", page2},
        {"Strona &3",
         {SectionOf(d, "C.2.1. RACHUNKI ZWIĄZANE Z WYKONYWANĄ DZIAŁALNOŚCIĄ", 4, 68, 77),
          Stacked(SectionOf(d, "C.3. MIEJSCE PRZECHOWYWANIA DOKUMENTACJI", 4, 78, 91, {78, 79, 81}),
                  78),
          SectionOf(d, "C.4. REJESTR LUB EWIDENCJA", 2, 92, 95),
          SectionOf(d, "C.5. NAZWA I ADRES DO KORESPONDENCJI", 2, 96, 99),
          SectionOf(d, "C.5.1. GŁÓWNE MIEJSCE PROWADZENIA DZIAŁALNOŚCI", 4, 100, 109)}},
        {"Strona &4",
         {SectionOf(d, "C.5.2. INNE MIEJSCE PROWADZENIA DZIAŁALNOŚCI", 4, 110, 121, {110, 121}),
          Attachments(d),
          SectionOf(d, "E. OŚWIADCZENIE I PODPIS SKŁADAJĄCEGO / PEŁNOMOCNIKA", 3, 125, 129,
                    {128})}},
    };
}

TNip1Frm::TNip1Frm(TDM &dm, int podatId, int roleIndex, QWidget *parent)
    : EditorModel(dm), TIdentityFormEditor(dm, *model, "TNip1Frm", parent) {
    loaded_ = model->Load(podatId, roleIndex);
    if (!loaded_)
        return;
    Build(Layout(model->Def()));
    AddButtons();
    AddEntryHelp();
}

// The PKD code of the 2007 classification: two digits, two digits and the
// subclass's letter.
QString TNip1Frm::Pattern(int n) const {
    return n == 61 ? "99.99.A" : TIdentityFormEditor::Pattern(n);
}

// The PESEL, the REGON and the ten-digit NIPs take digits only.
int TNip1Frm::Digits(int n) const {
    return n == 8 ? 11 : n == 59 ? 9 : n == 80 || n == 127 ? 10 : 0;
}

void TNip1Frm::AddButtons() {
    BiuroBtn = AddArrowButton(*this, 80, QString::fromUtf8("Wstaw NIP i nazwę biura rachunkowego"));
    connect(BiuroBtn, &QToolButton::clicked, this,
            [this] { FillOfficeNipAndName(*this, Dm(), 80, 81); });
    AdresBiuraBtn = AddArrowButton(*this, 82, QString::fromUtf8("Wstaw adres biura rachunkowego"));
    connect(AdresBiuraBtn, &QToolButton::clicked, this,
            [this] { FillOfficeAddress(*this, Dm(), 82); });
    PelnomocnikBtn = AddArrowButton(
        *this, 125, QString::fromUtf8("Wstaw dane pełnomocnika z danych biura rachunkowego"));
    connect(PelnomocnikBtn, &QToolButton::clicked, this,
            [this] { FillRepresentative(*this, Dm(), 125); });
    DataBtn = AddArrowButton(*this, 129, QString::fromUtf8("Wstaw dzisiejszą datę"));
    connect(DataBtn, &QToolButton::clicked, this, [this] { FillToday(*this, 129); });
    SetFrameColours();
}

// Type-ahead on 10 and on the residence address comes with their identity fields.
void TNip1Frm::AddEntryHelp() {
    TDM &dm = Dm();
    AddPersonEntryHelp(*this, dm);
    for (int first : {40, 82, 100, 111})
        AddAddressEntryHelp(*this, dm, first);
    for (int n : {53, 63, 68, 73})
        AddCountryTypeAhead(*this, dm, n);
    AddFirstNameTypeAhead(*this, dm, 125);
}

bool TNip1Frm::SetText(int n, const QString &text) {
    switch (n) {
    case 80:
    case 127:
        model->SetNip(n, text);
        return true;
    case 59:
        model->SetRegon(text);
        return true;
    case 56:
    case 66:
    case 67:
    case 71:
    case 76:
        model->SetAccount(n, text);
        return true;
    default:
        return TIdentityFormEditor::SetText(n, text);
    }
}

bool TNip1Frm::SetBoxOf(int n, int box, bool flag) {
    switch (n) {
    case 62:
        model->SetSpecialStatus(box, flag);
        return true;
    case 78:
        model->SetRecordsKind(box, flag);
        return true;
    case 79:
        model->SetRecordsKeeper(box, flag);
        return true;
    case 110:
        model->SetAddressReason(box, flag);
        return true;
    default:
        return TIdentityFormEditor::SetBoxOf(n, box, flag);
    }
}

QString TNip1Frm::LabelText(int n) const {
    if (n == 122 || n == 123)
        return QString::number(model->AttachedForms(n));
    return TIdentityFormEditor::LabelText(n);
}
