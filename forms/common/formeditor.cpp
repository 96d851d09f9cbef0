#include "forms/common/formeditor.h"

#include "app/datebox.h"
#include "app/dialogs.h"
#include "app/dm.h"
#include "app/editorfrm.h"
#include "app/fieldentry.h"
#include "app/fields.h"
#include "app/globals.h"
#include "app/messages.h"
#include "app/nipedit.h"
#include "app/typeahead.h"
#include "forms/common/amtedit.h"
#include "forms/common/formmodel.h"
#include "forms/common/krata.h"
#include "forms/common/rowstore.h"
#include "forms/kwoty/kwotydialogs.h"
#include "taxpayers/numweryf.h"
#include "taxpayers/urzedytbl.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

class TPosFrame : public TKrata {
  public:
    TPosFrame(const QString &caption, QWidget *control) : Control(control) {
        SetCaption(caption);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(4, fontMetrics().height() + 2, 4, 3);
        layout->setSpacing(2);
        layout->addWidget(control);
        // a narrow control (a date) keeps to the left of its frame
        if (control->maximumWidth() < QWIDGETSIZE_MAX)
            layout->addStretch(1);
    }
    // at least a caption and a line; more when the boxes stand one under another
    QSize minimumSizeHint() const override {
        const QSize hint = TKrata::minimumSizeHint();
        return {hint.width(), std::max(hint.height(), fontMetrics().height() * 2 + 14)};
    }
    QWidget *Control;
};

namespace {

// A page of the form: it scrolls down, never sideways, so the window is never
// narrower than the page.
class TPageScroll : public QScrollArea {
  public:
    QSize minimumSizeHint() const override {
        const QSize hint = QScrollArea::minimumSizeHint();
        if (!widget())
            return hint;
        const int width = widget()->minimumSizeHint().width() +
                          verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
        return {std::max(hint.width(), width), hint.height()};
    }
};

// Where an identity edit's completions come from; nothing for the others.
TypeAhead::Source Completions(TDM &dm, IdField f) {
    switch (f) {
    case IdField::Imie:
        return [&dm] {
            QStringList names = dm.Zenskie() + dm.Meskie();
            names.sort();
            return names;
        };
    case IdField::Kraj:
        return [&dm] { return dm.Kraje(); };
    case IdField::Wojew:
        return [] { return QStringList(VoivodeshipNames.begin(), VoivodeshipNames.end()); };
    case IdField::Powiat:
        return [&dm] { return dm.Powiaty(); };
    case IdField::Gmina:
        return [&dm] { return dm.Gminy(); };
    case IdField::Ulica:
        return [&dm] { return dm.Ulice(); };
    case IdField::Miasto:
        return [&dm] { return dm.Miasta(); };
    case IdField::Poczta:
        return [&dm] { return dm.Poczty(); };
    default:
        return {};
    }
}

// A lone box has no number; a caption may begin with it, as on the form; a
// box without a caption is named by its number alone.
QString BoxText(const Position &p) {
    const QString caption = QString::fromUtf8(p.caption);
    if (caption.isEmpty())
        return QString::number(p.box);
    const QString number = p.box > 0 ? QString("%1. ").arg(p.box) : QString();
    return caption.startsWith(number) ? caption : number + caption;
}

} // namespace

