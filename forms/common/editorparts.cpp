#include "forms/common/editorparts.h"

#include "app/globals.h"
#include "app/messages.h"
#include "forms/common/amtedit.h"
#include "forms/common/formmodel.h"
#include "forms/common/krata.h"
#include "forms/kwoty/kwotydialogs.h"
#include "taxpayers/biuro.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>

SectionDef SectionOf(const FormDef &def, const char *title, int columns, int from, int to,
                     std::initializer_list<int> wide) {
    SectionDef s{QString::fromUtf8(title), columns, {}};
    for (const Position &p : def.Positions()) {
        if (p.number < from || p.number > to)
            continue;
        const bool whole =
            p.kind == PosKind::Memo || std::find(wide.begin(), wide.end(), p.number) != wide.end();
        s.frames.push_back({p.number, p.box, whole ? columns : 1, Ctl::Auto});
    }
    return s;
}

SectionDef TableSection(const char *title, TableDef table) {
    return {QString::fromUtf8(title), 0, {}, std::move(table)};
}

QStringList PersonColumns() {
    return {"podatnik", "małżonek"};
}

RowDef TableRow(const QString &name, std::initializer_list<int> cells, int columns) {
    RowDef row{name, {}};
    const int span = cells.size() == 1 ? columns : 1;
    for (int n : cells)
        row.cells.push_back({n, 0, span, Ctl::Auto});
    return row;
}

TableDef LinesTable(const FormDef &def, std::initializer_list<std::initializer_list<int>> rows,
                    const QStringList &headings) {
    TableDef t{QString(), headings, {}};
    const int columns = std::max(1, static_cast<int>(headings.size()));
    for (std::initializer_list<int> cells : rows) {
        const Position *p = def.Find(*cells.begin());
        t.rows.push_back(TableRow(p ? QString::fromUtf8(p->caption) : QString(), cells, columns));
    }
    return t;
}

QToolButton *AddArrowButton(TFormEditor &editor, int n, const QString &hint) {
    auto *button = new QToolButton;
    button->setText(QString::fromUtf8("»"));
    button->setToolTip(hint);
    editor.AddBeside(n, button);
    return button;
}

QToolButton *AddMenuButton(TFormEditor &editor, int n, const QString &hint,
                           const std::vector<MenuItem> &items) {
    auto *button = new QToolButton;
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolTip(hint);
    auto *menu = new QMenu(button);
    for (const MenuItem &item : items)
        menu->addAction(item.caption, &editor, item.action);
    button->setMenu(menu);
    editor.AddBeside(n, button);
    return button;
}

QToolButton *AddWageCostMenu(TFormEditor &editor, int n) {
    struct Cost {
        const char *text;
        Money amount;
    };
    static const Cost costs[] = {
        {"Pracownik miejscowy - koszty standardowe -", Money::Of(1302, 0)},
        {"Pracownik miejscowy - koszty podwyższone -", Money::Of(1953, 23)},
        {"Pracownik dojeżdżający - koszty standardowe -", Money::Of(1627, 56)},
        {"Pracownik dojeżdżający - koszty podwyższone -", Money::Of(2441, 54)},
    };
    std::vector<MenuItem> items;
    TFormEditor *e = &editor;
    for (const Cost &c : costs)
        items.push_back(
            {QString::fromUtf8(c.text) + " " + FormatCurrency(c.amount), [e, n, amount = c.amount] {
                 e->ApplyAmount(n, amount);
                 if (QWidget *control = e->Amount(n))
                     control->setFocus(Qt::OtherFocusReason);
             }});
    return AddMenuButton(editor, n, QString(), items);
}

QToolButton *AddSpouseMenu(TFormEditor &editor, int n, std::function<void()> surname,
                           std::function<void()> address) {
    QToolButton *button =
        AddMenuButton(editor, n, SpouseButtonHint(),
                      {{"Wprowadź nazwisko małżonka = nazwisko podatnika", std::move(surname)},
                       {"Wprowadź adres zamieszkania małżonka = adres zamieszkania podatnika",
                        std::move(address)}});
    button->setArrowType(Qt::DownArrow);
    return button;
}

QString SpouseButtonHint() {
    return "Wypełnienie pozycji na podstawie\r\ndanych podatnika";
}

void ApplyText(TFormEditor &editor, int n, const QString &text) {
    if (auto *e = qobject_cast<QLineEdit *>(editor.Control(n))) {
        e->setText(text);
        editor.TextFieldExit(n);
    }
}

namespace {

// Answers Enter in a field with `fill`, which puts the default when the
// field holds none and says whether it did.
class TEnterDefault : public QObject {
  public:
    TEnterDefault(QWidget *field, std::function<bool()> fill)
        : QObject(field), fill_(std::move(fill)) {}
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        return (key == Qt::Key_Return || key == Qt::Key_Enter) && fill_();
    }

  private:
    std::function<bool()> fill_;
};

} // namespace

void AddEnterDefault(TFormEditor &editor, int n, const QString &text) {
    auto *e = qobject_cast<QLineEdit *>(editor.Control(n));
    if (!e)
        return;
    e->installEventFilter(new TEnterDefault(e, [&editor, n, e, text] {
        if (!e->text().isEmpty())
            return false;
        ApplyText(editor, n, text);
        return true;
    }));
}

void AddEnterDefault(TFormEditor &editor, int n, Money amount) {
    TAmtEditCalc *e = editor.Amount(n);
    if (!e)
        return;
    e->installEventFilter(new TEnterDefault(e, [&editor, n, e, amount] {
        if (!e->ValueReal().IsZero())
            return false;
        editor.ApplyAmount(n, amount);
        return true;
    }));
}

