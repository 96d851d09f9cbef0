#include "app/mainform.h"

#include "app/dm.h"
#include "app/globals.h"
#include "app/icons.h"
#include "app/messages.h"
#include "app/register.h"
#include "app/registercolumns.h"
#include "app/registerview.h"
#include "app/sortheader.h"
#include "app/statement.h"
#include "app/taxpayerops.h"
#include "app/wyborzal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QSqlQuery>
#include <QTableView>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <set>

namespace {

const char *kMainReturnTables[] = {"Pit36", "Pit36L", "Pit37", "Pit38"};
const int kMainReturnCodes[] = {kPit36, kPit36L, kPit37, kPit38};

void ShowAbout(QWidget *parent) {
    QDialog about(parent);
    about.setWindowTitle("O programie...");
    auto *icon = new QLabel(&about);
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    auto *title = new QLabel("ULVO-36,37/2007", &about);
    QFont font = title->font();
    font.setPointSize(font.pointSize() + 6);
    font.setBold(true);
    title->setFont(font);
    auto *ok = new QPushButton("OK", &about);
    QObject::connect(ok, &QPushButton::clicked, &about, &QDialog::accept);
    auto *layout = new QGridLayout(&about);
    layout->addWidget(icon, 0, 0);
    layout->addWidget(title, 0, 1);
    layout->addWidget(ok, 1, 1, Qt::AlignRight);
    about.exec();
}

// At the first start the window is as wide as the register's columns and
// the buttons beside them need, within the screen; later the user's own size
// is kept.
void WidenToShowEveryColumn(QMainWindow *window, QTableView *grid) {
    grid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    const int needed = window->sizeHint().width();
    grid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    const QRect screen = window->screen()->availableGeometry();
    QRect bounds = window->geometry();
    bounds.setWidth(std::min(std::max(bounds.width(), needed), screen.width()));
    if (bounds.right() > screen.right())
        bounds.moveLeft(std::max(screen.left(), screen.right() - bounds.width()));
    window->setGeometry(bounds);
}

} // namespace

TMainForm::TMainForm(TDM &dm, QWidget *parent)
    : QMainWindow(parent), dm_(dm), model_(new TRegisterModel(dm, this)),
      view_(new TRegisterView(*model_, this)),
      columns_(new TRegisterColumns(*model_, dm.DataFolder(), this)), chooser_(new TWyborZal(this)),
      settings_(ProgramSettings::Read()) {
    setObjectName("MainForm");
    setWindowTitle("Ulvo 2007 Rozliczenie roczne");
    settings_.ApplyToGlobals();
    BuildActions();
    BuildMenus();
    BuildToolbar();
    setCentralWidget(BuildCentre());
    SetShadingCaption();
    setGeometry(settings_.bounds);
    if (!settings_.boundsStored)
        WidenToShowEveryColumn(this, grid_);
    model_->Reload();
    if (view_->rowCount() > 0)
        SelectRow(0);
    RefreshRegisterButtons();
    RefreshFormActions();
    ShowNotes();
}

TMainForm::~TMainForm() {
    columns_->Stop();
    settings_.bounds = geometry();
    settings_.TakeFromGlobals();
    settings_.Write();
}

QAction *TMainForm::Action(const QString &objectName) const {
    return findChild<QAction *>(objectName);
}

