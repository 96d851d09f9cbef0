#include "forms/pitd/pitdfrm.h"

#include "forms/common/editorparts.h"

#include <QToolButton>

namespace {

// Lines of one amount across both columns of the spouses' splits below them.
SectionDef Lines(const FormDef &d, const char *title,
                 std::initializer_list<std::initializer_list<int>> rows) {
    TableDef t = LinesTable(d, rows, {QString(), QString()});
    t.nameStretch = 3;
    for (RowDef &row : t.rows)
        row.total = row.name == "Razem";
    return TableSection(title, t);
}

// The spouses' request to split the amounts of `pit28` (deducted in PIT-28)
// and `pit37` (in PIT-36 or PIT-37) between them, from position `first`.
SectionDef Split(const char *part, int first, int pit28, int pit37) {
    TableDef t{QString(), PersonColumns(), {}};
    t.nameStretch = 3;
    t.rows = {TableRow(QString("Kwota z poz. %1 odliczana w zeznaniu PIT-28").arg(pit28),
                       {first, first + 1}, 2),
              TableRow(QString("Kwota z poz. %1 odliczana w zeznaniu PIT-36 lub PIT-37").arg(pit37),
                       {first + 2, first + 3}, 2)};
    const QByteArray title = QByteArray(part) + " WNIOSEK MAŁŻONKÓW O PODZIAŁ KWOTY ODLICZENIA";
    return TableSection(title.constData(), t);
}

} // namespace

std::vector<PageDef> TPitDFrm::Layout(const FormDef &d) {
    return {
        {"Strona &1",
         {SectionOf(d, "", 2, 1, 2),
          SectionOf(d, "A.1. DANE IDENTYFIKACYJNE I ADRES ZAMIESZKANIA PODATNIKA", 4, 4, 16),
          SectionOf(d, "A.2. DANE IDENTYFIKACYJNE I ADRES ZAMIESZKANIA MAŁŻONKA", 4, 17, 29),
          Lines(d, "B.1. ODSETKI OD KREDYTU MIESZKANIOWEGO", {{30}, {31}, {32}}),
          Split("B.1.1.", 33, 31, 32)}},
        {"Strona &2",
         {SectionOf(d, "B.2. WYDATKI MIESZKANIOWE", 1, 37, 37), Lines(d, "", {{38}, {39}, {40}}),
          Lines(d, "B.3. ODLICZENIE OD DOCHODU", {{41}, {42}}), Split("B.3.1.", 43, 41, 42),
          Lines(d, "C. ODLICZENIE Z TYTUŁU OSZCZĘDZANIA W KASIE MIESZKANIOWEJ", {{47}}),
          Lines(d, "C.1. ODLICZENIA NIE POKRYTE PODATKIEM", {{48}, {49}}),
          Lines(d, "C.2. ODLICZENIE OD PODATKU", {{50}, {51}}), Split("C.2.1.", 52, 50, 51)}},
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
