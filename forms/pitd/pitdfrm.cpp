#include "forms/pitd/pitdfrm.h"

#include "forms/common/editorparts.h"

#include <QToolButton>

std::vector<PageDef> TPitDFrm::Layout(const FormDef &d) {
    constexpr const char *kSplit = "WNIOSEK MAŁŻONKÓW O PODZIAŁ KWOTY ODLICZENIA";
    const auto split = [&d](const char *part, int from, int to) {
        return SectionOf(d, (QByteArray(part) + " " + kSplit).constData(), 2, from, to);
    };
    return {
        {"Strona &1",
         {SectionOf(d, "", 2, 1, 2),
          SectionOf(d, "A.1. DANE IDENTYFIKACYJNE I ADRES ZAMIESZKANIA PODATNIKA", 4, 4, 16),
          SectionOf(d, "A.2. DANE IDENTYFIKACYJNE I ADRES ZAMIESZKANIA MAŁŻONKA", 4, 17, 29),
          SectionOf(d, "B.1. ODSETKI OD KREDYTU MIESZKANIOWEGO", 3, 30, 32),
          split("B.1.1.", 33, 36)}},
        {"Strona &2",
         {SectionOf(d, "B.2. WYDATKI MIESZKANIOWE", 3, 37, 40),
          SectionOf(d, "B.3. ODLICZENIE OD DOCHODU", 2, 41, 42), split("B.3.1.", 43, 46),
          SectionOf(d, "C. ODLICZENIE Z TYTUŁU OSZCZĘDZANIA W KASIE MIESZKANIOWEJ", 1, 47, 47),
          SectionOf(d, "C.1. ODLICZENIA NIE POKRYTE PODATKIEM", 2, 48, 49),
          SectionOf(d, "C.2. ODLICZENIE OD PODATKU", 2, 50, 51), split("C.2.1.", 52, 55)}},
    };
}

TPitDFrm::TPitDFrm(TDM &dm, int podatId, int mainReturn, QWidget *parent)
    : EditorModel(dm), TFormEditor(dm, *model, "TPitDFrm", parent) {
    loaded_ = model->Load(podatId, mainReturn);
    if (!loaded_)
        return;
    Build(Layout(model->Def()));
    MalzonekBtn = SpouseButton();
    Wstaw41Btn = AddArrowButton(*this, 41, "Wstaw kwotę z poz.40");
    connect(Wstaw41Btn, &QToolButton::clicked, this, &TPitDFrm::Wstaw41BtnClick);
    Wstaw50Btn = AddArrowButton(*this, 50, "Wstaw kwotę z poz. 47");
    connect(Wstaw50Btn, &QToolButton::clicked, this, &TPitDFrm::Wstaw50BtnClick);
    AddKropki({30, 38, 39, 47, 48});
}

// Its click copies the address; its menu also offers the surname.
QToolButton *TPitDFrm::SpouseButton() {
    const int surname = model->Def().IdentityPosition(kRoleMalzonek, IdField::Nazwisko);
    QToolButton *button = AddMenuButton(
        *this, surname, SpouseButtonHint(),
        {{"Ustaw nazwisko małżonka = nazwisko podatnika", [this] { NazwiskoMnuClick(); }},
         {"Ustaw adres zamieszkania małżonka = adres zamieszkania podatnika",
          [this] { AdresMnuClick(); }}});
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setArrowType(Qt::LeftArrow);
    connect(button, &QToolButton::clicked, this, &TPitDFrm::AdresMnuClick);
    return button;
}

void TPitDFrm::NazwiskoMnuClick() {
    CopySpouseSurname(*this, *model);
}

void TPitDFrm::AdresMnuClick() {
    CopySpouseAddress(*this, *model);
}

void TPitDFrm::Wstaw41BtnClick() {
    ApplyAmount(41, model->GetField(40));
}

void TPitDFrm::Wstaw50BtnClick() {
    ApplyAmount(50, model->GetField(49));
}

// The kind of expense decides whether 40 and 42 are filled in.
void TPitDFrm::MemoFieldExit(int n) {
    TFormEditor::MemoFieldExit(n);
    RefreshAmounts();
}

void TPitDFrm::RefreshIdentity() {
    TFormEditor::RefreshIdentity();
    setWindowTitle(model->Caption());
}