void TMainForm::BuildActions() {
    auto make = [this](const QString &name, const QString &text, auto slot) {
        auto *a = new QAction(text, this);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    dodaj_ = make("Dodaj", "&Dodaj", &TMainForm::DodajClick);
    popraw_ = make("Popraw", "&Popraw", &TMainForm::PoprawClick);
    usun_ = make("Usun", QString::fromUtf8("&Usuń"), &TMainForm::UsunClick);
    przelew_ =
        make("Przelew", "P&rzelew", [this] { RunCommand("Transfer", StoreUse::TaxpayerCommand); });
    porownanie_ = make("Porownanie", "Wspólnie/o&sobno", &TMainForm::PorownanieClick);
    porownanie_->setToolTip(
        QString::fromUtf8("Porównanie rozliczenia wspólnego z małżonkiem i indywidualnego"));
    kopiuj_ = make("Kopiuj", "Kopiuj", &TMainForm::KopiujClick);
    notatki_ = make("Notatki", "No&tatki", [this] {
        RunCommand("Notes", StoreUse::TaxpayerCommand);
        ShowNotes();
    });
    zamknij_ = make("Zamknij", "&Zamknij", &QWidget::close);
    eksport_ = make("Eksport", "&Eksport wybranych zestawów",
                    [this] { RunCommand("ExportSets", StoreUse::TaxpayerCommand); });
    cieniowanie_ = make("Cieniowanie", "Cieniowanie", &TMainForm::CieniowanieClick);
    copyFromGrid_ = make("KopiujDane", "Kopiuj dane podatnika", &TMainForm::KopiujClick);
    for (int r = 0; r < kRows; ++r) {
        const QString caption = r == kMainRow ? mainSymbol_ : FormRowCaption(r - 1);
        ActionRow &row = rows_[r];
        row.overprint = make(QString("Nadruk%1").arg(r), caption,
                             [this, r] { FormAction(r, PrintMode::Overprint); });
        row.preview = make(QString("Podglad%1").arg(r), caption,
                           [this, r] { FormAction(r, PrintMode::Preview); });
        row.overprint->setIcon(OverprintIcon());
        row.preview->setIcon(PreviewIcon());
        row.print = make(QString("Wydruk%1").arg(r), caption,
                         [this, r] { FormAction(r, PrintMode::Print); });
    }
}

void TMainForm::BuildMenus() {
    QMenu *system = menuBar()->addMenu("System");
    system->addAction(QString::fromUtf8("Wczytaj dane podatników z 2006 r."), this,
                      [this] { RunCommand("Import2006"); });
    system->addAction(QString::fromUtf8("Wczytaj dane podatników - Biuro IPS"), this,
                      [this] { RunCommand("ImportIps"); });
    system->addAction("Dane biura rachunkowego", this, [this] { RunCommand("OfficeData"); });
    system->addAction(eksport_);
    system->addAction("&Import zestawu", this, [this] { RunCommand("ImportSet"); });
    system->addSeparator();
    system->addAction(QString::fromUtf8("Zakończ"), this, &TMainForm::ZakonczClick);

    QMenu *options = menuBar()->addMenu("Op&cje");
    options->addAction("&Parametry domyślne", this, [this] { RunCommand("Defaults"); });
    options->addAction("Czcionka wydruku / nadruku", this, [this] { RunCommand("PrintFont"); });
    options->addAction(cieniowanie_);
    options->addAction(QString::fromUtf8("Korekta współrzędnych nadruku"), this,
                       [this] { RunCommand("PrintCorrections"); });

    QMenu *overprint = menuBar()->addMenu("N&adruk");
    QMenu *print = menuBar()->addMenu("&Wydruk");
    for (int r = 0; r < kRows; ++r) {
        overprint->addAction(rows_[r].overprint);
        print->addAction(rows_[r].print);
    }
    print->addSeparator();
    QAction *toPdf = print->addAction(QString::fromUtf8("Zeznania do plików PDF..."), this,
                                      [this] { RunCommand("OfficePdf"); });
    toPdf->setObjectName("ZeznaniaPdf");
    QAction *toPrinter = print->addAction(QString::fromUtf8("Wydruk zeznań na drukarce..."), this,
                                          [this] { RunCommand("OfficePrint"); });
    toPrinter->setObjectName("ZeznaniaDrukarka");
    QAction *offices = menuBar()->addAction(QString::fromUtf8("Urzęd&y"));
    connect(offices, &QAction::triggered, this, [this] {
        RunCommand("TaxOffices");
        RefreshFormActions();
    });
    QAction *about = menuBar()->addAction("&O pro&gramie");
    connect(about, &QAction::triggered, this, [this] { ShowAbout(this); });
}

void TMainForm::BuildToolbar() {
    QToolBar *bar = addToolBar("Narzędzia");
    bar->setObjectName("Toolbar");
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction *a : {dodaj_, popraw_, usun_, przelew_, porownanie_, kopiuj_, notatki_, zamknij_})
        a->setShortcut(QKeySequence::mnemonic(a->text()));
    for (QAction *a : {dodaj_, popraw_, usun_, przelew_, porownanie_, kopiuj_, notatki_})
        bar->addAction(a);
    auto *spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    bar->addAction(zamknij_);
}