QColor WindowsColor(unsigned value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

std::vector<PageDef> LayoutFromDef(const TFormModel &model, const QStringList &captions) {
    const FormDef &def = model.Def();
    std::vector<PageDef> pages;
    for (const Position &p : def.Positions()) {
        if (p.kind == PosKind::Count)
            continue;
        const int page = std::max(0, def.Page(p.number) - 1);
        while (static_cast<int>(pages.size()) <= page) {
            const int i = static_cast<int>(pages.size());
            const QString caption =
                i < captions.size() ? captions[i] : QString("Strona &%1").arg(i + 1);
            pages.push_back({caption, {{QString(), 4, {}}}});
        }
        const int span = p.kind == PosKind::Memo || p.kind == PosKind::Identity ? 2 : 1;
        pages[page].sections.front().frames.push_back({p.number, p.box, span, Ctl::Auto});
    }
    return pages;
}

TFormEditor::TFormEditor(TDM &dm, TFormModel &model, const QString &windowName, QWidget *parent)
    : QDialog(parent), dm_(dm), model_(model) {
    setObjectName(windowName);
    window_.WindowName = windowName;
    auto *layout = new QVBoxLayout(this);
    const SaveCancelButtons buttons = MakeSaveCancel(this);
    PostBtn = buttons.save;
    CancelBtn = buttons.cancel;
    layout->addLayout(buttons.layout);
    Pages = new QTabWidget;
    layout->addWidget(Pages, 1);
    connect(PostBtn, &QPushButton::clicked, this, &TFormEditor::PostBtnClick);
    // Enter applies the field typed in, as leaving it would, and stays there
    KeepEnterInFields(this, [this] { CommitFocused(); });
    resize(1040, 720);
    if (window_.LoadPlacement())
        setGeometry(window_.Bounds());
}

TFormEditor::~TFormEditor() = default;

void TFormEditor::Build(const std::vector<PageDef> &pages) {
    for (const PageDef &page : pages)
        Pages->addTab(BuildPage(page), page.caption);
    Pages->addTab(BuildNotesPage(), "&Notatki");
    verificationPage_ = Pages->addTab(BuildVerificationPage(), "&Weryfikacja");
    connect(Pages, &QTabWidget::currentChanged, this, &TFormEditor::PageControlChange);
    LoadNotes();
    UpdateCaption();
    RefreshAll();
    TakeOpeningState();
}

QWidget *TFormEditor::BuildPage(const PageDef &page) {
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    const int index = Pages->count();
    for (const SectionDef &s : page.sections) {
        QWidget *section = BuildSection(s);
        for (QWidget *w : section->findChildren<QWidget *>())
            if (const auto it = positionOf_.find(w); it != positionOf_.end())
                pageOf_.emplace(it->second, index);
        layout->addWidget(section);
    }
    layout->addStretch(1);
    auto *scroll = new TPageScroll;
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

QWidget *TFormEditor::BuildSection(const SectionDef &section) {
    auto *box = new QWidget;
    auto *outer = new QVBoxLayout(box);
    outer->setContentsMargins(0, 0, 0, 0);
    if (!section.title.isEmpty()) {
        auto *title = new QLabel(section.title);
        title->setStyleSheet("font-weight: bold");
        outer->addWidget(title);
    }
    if (!section.table.rows.empty()) {
        outer->addWidget(BuildTable(section.table));
        return box;
    }
    auto *grid = new QGridLayout;
    grid->setSpacing(0);
    outer->addLayout(grid);
    int row = 0, col = 0;
    for (const FrameDef &f : section.frames) {
        const int span = std::min(f.span, section.columns);
        if (col + span > section.columns) {
            ++row;
            col = 0;
        }
        // the further boxes of a position join its frame
        TKrata *frame = BuildFrame(f);
        if (!frame)
            continue;
        grid->addWidget(frame, row, col, 1, span);
        col += span;
    }
    for (int c = 0; c < section.columns; ++c)
        grid->setColumnStretch(c, 1);
    return box;
}

TKrata *TFormEditor::BuildFrame(const FrameDef &f) {
    const FormDef &def = model_.Def();
    const int row = f.box > 0 ? def.BoxRow(f.pos, f.box) : -1;
    const Position *p = row >= 0 ? &def.Positions()[row] : def.Find(f.pos);
    if (!p) {
        TKrata *custom = CustomFrame(f);
        if (custom)
            frames_.emplace(f.pos, custom);
        return custom;
    }
    QWidget *control = CustomControl(*p);
    if (!control)
        control = MakeControl(f, *p);
    if (p->kind == PosKind::Box && frames_.count(p->number)) {
        frames_[p->number]->layout()->addWidget(control);
        boxes_[{p->number, p->box}] = control;
        positionOf_[control] = p->number;
        return nullptr;
    }
    const QString caption = QString::number(p->number) + ". " + QString::fromUtf8(p->caption);
    auto *frame = new TPosFrame(
        p->kind == PosKind::Box ? QString::number(p->number) + "." : caption, control);
    frame->setToolTip(caption);
    if (f.stacked)
        static_cast<QBoxLayout *>(frame->layout())->setDirection(QBoxLayout::TopToBottom);
    positionOf_[control] = p->number;
    if (f.ctl == Ctl::Switch) {
        auto *label = static_cast<QLabel *>(MakeControl({f.pos, 0, 1, Ctl::Label}, *p));
        frame->layout()->addWidget(label);
        switchLabels_[p->number] = label;
        positionOf_[label] = p->number;
    }
    if (qobject_cast<QComboBox *>(control)) {
        auto *more = new QToolButton;
        more->setText("...");
        more->setToolTip("Urzędy skarbowe");
        frame->layout()->addWidget(more);
        const int n = p->number;
        connect(more, &QToolButton::clicked, this, [this, n] { UrzadBtnClick(n); });
    }
    if (p->kind == PosKind::Box) {
        boxes_[{p->number, p->box}] = control;
        if (!controls_.count(p->number))
            controls_[p->number] = control;
        frames_.emplace(p->number, frame);
    } else {
        controls_[p->number] = control;
        frames_[p->number] = frame;
    }
    return frame;
}

QWidget *TFormEditor::MakeControl(const FrameDef &f, const Position &p) {
    const int n = p.number;
    Ctl ctl = f.ctl;
    if (ctl == Ctl::Auto) {
        switch (p.kind) {
        case PosKind::Input:
        case PosKind::Number:
            ctl = Ctl::Amount;
            break;
        case PosKind::Box:
            ctl = Ctl::Box;
            break;
        case PosKind::Memo:
            ctl = Ctl::Memo;
            break;
        case PosKind::Identity:
        case PosKind::Text:
        case PosKind::Date:
            ctl = Ctl::Edit;
            break;
        default:
            ctl = Ctl::Label;
        }
    }
    switch (ctl) {
    case Ctl::Amount:
    case Ctl::Switch: {
        auto *e = new TAmtEditCalc;
        // amounts are typed with grosze even where the form prints whole zloty
        e->SetDisplayFormat("#,##0.00");
        e->setObjectName(FieldControlName(n));
        e->installEventFilter(this);
        connect(e, &TAmtEditCalc::Exited, this, [this, n] { CurrencyFieldExit(n); });
        return e;
    }
    case Ctl::Box: {
        auto *b = new QCheckBox(BoxText(p));
        const int box = p.box;
        connect(b, &QCheckBox::clicked, this, [this, n, box] { CheckBoxClick(n, box); });
        return b;
    }
    case Ctl::Memo: {
        auto *m = new QPlainTextEdit;
        m->setMaximumHeight(90);
        m->installEventFilter(this);
        return m;
    }
    case Ctl::Edit:
        return MakeEdit(p);
    default: {
        auto *l = new QLabel;
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setObjectName(QString("L%1").arg(n));
        l->installEventFilter(this);
        return l;
    }
    }
}

QWidget *TFormEditor::MakeEdit(const Position &p) {
    const bool identity = p.kind == PosKind::Identity;
    if (identity && p.field == IdField::Urzad)
        return MakeOfficeList(p.number);
    const bool date = p.kind == PosKind::Date || (identity && p.field == IdField::DataUr);
    const bool nip = identity && p.field == IdField::NIP;
    QLineEdit *e = date ? new TDateBox : nip ? new TNipEdit : new QLineEdit;
    if (identity && p.field == IdField::Pesel)
        e->setInputMask(kPeselMask);
    // a text is never longer than its column: nothing typed is cut on saving
    const FormDef &def = model_.Def();
    if (p.kind == PosKind::Text)
        if (const int length = TextColumnLength(def.Table(), def.ColumnOf(p.number)); length > 0)
            e->setMaxLength(length);
    if (TypeAhead::Source source = identity ? Completions(dm_, p.field) : TypeAhead::Source())
        new TypeAhead(e, source, Qt::CaseInsensitive);
    e->installEventFilter(this);
    return e;
}

QWidget *TFormEditor::MakeOfficeList(int n) {
    auto *list = new QComboBox;
    FillOffices(list);
    connect(list, &QComboBox::activated, this, [this, n] { TextFieldExit(n); });
    return list;
}

void TFormEditor::FillOffices(QComboBox *list) {
    list->clear();
    list->addItem(" ", 0);
    QSqlQuery q(dm_.Db());
    if (!dm_.Exec(q, "SELECT UrzadId, Nazwa FROM Urzedy ORDER BY UrzadId"))
        return;
    while (q.next())
        if (const QString name = q.value(1).toString(); !name.trimmed().isEmpty())
            list->addItem(name, q.value(0).toInt());
}

void TFormEditor::UrzadBtnClick(int n) {
    auto *list = qobject_cast<QComboBox *>(Control(n));
    if (!list)
        return;
    const int id = list->currentData().toInt();
    TUrzedyTbl register_(dm_, this);
    register_.Run();
    if (!register_.Changed())
        return;
    FillOffices(list);
    list->setCurrentIndex(std::max(0, list->findData(id)));
    if (register_.AddedId() && list->findData(register_.AddedId()) >= 0) {
        list->setCurrentIndex(list->findData(register_.AddedId()));
        TextFieldExit(n); // the new office becomes the return's
    }
}

QWidget *TFormEditor::BuildNotesPage() {
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    Panel1 = new QPushButton("Edycja");
    connect(Panel1, &QPushButton::clicked, this, &TFormEditor::Panel1Click);
    Notatki = new QTextBrowser;
    layout->addWidget(Panel1, 0, Qt::AlignLeft);
    layout->addWidget(Notatki, 1);
    return page;
}

QWidget *TFormEditor::BuildVerificationPage() {
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    BledyGrid = new QTableWidget(0, 2);
    BledyGrid->setHorizontalHeaderLabels({"Pozycja", "Opis"});
    BledyGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BledyGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    BledyGrid->horizontalHeader()->setStretchLastSection(true);
    BledyGrid->verticalHeader()->hide();
    connect(BledyGrid, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { BledyGridDblClick(row); });
    Podsumowanie = new QLabel;
    Podsumowanie->setFrameShape(QFrame::Panel);
    layout->addWidget(BledyGrid, 1);
    layout->addWidget(Podsumowanie);
    return page;
}

void TFormEditor::LoadNotes() {
    QSqlQuery q(dm_.Db());
    if (dm_.Exec(q, "SELECT Notatki FROM Podatnik WHERE PodatId=?", {model_.PodatId()}) && q.next())
        Notatki->setHtml(q.value(0).toString());
}

void TFormEditor::UpdateCaption() {
    const TOsoba &o = model_.Osoba(kRolePodatnik);
    setWindowTitle(EditorCaption(model_.Def().Symbol(), o.Nazwisko, o.Imie, model_.FilingKind()));
}

QWidget *TFormEditor::Control(int n) const {
    const auto it = controls_.find(n);
    return it == controls_.end() ? nullptr : it->second;
}

TAmtEditCalc *TFormEditor::Amount(int n) const {
    return qobject_cast<TAmtEditCalc *>(Control(n));
}

QLabel *TFormEditor::DerivedLabel(int n) const {
    const auto it = switchLabels_.find(n);
    return it != switchLabels_.end() ? it->second : qobject_cast<QLabel *>(Control(n));
}

QToolButton *TFormEditor::Kropek(int n) const {
    const auto it = kropki_.find(n);
    return it == kropki_.end() ? nullptr : it->second;
}

TKrata *TFormEditor::Frame(int n) const {
    const auto it = frames_.find(n);
    return it == frames_.end() ? nullptr : it->second;
}

QWidget *TFormEditor::BoxControl(int n, int box) const {
    const auto it = boxes_.find({n, box});
    return it == boxes_.end() ? nullptr : it->second;
}

int TFormEditor::RoleOf(int n) const {
    const Position *p = model_.Def().Find(n);
    return p && p->Has(kSpouse) ? kRoleMalzonek : kRolePodatnik;
}

void TFormEditor::CopyEmptyStates() {
    for (const auto &[n, w] : controls_)
        if (auto *e = qobject_cast<TAmtEditCalc *>(w))
            model_.SetEmpty(n, e->IsEmpty());
}

// The model takes the amount as typed; a control that crops to a limit only
// shows the limited amount, and the model applies its own limits.
void TFormEditor::CurrencyFieldExit(int n) {
    CopyEmptyStates();
    if (TAmtEditCalc *e = Amount(n))
        model_.SetField(n, Typed(n, e->ValueReal()));
    // the model may have filled other positions: its empty flags now hold
    RefreshAmounts();
}

// A box of whole zloty takes whole zloty: what is typed there is what prints.
Money TFormEditor::Typed(int n, Money value) const {
    const Position *p = model_.Def().Find(n);
    return p && p->Has(kWhole) ? RoundMoney(kWholeZloty, value) : value;
}

void TFormEditor::TextFieldExit(int n) {
    const Position *p = model_.Def().Find(n);
    if (auto *list = qobject_cast<QComboBox *>(Control(n))) {
        model_.SetUrzad(list->currentText().trimmed());
        RefreshIdentity();
        return;
    }
    auto *e = qobject_cast<QLineEdit *>(Control(n));
    if (!p || !e)
        return;
    if (qobject_cast<TDateBox *>(e)) {
        DateFieldExit(n);
        return;
    }
    if (p->kind == PosKind::Identity)
        IdentityFieldExit(RoleOf(n), p->field, *e);
    else
        model_.Text(n) = e->text();
    RefreshIdentity();
}

void TFormEditor::IdentityFieldExit(int role, IdField f, const QLineEdit &e) {
    const bool masked = !e.inputMask().isEmpty();
    const auto *nip = qobject_cast<const TNipEdit *>(&e);
    const QString text = nip                             ? nip->Nip()
                         : f == IdField::Pesel && masked ? DigitsBoxText(&e)
                                                         : e.text();
    model_.SetIdentityField(role, f, text);
    // a valid PESEL gives the birth date when none is entered
    const TOsoba &o = model_.Osoba(role);
    if (f == IdField::Pesel && o.DataUr.isNull() && !IsBlankId(o.Pesel) && IsValidPesel(o.Pesel))
        model_.SetDataUr(role, PeselBirthDate(o.Pesel));
}

void TFormEditor::DateFieldExit(int n) {
    const Position *p = model_.Def().Find(n);
    auto *e = qobject_cast<TDateBox *>(Control(n));
    if (e && p && p->kind == PosKind::Date)
        model_.SetDate(n, e->Date());
    else if (e)
        model_.SetDataUr(RoleOf(n), e->Date());
    RefreshIdentity();
}

void TFormEditor::MemoFieldExit(int n) {
    if (auto *m = qobject_cast<QPlainTextEdit *>(Control(n)))
        model_.Memo(n) = m->toPlainText().split('\n');
}

void TFormEditor::CheckBoxClick(int n, int box) {
    if (auto *b = qobject_cast<QCheckBox *>(BoxControl(n, box)))
        model_.SetBox(n, box, b->isChecked());
    RefreshBoxes();
}

QString TFormEditor::LabelText(int n) const {
    const Position *p = model_.Def().Find(n);
    const Money v = model_.GetPole(n);
    return p && p->Has(kWhole) ? FormatMoney0(v) : FormatMoney2(v);
}

bool TFormEditor::IsInput(int n) const {
    const Position *p = model_.Def().Find(n);
    if (!p)
        return false;
    const QWidget *c = Control(n);
    const bool input = c && !qobject_cast<const QLabel *>(c);
    return input && AmountShown(n) && FrameShown(n);
}

bool TFormEditor::FrameShown(int n) const {
    const Position *p = model_.Def().Find(n);
    return !p || !p->Has(kSpouse) || model_.SpouseCounts();
}

int TFormEditor::ItemizedRole(int) const {
    return model_.PersonIndex();
}

void TFormEditor::SetFrameColours() {
    const QColor window = palette().color(QPalette::Base);
    const QColor face = palette().color(QPalette::Button);
    for (const auto &[n, frame] : frames_) {
        frame->SetBrush(IsInput(n) ? window : face);
        const bool shown = FrameShown(n);
        for (QWidget *w : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            w->setVisible(shown);
        if (const auto it = switchLabels_.find(n); shown && it != switchLabels_.end()) {
            it->second->setVisible(!AmountShown(n));
            Control(n)->setVisible(AmountShown(n));
        }
    }
    for (const auto &[key, box] : boxes_)
        box->setVisible(FrameShown(key.first));
}

void TFormEditor::RefreshAll() {
    SetFrameColours();
    for (const auto &[n, w] : controls_)
        if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            m->setPlainText(model_.Memo(n).join('\n'));
    RefreshAmounts();
    RefreshIdentity();
    RefreshBoxes();
}

void TFormEditor::RefreshAmounts() {
    for (const auto &[n, w] : controls_) {
        if (auto *e = qobject_cast<TAmtEditCalc *>(w)) {
            RefreshAmountHint(n, e);
            // what the user is typing stays; a focused field he has not
            // changed shows what the model now holds
            if (e->Changed())
                continue;
            if (model_.IsEmpty(n))
                e->SetIsEmpty(true);
            else
                e->SetValue(model_.GetEntered(n));
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            RefreshLabel(n, l);
        }
    }
    for (const auto &[n, l] : switchLabels_)
        RefreshLabel(n, l);
}

void TFormEditor::RefreshLabel(int n, QLabel *l) {
    const Position *p = model_.Def().Find(n);
    if (p && p->kind == PosKind::Count) {
        l->setText(model_.GetDruk(n) ? QString::number(model_.AttachmentCount(n)) : QString());
        return;
    }
    if (!p || !p->IsAmount())
        return;
    l->setText(model_.GetDruk(n) ? LabelText(n) : QString());
    const FieldHint &h = model_.Hint(n);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText,
                 h.color ? WindowsColor(h.color) : palette().color(QPalette::WindowText));
    l->setPalette(pal);
    l->setToolTip(h.show ? h.text : QString());
}

void TFormEditor::RefreshAmountHint(int n, TAmtEditCalc *e) {
    ShowHint(e, model_.Hint(n));
}

void TFormEditor::ShowHint(QWidget *w, const FieldHint &h) const {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, h.color ? WindowsColor(h.color) : palette().color(QPalette::Text));
    w->setPalette(pal);
    w->setToolTip(h.show ? h.text : QString());
}

void TFormEditor::RefreshIdentity() {
    for (const auto &[n, w] : controls_) {
        if (auto *list = qobject_cast<QComboBox *>(w))
            list->setCurrentIndex(std::max(0, list->findData(model_.UrzadIdByName())));
        auto *e = qobject_cast<QLineEdit *>(w);
        const Position *p = model_.Def().Find(n);
        if (!e || !p || qobject_cast<TAmtEditCalc *>(w))
            continue;
        if (p->kind == PosKind::Identity) {
            const QString text = p->field == IdField::Urzad
                                     ? model_.Urzad()
                                     : model_.Osoba(RoleOf(n)).Text(p->field);
            if (auto *nip = qobject_cast<TNipEdit *>(e))
                nip->SetNip(text);
            else if (auto *date = qobject_cast<TDateBox *>(e))
                date->SetDate(model_.Osoba(RoleOf(n)).DataUr);
            else
                e->setText(text);
            ShowHint(e, model_.IdentityHint(RoleOf(n), p->field));
        } else if (p->kind == PosKind::Text) {
            e->setText(model_.Text(n));
            ShowHint(e, model_.Hint(n));
        } else if (auto *date = qobject_cast<TDateBox *>(e); date && p->kind == PosKind::Date) {
            date->SetDate(model_.GetDate(n));
        }
    }
    UpdateCaption();
}

void TFormEditor::RefreshBoxes() {
    for (const auto &[key, w] : boxes_)
        if (auto *b = qobject_cast<QCheckBox *>(w))
            b->setChecked(model_.GetBox(key.first, key.second));
}

void TFormEditor::PageControlChange(int index) {
    if (index != verificationPage_)
        return;
    model_.Check();
    const std::vector<TBlad> &errors = dm_.Errors();
    BledyGrid->setRowCount(static_cast<int>(errors.size()));
    for (int i = 0; i < static_cast<int>(errors.size()); ++i) {
        BledyGrid->setItem(i, 0, new QTableWidgetItem(QString::number(errors[i].NrPola)));
        BledyGrid->setItem(i, 1, new QTableWidgetItem(errors[i].Opis));
    }
    Podsumowanie->setText(dm_.ErrorSummary());
}

void TFormEditor::BledyGridDblClick(int row) {
    const std::vector<TBlad> &errors = dm_.Errors();
    if (row >= 0 && row < static_cast<int>(errors.size()) && errors[row].NrPola > 0)
        JumpTo(errors[row].NrPola);
}

bool TFormEditor::JumpTo(int n) {
    QWidget *c = Control(n);
    const auto page = pageOf_.find(n);
    // derived labels take no input: a finding there has nowhere to go
    if (!c || qobject_cast<QLabel *>(c) || page == pageOf_.end() || c->isHidden())
        return false;
    Pages->setCurrentIndex(page->second);
    c->setFocus(Qt::OtherFocusReason);
    return true;
}

void TFormEditor::Panel1Click() {
    TEditorFrm(dm_, model_.PodatId(), this).exec();
    LoadNotes();
}

bool TFormEditor::Validate() {
    const TOsoba &o = model_.Osoba(kRolePodatnik);
    if (o.Nazwisko.trimmed().isEmpty()) {
        ShowWarning("Nazwisko musi być podane.");
        return false;
    }
    if (o.Imie.trimmed().isEmpty()) {
        ShowWarning("Imię musi być podane.");
        return false;
    }
    return true;
}

void TFormEditor::LabelClick(int n) {
    if (QLabel *l = DerivedLabel(n); l && !l->toolTip().trimmed().isEmpty())
        ShowWarning(l->toolTip());
}

void TFormEditor::AddBeside(int n, QWidget *w) {
    if (TKrata *frame = Frame(n))
        frame->layout()->addWidget(w);
}

void TFormEditor::AddKropki(std::initializer_list<int> positions) {
    for (int n : positions) {
        auto *button = new QToolButton;
        button->setText("...");
        button->setObjectName(QString("Kropek%1").arg(n));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, n] { KropekClick(n); });
        AddBeside(n, button);
        kropki_[n] = button;
    }
    SetFrameColours();
}

