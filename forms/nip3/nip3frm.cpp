#include "forms/nip3/nip3frm.h"

#include "app/dm.h"
#include "app/globals.h"
#include "forms/common/editorparts.h"
#include "forms/common/identityeditor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

std::vector<PageDef> TNip3Frm::Layout(const FormDef &d) {
    return {
        {"Strona &1",
         {SectionOf(d, "", 2, 1, 1), SectionOf(d, "A. MIEJSCE I CEL SKŁADANIA ZGŁOSZENIA", 2, 4, 7),
          SectionOf(d, "B. DANE IDENTYFIKACYJNE\nB.1. DANE OSOBY FIZYCZNEJ", 3, 8, 20),
          SectionOf(d, "Pozycje, w których nastąpiła zmiana danych", 1, 21, 21),
          SectionOf(d, "B.2. ZAGRANICZNE NUMERY IDENTYFIKACYJNE", 2, 22, 25),
          SectionOf(d, "B.3. ADRES ZAMIESZKANIA", 4, 26, 36)}},
        {"Strona &2",
         {SectionOf(d, "B.4. ADRES ZAMELDOWANIA", 4, 37, 49, {37, 38}),
          SectionOf(d, "B.5. DANE KONTAKTOWE", 3, 50, 52),
          SectionOf(d, "B.6. RACHUNEK OSOBISTY", 4, 53, 57),
          SectionOf(d, "C. ZAKOŃCZENIE DZIAŁALNOŚCI GOSPODARCZEJ", 1, 58, 58),
          SectionOf(d, "D. INFORMACJA O ZAŁĄCZNIKACH", 1, 59, 60),
          SectionOf(d, "E. OŚWIADCZENIE I PODPIS SKŁADAJĄCEGO / PEŁNOMOCNIKA", 3, 61, 65, {64}),
          SectionOf(d, "F. DANE PODMIOTU PRZEKAZUJĄCEGO ZGŁOSZENIE", 2, 67, 68)}},
    };
}

TNip3Frm::TNip3Frm(TDM &dm, int podatId, int roleIndex, QWidget *parent)
    : EditorModel(dm), TIdentityFormEditor(dm, *model, "TNip3Frm", parent) {
    loaded_ = model->Load(podatId, roleIndex);
    if (!loaded_)
        return;
    Build(Layout(model->Def()));
    NameChangedBoxes();
    AddButtons();
    AddEntryHelp();
}

// The PESEL and the ten-digit NIPs take digits only.
int TNip3Frm::Digits(int n) const {
    return n == 8 ? 11 : n == 63 || n == 67 ? 10 : 0;
}

// The boxes of 21 are named by the positions whose data changed.
void TNip3Frm::NameChangedBoxes() {
    for (int box = 8; box <= 20; ++box)
        if (auto *b = qobject_cast<QCheckBox *>(BoxControl(21, box)))
            b->setText(QString::number(box));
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

void TNip3Frm::AddEntryHelp() {
    TDM &dm = Dm();
    AddEnterDefault(*this, 18, QString::fromUtf8("Dowód osobisty"));
    AddEnterDefault(*this, 20, "Polskie");
    AddEnterDefault(*this, 27, "Polska");
    AddEnterDefault(*this, 40, "Polska");
    const auto offices = [&dm] { return OfficeNames(dm); };
    const auto firstNames = [&dm] {
        QStringList names = dm.Zenskie() + dm.Meskie();
        names.sort();
        return names;
    };
    const auto countries = [&dm] { return dm.Kraje(); };
    for (int n : {5, 7})
        AddTypeAhead(*this, n, offices);
    for (int n : {11, 61})
        AddTypeAhead(*this, n, firstNames);
    AddTypeAhead(*this, 12, [&dm] { return dm.Meskie(); });
    AddTypeAhead(*this, 13, [&dm] { return dm.Zenskie(); });
    for (int n : {15, 47})
        AddTypeAhead(*this, n, [&dm] { return dm.Miasta(); });
    for (int n : {40, 53})
        AddTypeAhead(*this, n, countries);
    AddTypeAhead(*this, 41,
                 [] { return QStringList(VoivodeshipNames.begin(), VoivodeshipNames.end()); });
    AddTypeAhead(*this, 42, [&dm] { return dm.Powiaty(); });
    AddTypeAhead(*this, 43, [&dm] { return dm.Gminy(); });
    AddTypeAhead(*this, 44, [&dm] { return dm.Ulice(); });
    AddTypeAhead(*this, 49, [&dm] { return dm.Poczty(); });
}

bool TNip3Frm::SetText(int n, const QString &text) {
    if (n == 8)
        model->SetPesel(text);
    else if (n == 56)
        model->SetAccount(text);
    else if (n == 1 || n == 63 || n == 67)
        model->SetNip(n, text);
    else
        return false;
    return true;
}

bool TNip3Frm::SetDateOf(int n, const QDate &date) {
    if (n != 14)
        return false;
    model->SetBirthDate(date);
    return true;
}

bool TNip3Frm::SetBoxOf(int n, int box, bool flag) {
    if (n == 4)
        model->SetPurpose(box, flag);
    else if (n == 6)
        model->SetOfficeChange(box, flag);
    else if (n == 16)
        model->SetSex(box, flag);
    else
        return false;
    return true;
}

void TNip3Frm::RefreshIdentity() {
    TFormEditor::RefreshIdentity();
    setWindowTitle(model->Caption());
}