QWidget *TMainForm::BuildCentre() {
    grid_ = new QTableView;
    grid_->setObjectName("PodatnikGrid");
    grid_->setHorizontalHeader(new TSortHeader(grid_));
    grid_->setModel(view_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    QHeaderView *header = grid_->horizontalHeader();
    header->setStretchLastSection(true);
    header->setSortIndicator(TRegisterModel::Nazwisko, Qt::AscendingOrder);
    grid_->setSortingEnabled(true);
    const int widths[] = {40, 140, 90, 60, 70, 70, 40, 110, 100, 120, 55};
    static_assert(std::size(widths) == TRegisterModel::ColumnCount - 1);
    for (int c = 0; c < int(std::size(widths)); ++c) // no title cut
        grid_->setColumnWidth(c, std::max(widths[c], header->sectionSizeHint(c)));
    grid_->viewport()->installEventFilter(this); // the first paint starts the figures
    connect(header, &QHeaderView::sortIndicatorChanged, this,
            [this] { grid_->scrollTo(grid_->selectionModel()->currentIndex()); });
    grid_->setContextMenuPolicy(Qt::ActionsContextMenu);
    grid_->addAction(copyFromGrid_);
    connect(grid_, &QTableView::doubleClicked, this, [this] {
        if (popraw_->isEnabled())
            PoprawClick();
    });
    connect(grid_, &QTableView::activated, this, [this] {
        if (popraw_->isEnabled())
            PoprawClick();
    });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        ShowNotes();
        RefreshFormActions();
    });
    // the filter drops and takes rows as the figures come in
    connect(view_, &QAbstractItemModel::rowsRemoved, this, &TMainForm::KeepCurrent);
    connect(view_, &QAbstractItemModel::rowsInserted, this, &TMainForm::KeepCurrent);

    notes_ = new QTextBrowser;
    notes_->setObjectName("NotatkiPane");
    auto *split = new QSplitter(Qt::Vertical);
    split->addWidget(grid_);
    split->addWidget(notes_);
    split->setStretchFactor(0, 4);
    split->setStretchFactor(1, 1);

    auto *groups = new QVBoxLayout;
    groups->addWidget(BuildButtonGroup("Podatnik", kMainRow, 1 + kRowNip3));
    groups->addWidget(
        BuildButtonGroup(QString::fromUtf8("Małżonek"), 1 + kRowPitBSpouse, 1 + kRowNip3Spouse));
    groups->addStretch();

    auto *top = new QHBoxLayout;
    top->addWidget(split, 1);
    top->addLayout(groups);
    auto *centre = new QWidget;
    auto *layout = new QVBoxLayout(centre);
    layout->addLayout(top, 1);
    layout->addWidget(BuildSearchBar());
    return centre;
}

QWidget *TMainForm::BuildButtonGroup(const QString &title, int firstRow, int lastRow) {
    auto *box = new QGroupBox(title);
    auto *grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    const char *heads[] = {"Edycja\nformularza", "Nadruk na\nformularzu", "Podgląd\ni wydruk"};
    for (int c = 0; c < 3; ++c) {
        auto *head = new QLabel(QString::fromUtf8(heads[c]));
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, c);
    }
    for (int r = firstRow; r <= lastRow; ++r) {
        const QString symbol =
            r == kMainRow ? mainSymbol_ : FormSymbols[FormRows()[r - 1].formCode];
        auto *edit = new QPushButton(symbol);
        edit->setObjectName(QString("Edycja%1").arg(r));
        edit->setMinimumWidth(70);
        connect(edit, &QPushButton::clicked, this, [this, r] { EditClick(r); });
        rows_[r].edit = edit;
        auto *overprint = new QToolButton;
        overprint->setDefaultAction(rows_[r].overprint);
        overprint->setToolButtonStyle(Qt::ToolButtonIconOnly);
        overprint->setToolTip("Nadruk na formularzu: " + rows_[r].overprint->text());
        auto *preview = new QToolButton;
        preview->setDefaultAction(rows_[r].preview);
        preview->setToolButtonStyle(Qt::ToolButtonIconOnly);
        preview->setToolTip(QString::fromUtf8("Podgląd i wydruk: ") + rows_[r].preview->text());
        const int line = r - firstRow + 1;
        grid->addWidget(edit, line, 0);
        grid->addWidget(overprint, line, 1, Qt::AlignCenter);
        grid->addWidget(preview, line, 2, Qt::AlignCenter);
    }
    return box;
}