void TFormEditor::KropekClick(int n) {
    const ItemizedKey key{model_.PodatId(), model_.Def().Code(), model_.NrZal(), ItemizedRole(n),
                          n};
    if (const std::optional<Money> total = ShowItemized(dm_, key, this))
        ApplyAmount(n, *total);
}

void TFormEditor::ApplyAmount(int n, Money value) {
    if (TAmtEditCalc *e = Amount(n)) {
        e->SetValue(value);
        CurrencyFieldExit(n);
    }
}

bool TFormEditor::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const auto it = positionOf_.find(watched);
        if (key->key() == Qt::Key_Up && key->modifiers() == Qt::AltModifier &&
            it != positionOf_.end() && Kropek(it->second)) {
            KropekClick(it->second);
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress && qobject_cast<QLabel *>(watched)) {
        if (const auto it = positionOf_.find(watched); it != positionOf_.end())
            LabelClick(it->second);
    }
    // amount controls report their own exit
    if (event->type() == QEvent::FocusOut && !qobject_cast<TAmtEditCalc *>(watched)) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        const auto it = positionOf_.find(watched);
        if (it != positionOf_.end() && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason) {
            if (qobject_cast<QPlainTextEdit *>(watched))
                MemoFieldExit(it->second);
            else
                TextFieldExit(it->second);
        }
    }
    return QDialog::eventFilter(watched, event);
}
