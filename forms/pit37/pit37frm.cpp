#include "forms/pit37/pit37frm.h"

#include "app/messages.h"
#include "forms/common/amtedit.h"
#include "taxpayers/biuro.h"

#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

const TPit37Frm::Cost TPit37Frm::kCosts[4] = {
    {"Pracownik miejscowy - koszty standardowe -", Money::Of(1302, 0)},
    {"Pracownik miejscowy - koszty podwyższone -", Money::Of(1953, 23)},
    {"Pracownik dojeżdżający - koszty standardowe -", Money::Of(1627, 56)},
    {"Pracownik dojeżdżający - koszty podwyższone -", Money::Of(2441, 54)},
};

namespace {

// The positions of a section: every row of the table from `from` to `to`.
SectionDef Section(const FormDef &def, const char *title, int columns, int from, int to) {
    SectionDef s{QString::fromUtf8(title), columns, {}};
    for (const Position &p : def.Positions())
        if (p.number >= from && p.number <= to && p.kind != PosKind::Count)
            s.frames.push_back({p.number, p.box, p.kind == PosKind::Memo ? columns : 1, Ctl::Auto});
    return s;
}

} // namespace

std::vector<PageDef> TPit37Frm::Layout(const FormDef &d) {
    return {
        {"Strona &1",
         {Section(d, "A. MIEJSCE I CEL SKŁADANIA ZEZNANIA", 2, 1, 8),
          Section(d, "B.1. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA PODATNIKA", 4, 9, 21),
          Section(d, "B.2. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA MAŁŻONKA", 4, 22,
                  34)}},
        {"Strona &2",
         {Section(d, "C.1. DOCHODY PODATNIKA", 5, 35, 61),
          Section(d, "C.2. DOCHODY MAŁŻONKA", 5, 62, 88),
          Section(d, "D. ODLICZENIA OD DOCHODU", 4, 89, 100),
          Section(d, "E. OBLICZENIE PODATKU", 3, 101, 103)}},
        {"Strona &3",
         {Section(d, "F. ODLICZENIA OD PODATKU I OBLICZENIE PODATKU", 4, 104, 115),
          Section(d, "G. INFORMACJA O ZAŁĄCZNIKACH", 3, 116, 121),
          Section(d, "H. DODATKOWE INFORMACJE", 2, 122, 123),
          Section(d, "I. WNIOSEK O PRZEKAZANIE 1% PODATKU NALEŻNEGO", 3, 124, 126),
          Section(d, "J. PEŁNOMOCNIK", 1, 127, 129)}},
    };
}

TPit37Frm::TPit37Frm(TDM &dm, int podatId, QWidget *parent)
    : ModelOwner(dm), TFormEditor(dm, *model, "TPit37Frm", parent) {
    loaded_ = model->Load(podatId);
    if (!loaded_)
        return;
    Build(Layout(model->Def()));
    KosztyBtn = CostButton(36);
    MalKosztyBtn = CostButton(63);
    MalzonekBtn = SpouseButton();
    WstawPozytekBtn = ArrowButton(126, "Wstaw 1% kwoty należnego podatku");
    connect(WstawPozytekBtn, &QToolButton::clicked, this, &TPit37Frm::WstawPozytekBtnClick);
    PelnomocnikBtn = ArrowButton(129, "Wprowadź imię i nazwisko pełnomocnika");
    connect(PelnomocnikBtn, &QToolButton::clicked, this, &TPit37Frm::PelnomocnikBtnClick);
    const bool joint = model->IsJoint();
    MalKosztyBtn->setVisible(joint);
    MalzonekBtn->setVisible(joint);
}

QToolButton *TPit37Frm::CostButton(int n) {
    auto *button = new QToolButton;
    button->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(button);
    for (int i = 0; i < 4; ++i) {
        const QString caption =
            QString::fromUtf8(kCosts[i].text) + " " + FormatMoney2(kCosts[i].amount) + " zł";
        menu->addAction(caption, this, [this, n, i] { CostMnuClick(n, i); });
    }
    button->setMenu(menu);
    AddBeside(n, button);
    return button;
}

QToolButton *TPit37Frm::SpouseButton() {
    auto *button = new QToolButton;
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolTip("Wypełnienie pozycji na podstawie\r\ndanych podatnika");
    auto *menu = new QMenu(button);
    menu->addAction("Wprowadź nazwisko małżonka = nazwisko podatnika", this,
                    &TPit37Frm::NazwiskoMnuClick);
    menu->addAction("Wprowadź adres zamieszkania małżonka = adres zamieszkania podatnika", this,
                    &TPit37Frm::AdresMnuClick);
    button->setMenu(menu);
    AddBeside(22, button);
    return button;
}

QToolButton *TPit37Frm::ArrowButton(int n, const QString &hint) {
    auto *button = new QToolButton;
    button->setText(QString::fromUtf8("»"));
    button->setToolTip(hint);
    AddBeside(n, button);
    return button;
}

void TPit37Frm::CostMnuClick(int n, int item) {
    TAmtEditCalc *e = Amount(n);
    if (!e || item < 0 || item >= 4)
        return;
    e->SetValue(kCosts[item].amount);
    CurrencyFieldExit(n);
    e->setFocus(Qt::OtherFocusReason);
}

void TPit37Frm::Apply(int n, const QString &text) {
    if (auto *e = qobject_cast<QLineEdit *>(Control(n))) {
        e->setText(text);
        TextFieldExit(n);
    }
}

void TPit37Frm::NazwiskoMnuClick() {
    Apply(22, model->Osoba(kRolePodatnik).Nazwisko);
}

void TPit37Frm::AdresMnuClick() {
    const TOsoba &o = model->Osoba(kRolePodatnik);
    for (IdField f :
         {IdField::Wojew, IdField::Powiat, IdField::Gmina, IdField::Ulica, IdField::Posesja,
          IdField::Lokal, IdField::Miasto, IdField::KodPoczt, IdField::Poczta})
        Apply(model->Def().IdentityPosition(kRoleMalzonek, f), o.Text(f));
}

void TPit37Frm::WstawPozytekBtnClick() {
    if (TAmtEditCalc *e = Amount(126)) {
        e->SetValue(model->LimitOPP());
        CurrencyFieldExit(126);
    }
}

void TPit37Frm::PelnomocnikBtnClick() {
    TBiuro biuro;
    biuro.Load(Dm());
    Apply(129, biuro.RepImie.trimmed() + " " + biuro.RepNazwisko.trimmed());
    if (QWidget *c = Control(129))
        c->setFocus(Qt::OtherFocusReason);
}