QWidget *TMainForm::BuildSearchBar() {
    auto *bar = new QWidget;
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *surnameLabel = new QLabel("&Nazwisko");
    surname_ = new QLineEdit;
    surname_->setObjectName("EdNazwisko");
    surnameLabel->setBuddy(surname_);
    connect(surname_, &QLineEdit::textChanged, this, &TMainForm::NazwiskoChange);
    auto *clearSurname = new QPushButton(QString::fromUtf8("×"));
    clearSurname->setToolTip(QString::fromUtf8("Wyczyść"));
    clearSurname->setFixedWidth(28);
    connect(clearSurname, &QPushButton::clicked, surname_, &QLineEdit::clear);

    auto *nipLabel = new QLabel("N&IP");
    nip_ = new QLineEdit;
    nip_->setObjectName("EdNIP");
    nip_->setInputMask("999-999-99-99;_");
    nipLabel->setBuddy(nip_);
    auto *search = new QPushButton("Szukaj");
    search->setObjectName("SzukajNip");
    connect(search, &QPushButton::clicked, this, &TMainForm::NipSearchClick);
    connect(nip_, &QLineEdit::returnPressed, this, &TMainForm::NipSearchClick);
    auto *clearNip = new QPushButton(QString::fromUtf8("×"));
    clearNip->setToolTip(QString::fromUtf8("Wyczyść"));
    clearNip->setFixedWidth(28);
    connect(clearNip, &QPushButton::clicked, nip_, &QLineEdit::clear);

    zBledami_ = new QCheckBox(QString::fromUtf8("z błędami"));
    zBledami_->setObjectName("ZBledami");
    zBledami_->setToolTip(QString::fromUtf8("Tylko podatnicy, których zeznanie ma błędy"));
    connect(zBledami_, &QCheckBox::toggled, this, &TMainForm::ZBledamiClick);

    for (QWidget *w : std::initializer_list<QWidget *>{surnameLabel, surname_, clearSurname})
        layout->addWidget(w);
    layout->addSpacing(24);
    for (QWidget *w : std::initializer_list<QWidget *>{nipLabel, nip_, search, clearNip})
        layout->addWidget(w);
    layout->addSpacing(24);
    layout->addWidget(zBledami_);
    layout->addStretch();
    return bar;
}

int TMainForm::CurrentId() const {
    return view_->IdAt(grid_->selectionModel()->currentIndex().row());
}