void CopySpouseSurname(TFormEditor &editor, const TFormModel &model) {
    ApplyText(editor, model.Def().IdentityPosition(kRoleMalzonek, IdField::Nazwisko),
              model.Osoba(kRolePodatnik).Nazwisko);
}

void CopySpouseAddress(TFormEditor &editor, const TFormModel &model) {
    const TOsoba &o = model.Osoba(kRolePodatnik);
    for (IdField f :
         {IdField::Wojew, IdField::Powiat, IdField::Gmina, IdField::Ulica, IdField::Posesja,
          IdField::Lokal, IdField::Miasto, IdField::KodPoczt, IdField::Poczta})
        ApplyText(editor, model.Def().IdentityPosition(kRoleMalzonek, f), o.Text(f));
}

namespace {

// The frame of position 6: the filing method shown, not chosen here. A
// click on it says where the method is changed.
class TSposobFrame : public TKrata {
  public:
    TSposobFrame(int kind, const char *const methods[4], std::function<void()> onClick)
        : onClick_(std::move(onClick)) {
        SetCaption(QString::fromUtf8("6. Wybór sposobu opodatkowania"));
        auto *grid = new QGridLayout(this);
        grid->setContentsMargins(6, fontMetrics().height() + 2, 6, 3);
        const char *boxes[] = {"1. indywidualnie", "2. wspólnie z małżonkiem, zgodnie",
                               "3. wspólnie z małżonkiem, zgodnie",
                               "4. w sposób przewidziany dla osób"};
        for (int i = 0; i < 4; ++i) {
            const QString box = QString::fromUtf8(boxes[i]);
            auto *b = new QCheckBox(box);
            b->setChecked(kind == i);
            b->setFocusPolicy(Qt::NoFocus);
            b->setAttribute(Qt::WA_TransparentForMouseEvents);
            auto *rest = new QLabel(QString::fromUtf8(methods[i]).mid(box.size()));
            rest->setWordWrap(true);
            grid->addWidget(b, 0, i);
            grid->addWidget(rest, 1, i);
        }
    }

  protected:
    void mousePressEvent(QMouseEvent *e) override {
        e->accept();
        onClick_();
    }

  private:
    std::function<void()> onClick_;
};

} // namespace

TKrata *YearFrame(int number) {
    auto *frame = new TKrata;
    frame->SetCaption(QString("%1. Rok").arg(number));
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(6, frame->fontMetrics().height() + 2, 6, 3);
    auto *year = new QLabel("2007");
    year->setObjectName("Rok");
    year->setStyleSheet("font-weight: bold");
    layout->addWidget(year, 0, Qt::AlignCenter);
    return frame;
}

TKrata *FilingMethodFrame(int kind, const char *const methods[4], std::function<void()> onClick) {
    return new TSposobFrame(kind, methods, std::move(onClick));
}

void FilingMethodWarning() {
    ShowWarning(QString::fromUtf8(
        "Zmiany sposobu opodatkowania można dokonać\rw parametrach zestawu formularzy "
        "podatkowych,\rponieważ dotyczy ona nie tylko bieżącej deklaracji,\rale również "
        "dozwolonych załączników."));
}

namespace {

void FocusPosition(TFormEditor &editor, int n) {
    if (QWidget *c = editor.Control(n))
        c->setFocus(Qt::OtherFocusReason);
}

} // namespace

OppButtons AddOppButtons(TFormEditor &editor, TDM &dm, OppPositions at,
                         std::function<Money()> limit) {
    OppButtons b;
    b.wstawPozytek = AddArrowButton(editor, at.amount, "Wstaw 1% kwoty należnego podatku");
    QObject::connect(b.wstawPozytek, &QToolButton::clicked, &editor,
                     [&editor, at, limit] { editor.ApplyAmount(at.amount, limit()); });
    b.pelnomocnik = AddArrowButton(editor, at.proxy, "Wprowadź imię i nazwisko pełnomocnika");
    QObject::connect(b.pelnomocnik, &QToolButton::clicked, &editor, [&editor, &dm, at] {
        TBiuro biuro;
        biuro.Load(dm);
        ApplyText(editor, at.proxy, biuro.RepImie.trimmed() + " " + biuro.RepNazwisko.trimmed());
        FocusPosition(editor, at.proxy);
    });
    b.opp = new QToolButton;
    b.opp->setText("...");
    b.opp->setToolTip(QString::fromUtf8("Organizacje Pożytku Publicznego (OPP)"));
    QObject::connect(b.opp, &QToolButton::clicked, &editor, [&editor, &dm, at] {
        const std::optional<OppChoice> choice = ShowOppChooser(dm, &editor);
        if (!choice)
            return;
        ApplyText(editor, at.name, choice->Nazwa);
        ApplyText(editor, at.krs, choice->KRS);
        FocusPosition(editor, at.amount);
    });
    editor.AddBeside(at.name, b.opp);
    return b;
}

QSpinBox *NumberSpin(int n, bool year, std::function<void()> left, bool blankZero) {
    auto *spin = new QSpinBox;
    spin->setRange(0, year ? 2099 : kMaxNumber);
    if (year || blankZero)
        spin->setSpecialValueText(" "); // nothing entered
    spin->setAlignment(Qt::AlignRight);
    spin->setMaximumWidth(90);
    spin->setObjectName(QString("F%1").arg(n));
    QObject::connect(spin, &QSpinBox::editingFinished, spin, std::move(left));
    return spin;
}