void TMainForm::SelectRow(int row) {
    // not selectRow: it would extend the selection while Shift is held for a
    // capital letter typed in the search box
    const int column = std::max(0, grid_->selectionModel()->currentIndex().column());
    grid_->selectionModel()->setCurrentIndex(
        view_->index(row, column), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TMainForm::SelectTaxpayer(int podatId) {
    if (view_->RowOf(podatId) < 0 && model_->RowOf(podatId) >= 0)
        zBledami_->setChecked(false); // the filter hides him
    const int row = view_->RowOf(podatId);
    if (row < 0)
        return;
    SelectRow(row);
    grid_->scrollTo(view_->index(row, 0));
}

void TMainForm::KeepCurrent() {
    const QModelIndex current = grid_->selectionModel()->currentIndex();
    if (!current.isValid() && view_->rowCount() > 0)
        SelectRow(0);
    else if (current.isValid() && !grid_->selectionModel()->hasSelection())
        SelectRow(current.row());
    RefreshRegisterButtons();
}

void TMainForm::ZBledamiClick(bool only) {
    const int id = CurrentId();
    view_->SetOnlyWithFindings(only);
    if (view_->RowOf(id) >= 0)
        SelectTaxpayer(id);
    else if (view_->rowCount() > 0) // the filter hid him: the list from its top
        SelectRow(0);
    grid_->scrollTo(grid_->selectionModel()->currentIndex());
    RefreshRegisterButtons();
    ShowNotes();
    RefreshFormActions();
}

std::vector<int> TMainForm::AllIds() const {
    std::vector<int> ids = view_->Ids();
    if (int(ids.size()) < model_->rowCount()) {
        const std::set<int> shown(ids.begin(), ids.end());
        for (int id : model_->Ids())
            if (!shown.count(id))
                ids.push_back(id);
    }
    return ids;
}

void TMainForm::ComputeUnknown() {
    if (columnsStarted_)
        columns_->RefreshUnknown(AllIds());
}

void TMainForm::RecomputeAfter(qint64 rowsWrittenBefore, int podatId) {
    if (RowsWritten(dm_.Db()) == rowsWrittenBefore)
        return;
    if (podatId)
        columns_->Refresh({podatId});
    else
        columns_->Refresh(AllIds());
}

std::vector<int> TMainForm::Chosen() const {
    std::vector<int> rows;
    for (const QModelIndex &index : grid_->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    std::vector<int> ids;
    for (int row : rows)
        ids.push_back(view_->IdAt(row));
    if (ids.empty() && CurrentId())
        ids.push_back(CurrentId());
    return ids;
}

void TMainForm::ReloadRegister(int keepId) {
    const int oldRow = grid_->selectionModel()->currentIndex().row();
    model_->Reload();
    if (model_->RowOf(keepId) >= 0)
        SelectTaxpayer(keepId);
    else if (view_->rowCount() > 0)
        SelectRow(std::clamp(oldRow, 0, view_->rowCount() - 1));
    ShowNotes();
    ComputeUnknown();
}

QString TMainForm::CurrentPerson() const {
    const int row = grid_->selectionModel()->currentIndex().row();
    return view_->index(row, TRegisterModel::Nazwisko).data().toString() + '\n' +
           view_->index(row, TRegisterModel::Imie).data().toString();
}

bool TMainForm::FollowStore(StoreUse use) {
    const int id = CurrentId();
    const QString person = CurrentPerson();
    const TDM::StoreChange change = dm_.CheckStore();
    if (change == TDM::StoreChange::None)
        return true;
    ReloadRegister(id);
    if (columnsStarted_) // anything may have changed
        columns_->Refresh(AllIds());
    RefreshRegisterButtons();
    RefreshFormActions();
    if (change == TDM::StoreChange::Lost) {
        // once on activation (its message box activates the window again), at every command
        if (use != StoreUse::Activation || !storeLost_)
            ShowError(dm_.FatalError());
        storeLost_ = true;
        return false;
    }
    storeLost_ = false;
    if (use != StoreUse::TaxpayerCommand || id == 0 ||
        (CurrentId() == id && CurrentPerson() == person))
        return true;
    ShowWarning(MissingTaxpayerMessage(id));
    return false;
}

void TMainForm::ShowNotes() {
    const QString text =
        dm_.Scalar("SELECT Notatki FROM Podatnik WHERE PodatId=?", {CurrentId()}).toString();
    if (Qt::mightBeRichText(text))
        notes_->setHtml(text);
    else
        notes_->setPlainText(text);
}

void TMainForm::RefreshRegisterButtons() {
    const bool any = dm_.IsOpen("Podatnik") && view_->rowCount() > 0;
    for (QAction *a : {popraw_, usun_, notatki_, przelew_, porownanie_, eksport_})
        a->setEnabled(any);
    rows_[kMainRow].edit->setEnabled(any);
}

void TMainForm::RefreshFormActions() {
    const std::optional<FormActionsState> state = ComputeFormActions(dm_, CurrentId());
    if (!state)
        return;
    ActionRow &main = rows_[kMainRow];
    main.edit->setEnabled(state->mainEdit);
    kopiuj_->setEnabled(state->copy);
    copyFromGrid_->setEnabled(state->copy);
    if (state->mainEditCaption)
        main.edit->setText(*state->mainEditCaption);
    if (state->mainSymbol) {
        mainSymbol_ = *state->mainSymbol;
        for (QAction *a : {main.overprint, main.preview, main.print})
            a->setText(mainSymbol_);
    }
    if (state->mainPrint)
        for (QAction *a : {main.overprint, main.preview, main.print})
            a->setEnabled(*state->mainPrint);
    for (int r = 0; r < kFormRowCount; ++r) {
        ActionRow &row = rows_[1 + r];
        row.edit->setEnabled(state->edit[r]);
        for (QAction *a : {row.overprint, row.preview, row.print})
            a->setEnabled(state->print[r]);
    }
}

bool TMainForm::event(QEvent *e) {
    if (e->type() == QEvent::WindowActivate) {
        FollowStore(StoreUse::Activation);
        dm_.OpenTable("aPodatnik");
        RefreshRegisterButtons();
        RefreshFormActions();
    }
    return QMainWindow::event(e);
}

bool TMainForm::eventFilter(QObject *watched, QEvent *e) {
    if (e->type() == QEvent::Paint && watched == grid_->viewport() && !columnsStarted_) {
        // the register is on the screen: its figures may take the processors now
        columnsStarted_ = true;
        grid_->viewport()->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &TMainForm::ComputeUnknown, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, e);
}

void TMainForm::closeEvent(QCloseEvent *e) {
    columns_->Stop();
    e->accept();
}

void TMainForm::RunCommand(const QString &name, StoreUse use, int *added) {
    if (!FollowStore(use))
        return;
    const CommandHandler *handler = commands::Find(name);
    if (!handler) {
        ShowWarning(QString::fromUtf8("Ta funkcja nie jest jeszcze dostępna."));
        return;
    }
    CommandContext c = Context(-1);
    c.added = added;
    const qint64 written = RowsWritten(dm_.Db());
    (*handler)(c);
    // those that only add taxpayers have read the register again, which
    // computes the new ones
    static const QStringList adding = {"TaxpayerAdd", "Import2006", "ImportIps", "ImportSet"};
    if (use == StoreUse::TaxpayerCommand)
        RecomputeAfter(written, c.podatId);
    else if (!adding.contains(name))
        RecomputeAfter(written, 0);
}

CommandContext TMainForm::Context(int row) const {
    CommandContext c;
    c.parent = const_cast<TMainForm *>(this);
    c.podatId = CurrentId();
    c.chosen = Chosen();
    c.glowny = dm_.Scalar("SELECT Glowny FROM Podatnik WHERE PodatId=?", {c.podatId}).toString();
    if (row == kMainRow) {
        const int main = MainReturnIndex(c.glowny);
        c.formCode = main < 0 ? -1 : kMainReturnCodes[main];
    } else if (row > kMainRow) {
        c.formCode = FormRows()[row - 1].formCode;
        c.role = FormRows()[row - 1].role;
    }
    return c;
}

void TMainForm::DodajClick() {
    if (!FollowStore(StoreUse::Command))
        return;
    const int current = CurrentId();
    int added = 0;
    RunCommand("TaxpayerAdd", StoreUse::Command, &added);
    ReloadRegister(added ? added : current);
    RefreshRegisterButtons();
    RefreshFormActions();
}

void TMainForm::PoprawClick() {
    if (!FollowStore(StoreUse::TaxpayerCommand))
        return;
    const int id = CurrentId();
    RunCommand("TaxpayerEdit", StoreUse::TaxpayerCommand);
    ReloadRegister(id);
    RefreshFormActions();
}

void TMainForm::UsunClick() {
    if (!FollowStore(StoreUse::TaxpayerCommand))
        return;
    const int id = CurrentId();
    if (id == 0)
        return;
    if (DeleteTaxpayer(dm_, id))
        ReloadRegister(0);
    RefreshRegisterButtons();
    RefreshFormActions();
}

void TMainForm::KopiujClick() {
    if (!FollowStore(StoreUse::TaxpayerCommand))
        return;
    const int id = CurrentId();
    if (id == 0)
        return;
    const int copy = CopyTaxpayer(dm_, id);
    ReloadRegister(copy ? copy : id);
    RefreshRegisterButtons();
    RefreshFormActions();
}

void TMainForm::PorownanieClick() {
    if (!FollowStore(StoreUse::TaxpayerCommand))
        return;
    const int id = CurrentId();
    RunCommand("CompareFiling", StoreUse::TaxpayerCommand);
    ReloadRegister(id);
    RefreshFormActions();
}

void TMainForm::ZakonczClick() {
    if (AskConfirm(QString::fromUtf8("Zakończyć pracę programu?")))
        close();
}

void TMainForm::SetShadingCaption() {
    cieniowanie_->setText(Settings().PrintShading
                              ? QString::fromUtf8("Wyłącz drukowanie cieniowania")
                              : QString::fromUtf8("Włącz drukowanie cieniowania"));
}

void TMainForm::CieniowanieClick() {
    Settings().PrintShading = !Settings().PrintShading;
    SetShadingCaption();
    ShowWarning(Settings().PrintShading
                    ? QString::fromUtf8("Drukowanie cieniowania zostało włączone.")
                    : QString::fromUtf8("Drukowanie cieniowania zostało wyłączone."));
}

void TMainForm::NazwiskoChange(const QString &text) {
    const int row = view_->FindSurname(text);
    if (row >= 0)
        SelectTaxpayer(view_->IdAt(row));
}

void TMainForm::NipSearchClick() {
    // The NIP as the box shows it, up to the last digit typed.
    QString shown = nip_->displayText();
    const qsizetype blank = shown.indexOf('_');
    if (blank >= 0)
        shown.truncate(blank);
    while (shown.endsWith('-'))
        shown.chop(1);
    const int row = view_->FindNip(shown);
    if (row >= 0)
        SelectTaxpayer(view_->IdAt(row));
}

int TMainForm::AttachmentNumber(int row) {
    if (row == kMainRow || !FormRows()[row - 1].countColumn)
        return 1;
    const int count = dm_.Scalar(QString("SELECT %1 FROM Podatnik WHERE PodatId=?")
                                     .arg(FormRows()[row - 1].countColumn),
                                 {CurrentId()})
                          .toInt();
    return count >= 2 ? chooser_->Choose(count) : 1;
}

std::optional<CommandContext> TMainForm::Target(int row) {
    CommandContext c = Context(row);
    if (c.podatId == 0 || c.formCode < 0)
        return std::nullopt;
    c.nrZal = AttachmentNumber(row);
    if (c.nrZal == 0)
        return std::nullopt;
    return c;
}

void TMainForm::EditClick(int row) {
    if (!FollowStore(StoreUse::TaxpayerCommand))
        return;
    const std::optional<CommandContext> target = Target(row);
    if (!target)
        return;
    const CommandContext &c = *target;
    const qint64 written = RowsWritten(dm_.Db());
    if (const CommandHandler *editor = commands::FindEditor(c.formCode))
        (*editor)(c);
    else
        ShowWarning(QString::fromUtf8("Edycja formularza ") + FormSymbols[c.formCode] +
                    QString::fromUtf8(" nie jest jeszcze dostępna."));
    ReloadRegister(c.podatId);
    RecomputeAfter(written, c.podatId);
    RefreshFormActions();
}

void TMainForm::FormAction(int row, PrintMode mode) {
    if (!FollowStore(StoreUse::TaxpayerCommand))
        return;
    const std::optional<CommandContext> target = Target(row);
    if (!target)
        return;
    const CommandContext &c = *target;
    if (c.formCode == kPitB && !dm_.RowExists("PitB", "PodatId=? AND Rodz=? AND NrZal=?",
                                              {c.podatId, RoleLetters[c.role], c.nrZal}))
        return;
    if (row == kMainRow && !dm_.OpenTable(kMainReturnTables[MainReturnIndex(c.glowny)])) {
        ShowError(dm_.LastError());
        return;
    }
    if (const PrintHandler *printer = commands::FindPrinter(c.formCode))
        (*printer)(c, mode);
    else
        ShowWarning(QString::fromUtf8("Wydruk formularza ") + FormSymbols[c.formCode] +
                    QString::fromUtf8(" nie jest jeszcze dostępny."));
}
