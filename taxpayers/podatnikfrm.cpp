#include "taxpayers/podatnikfrm.h"

#include "app/datebox.h"
#include "app/dialogs.h"
#include "app/dm.h"
#include "app/fieldentry.h"
#include "app/fields.h"
#include "app/formactions.h"
#include "app/globals.h"
#include "app/messages.h"
#include "app/taxpayergone.h"
#include "app/typeahead.h"
#include "taxpayers/numweryf.h"
#include "taxpayers/podzial.h"
#include "taxpayers/urzad.h"
#include "taxpayers/urzedytbl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const char *kMainReturns[] = {"PIT-36", "PIT-36L", "PIT-37", "PIT-38"};

// The plain text boxes of a person and their columns (without the prefix M).
std::vector<std::pair<QLineEdit *, const char *>> TextColumns(const PersonBoxes &p) {
    return {{p.Nazwisko, "Nazwisko"}, {p.Imie, "Imie"},    {p.Wojew, "Wojew"},
            {p.Powiat, "Powiat"},     {p.Gmina, "Gmina"},  {p.Ulica, "Ulica"},
            {p.Posesja, "Posesja"},   {p.Lokal, "Lokal"},  {p.Miasto, "Miasto"},
            {p.KodPoczt, "KodPoczt"}, {p.Poczta, "Poczta"}};
}

// The boxes whose leaving marks the identifiers or completes the address.
std::vector<QLineEdit *> LeftBoxes(const PersonBoxes &p) {
    return {p.NIP, p.Pesel, p.Konto, p.KodPoczt, p.Powiat, p.Gmina, p.Miasto};
}

QLineEdit *Box(const QString &name, int maxLength, const char *mask = nullptr) {
    auto *box = new QLineEdit;
    box->setObjectName(name);
    if (mask)
        box->setInputMask(mask);
    else
        box->setMaxLength(maxLength);
    return box;
}

QPushButton *SmallButton(const QString &text, const QString &hint) {
    auto *b = new QPushButton(text);
    b->setToolTip(hint);
    b->setFixedWidth(28);
    return b;
}

QStringList FirstNames(TDM &dm) {
    QStringList names = dm.Zenskie() + dm.Meskie();
    names.sort();
    return names;
}

// Whether a stored count is shown for the main return: the spouse's counts
// only with the returns that can be filed jointly.
bool CountShown(int main, int formCode, bool spouse) {
    if (!AttachmentAllowed(main, formCode))
        return false;
    return !spouse || main == 0 || (formCode == kPitB && main == 1);
}

QStringList Voivodeships() {
    return QStringList(VoivodeshipNames.begin(), VoivodeshipNames.end());
}

} // namespace

TPodatnikFrm::TPodatnikFrm(TDM &dm, int podatId, QWidget *parent)
    : QDialog(parent), dm_(dm), podatId_(podatId), podzial_(new TPodzial(dm)) {
    setWindowTitle(QString::fromUtf8("Dane podatnika i małżonka"));
    Pages = new QTabWidget;
    Pages->addTab(BuildPersonPage(Taxpayer, false), "&Podatnik");
    Pages->addTab(BuildPersonPage(Spouse, true), QString::fromUtf8("&Małżonek"));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Pages, 1);
    layout->addWidget(BuildSide());
    dm_.OpenTable("Urzedy");
    if (podatId_)
        loaded_ = LoadExisting();
    else
        LoadNew();
    RefreshAvailability();
    KeepEnterInFields(this);
    opening_ = Row().values;
}

TPodatnikFrm::~TPodatnikFrm() {
    delete podzial_;
}

QWidget *TPodatnikFrm::BuildPersonPage(PersonBoxes &p, bool spouse) {
    const QString m = spouse ? "M" : "";
    p.NIP = new TNipEdit;
    p.NIP->setObjectName("Ed" + m + "NIP");
    p.Nazwisko = Box("Ed" + m + "Nazwisko", 50);
    p.Imie = Box("Ed" + m + "Imie", 30);
    p.DataUr = new TDateBox;
    p.DataUr->setObjectName("Ed" + m + "DataUr");
    p.Pesel = Box("Ed" + m + "Pesel", 11, kPeselMask);
    p.Konto = Box("Ed" + m + "Konto", 50, kAccountMask);
    const QString who = spouse ? QString::fromUtf8("małżonka") : "podatnika";
    p.DataUrFromPesel =
        SmallButton(QString::fromUtf8("»"),
                    QString::fromUtf8("Wprowadź datę urodzenia\nna podstawie PESEL ") + who);
    connect(p.DataUrFromPesel, &QPushButton::clicked, this, [&p] {
        if (!IsBlankId(p.Pesel->text()) && IsValidPesel(DigitsBoxText(p.Pesel)))
            p.DataUr->SetDate(PeselBirthDate(DigitsBoxText(p.Pesel)));
    });

    auto *page = new QWidget;
    auto *grid = new QGridLayout;
    int row = 0;
    auto addRow = [&](const QString &label, QWidget *box, QWidget *button = nullptr) {
        auto *l = new QLabel(label);
        l->setBuddy(box);
        grid->addWidget(l, row, 0);
        if (button) {
            auto *pair = new QHBoxLayout;
            pair->addWidget(box);
            pair->addWidget(button);
            pair->addStretch();
            grid->addLayout(pair, row, 1);
        } else {
            grid->addWidget(box, row, 1);
        }
        ++row;
    };
    // both persons' boxes in one order, so that the keyboard takes the same
    // path through either page
    if (spouse) {
        MNazwiskoBtn = SmallButton(
            QString::fromUtf8("»"),
            QString::fromUtf8("Wprowadź nazwisko małżonka takie samo\njak nazwisko podatnika"));
        connect(MNazwiskoBtn, &QPushButton::clicked, this,
                [this] { Spouse.Nazwisko->setText(Taxpayer.Nazwisko->text()); });
    }
    addRow("NIP", p.NIP);
    addRow("Nazwisko", p.Nazwisko, spouse ? MNazwiskoBtn : nullptr);
    addRow(QString::fromUtf8("Imię"), p.Imie);
    addRow("Data urodzenia", p.DataUr, p.DataUrFromPesel);
    addRow("PESEL", p.Pesel);
    grid->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addWidget(BuildAddress(p, spouse));
    if (!spouse) {
        auto *sposob = new QGroupBox(QString::fromUtf8("Wybór sposobu opodatkowania "));
        auto *sposobLayout = new QVBoxLayout(sposob);
        EdSposob = new QButtonGroup(this);
        const char *choices[] = {
            "1. indywidualnie",
            "2. wspólnie z małżonkiem, zgodnie z wnioskiem, o którym mowa w art.6 ust.2 ustawy",
            "3. wspólnie z małżonkiem, zgodnie z wnioskiem, o którym mowa w art.6a ust.1 ustawy",
            "4. w sposób przewidziany dla osób samotnie wychowujących dzieci"};
        for (int i = 0; i < 4; ++i) {
            auto *r = new QRadioButton(QString::fromUtf8(choices[i]));
            r->setObjectName(QString("EdSposob%1").arg(i));
            EdSposob->addButton(r, i);
            sposobLayout->addWidget(r);
        }
        sposob->setObjectName("EdSposobGroup");
        connect(EdSposob, &QButtonGroup::idToggled, this, [this](int, bool on) {
            if (on)
                RefreshAvailability();
        });
        layout->addWidget(sposob);
        auto *office = new QGroupBox(QString::fromUtf8("Urząd skarbowy "));
        auto *officeLayout = new QHBoxLayout(office);
        EdUrzad = new QComboBox;
        EdUrzad->setObjectName("EdUrzad");
        UrzedyBtn = SmallButton("...", QString::fromUtf8("Urzędy skarbowe"));
        connect(UrzedyBtn, &QPushButton::clicked, this, [this] {
            const int chosen = SelectedOfficeId();
            TUrzedyTbl offices(dm_, this);
            if (offices.Run())
                FillOfficeList(offices.AddedId() ? offices.AddedId() : chosen);
        });
        officeLayout->addWidget(EdUrzad, 1);
        officeLayout->addWidget(UrzedyBtn);
        layout->addWidget(office);
    }
    auto *account = new QGroupBox("Numer rachunku bankowego ");
    auto *accountLayout = new QHBoxLayout(account);
    accountLayout->addWidget(p.Konto);
    layout->addWidget(account);
    layout->addStretch();
    for (QLineEdit *box : LeftBoxes(p))
        box->installEventFilter(this);
    AddTypeAhead(p, spouse);
    return page;
}

QGroupBox *TPodatnikFrm::BuildAddress(PersonBoxes &p, bool spouse) {
    const QString m = spouse ? "M" : "";
    p.Wojew = Box("Ed" + m + "Wojew", 30);
    p.Powiat = Box("Ed" + m + "Powiat", 30);
    p.Gmina = Box("Ed" + m + "Gmina", 30);
    p.Ulica = Box("Ed" + m + "Ulica", 30);
    p.Posesja = Box("Ed" + m + "Posesja", 10);
    p.Lokal = Box("Ed" + m + "Lokal", 10);
    p.Miasto = Box("Ed" + m + "Miasto", 30);
    p.KodPoczt = Box("Ed" + m + "KodPoczt", 10);
    p.Poczta = Box("Ed" + m + "Poczta", 30);
    auto *group =
        new QGroupBox(QString::fromUtf8("Adres zamieszkania w ostatnim dniu roku podatkowego "));
    auto *grid = new QGridLayout(group);
    const std::pair<const char *, QLineEdit *> cells[] = {
        {"Województwo", p.Wojew},  {"Powiat", p.Powiat},         {"Gmina", p.Gmina},
        {"Ulica", p.Ulica},        {"Nr domu", p.Posesja},       {"Nr lokalu", p.Lokal},
        {"Miejscowość", p.Miasto}, {"Kod pocztowy", p.KodPoczt}, {"Poczta", p.Poczta}};
    for (int i = 0; i < 9; ++i) {
        auto *label = new QLabel(QString::fromUtf8(cells[i].first));
        label->setBuddy(cells[i].second);
        grid->addWidget(label, (i / 3) * 2, i % 3);
        grid->addWidget(cells[i].second, (i / 3) * 2 + 1, i % 3);
    }
    if (spouse) {
        AdresBtn =
            new QPushButton(QString::fromUtf8("&Ustaw adres małżonka taki sam jak podatnika"));
        connect(AdresBtn, &QPushButton::clicked, this, [this] {
            for (auto [from, to] : {std::pair{Taxpayer.Wojew, Spouse.Wojew},
                                    {Taxpayer.Powiat, Spouse.Powiat},
                                    {Taxpayer.Gmina, Spouse.Gmina},
                                    {Taxpayer.Ulica, Spouse.Ulica},
                                    {Taxpayer.Posesja, Spouse.Posesja},
                                    {Taxpayer.Lokal, Spouse.Lokal},
                                    {Taxpayer.Miasto, Spouse.Miasto},
                                    {Taxpayer.KodPoczt, Spouse.KodPoczt},
                                    {Taxpayer.Poczta, Spouse.Poczta}})
                to->setText(from->text());
        });
        grid->addWidget(AdresBtn, 6, 0, 1, 3);
    }
    return group;
}

void TPodatnikFrm::AddTypeAhead(PersonBoxes &p, bool spouse) {
    TDM &dm = dm_;
    new TypeAhead(
        p.Imie, [&dm] { return FirstNames(dm); }, Qt::CaseSensitive);
    new TypeAhead(
        p.Ulica, [&dm] { return dm.Ulice(); }, Qt::CaseSensitive);
    new TypeAhead(
        p.Miasto, [&dm] { return dm.Miasta(); }, Qt::CaseSensitive);
    new TypeAhead(p.Wojew, Voivodeships, Qt::CaseInsensitive);
    if (spouse)
        return;
    new TypeAhead(
        p.Powiat, [&dm] { return dm.Powiaty(); }, Qt::CaseInsensitive);
    new TypeAhead(
        p.Gmina, [&dm] { return dm.Gminy(); }, Qt::CaseInsensitive);
    new TypeAhead(
        p.Poczta, [&dm] { return dm.Poczty(); }, Qt::CaseInsensitive);
}

QWidget *TPodatnikFrm::BuildSide() {
    auto *side = new QWidget;
    auto *layout = new QVBoxLayout(side);
    auto *form = new QGroupBox(QString::fromUtf8("Składany formularz"));
    auto *formLayout = new QGridLayout(form);
    EdForm = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto *r = new QRadioButton(kMainReturns[i]);
        r->setObjectName(QString("EdForm%1").arg(i));
        EdForm->addButton(r, i);
        formLayout->addWidget(r, i / 2, i % 2);
    }
    connect(EdForm, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            RefreshAvailability();
    });
    layout->addWidget(form);
    layout->addWidget(BuildAttachments());
    layout->addStretch();
    const SaveCancelButtons buttons = MakeSaveCancel(this);
    connect(buttons.save, &QPushButton::clicked, this, &TPodatnikFrm::PostBtnClick);
    layout->addLayout(buttons.layout);
    return side;
}

QGroupBox *TPodatnikFrm::BuildAttachments() {
    Attachments = {
        {kPitB, "PitBPod", "PitBMal", true},    {kPitD, "PitDPod", nullptr, false},
        {kPit2K, "Pit2K", nullptr, false},      {kPitM, "PitMPod", "PitMMal", false},
        {kPitO, "PitO", nullptr, true},         {kPitZ, "PitZPod", "PitZMal", false},
        {kPitZG, "PitZGPod", "PitZGMal", true}, {kSseR, "SSERPod", "SSERMal", false},
        {kNip1, "Nip1Pod", "Nip1Mal", false},   {kNip3, "Nip3Pod", "Nip3Mal", false},
    };
    auto *group = new QGroupBox(QString::fromUtf8("Załączniki"));
    auto *grid = new QGridLayout(group);
    grid->addWidget(new QLabel("Podatnik"), 0, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("Małżonek")), 0, 2);
    auto make = [](bool isCount, const char *name) -> QWidget * {
        QWidget *w;
        if (isCount) {
            auto *spin = new QSpinBox;
            spin->setRange(0, 99);
            w = spin;
        } else {
            w = new QCheckBox;
        }
        w->setObjectName(name);
        return w;
    };
    int row = 1;
    for (AttachmentControls &a : Attachments) {
        const QString symbol = FormSymbols[a.formCode];
        a.label = new QLabel(a.isCount ? QString::fromUtf8("Liczba załącz. ") + symbol : symbol);
        a.taxpayer = make(a.isCount, a.taxpayerColumn);
        grid->addWidget(a.label, row, 0);
        grid->addWidget(a.taxpayer, row, 1);
        if (a.spouseColumn) {
            a.spouse = make(a.isCount, a.spouseColumn);
            grid->addWidget(a.spouse, row, 2);
        }
        ++row;
    }
    // NIP-1 and NIP-3 of one person exclude each other
    for (auto [one, other] : {std::pair{"Nip1Pod", "Nip3Pod"},
                              {"Nip3Pod", "Nip1Pod"},
                              {"Nip1Mal", "Nip3Mal"},
                              {"Nip3Mal", "Nip1Mal"}}) {
        auto *box = group->findChild<QCheckBox *>(one);
        auto *partner = group->findChild<QCheckBox *>(other);
        connect(box, &QCheckBox::toggled, partner, [partner](bool on) {
            if (on)
                partner->setChecked(false);
        });
    }
    return group;
}

AttachmentControls *TPodatnikFrm::Attachment(const char *taxpayerColumn) {
    for (AttachmentControls &a : Attachments)
        if (qstrcmp(a.taxpayerColumn, taxpayerColumn) == 0)
            return &a;
    return nullptr;
}

int TPodatnikFrm::MainReturn() const {
    return std::max(0, EdForm->checkedId());
}

bool TPodatnikFrm::IsJoint() const {
    const int main = MainReturn();
    const int sposob = EdSposob->checkedId();
    return (main == 0 || main == 2) && (sposob == 1 || sposob == 2);
}

void TPodatnikFrm::RefreshAvailability() {
    const int main = MainReturn();
    const bool methodMatters = main == 0 || main == 2;
    for (QAbstractButton *b : EdSposob->buttons())
        b->setEnabled(methodMatters);
    if (!methodMatters && EdSposob->checkedId() != 0)
        EdSposob->button(0)->setChecked(true);
    const bool joint = IsJoint();
    for (AttachmentControls &a : Attachments) {
        const bool allowed = AttachmentAllowed(main, a.formCode);
        if (a.isCount) {
            a.taxpayer->setVisible(allowed);
            a.label->setVisible(allowed);
        } else {
            a.taxpayer->setEnabled(allowed);
            if (!allowed)
                static_cast<QCheckBox *>(a.taxpayer)->setChecked(false);
        }
        if (a.spouse)
            a.spouse->setVisible(allowed && joint);
    }
}

void TPodatnikFrm::FillOfficeList(int selectId) {
    EdUrzad->clear();
    EdUrzad->addItem(" ", 0);
    for (const TUrzad &u : OfficesByName(dm_))
        EdUrzad->addItem(u.Nazwa, u.UrzadId);
    const int index = selectId > 0 ? EdUrzad->findData(selectId) : 0;
    EdUrzad->setCurrentIndex(index < 0 ? 0 : index);
}

int TPodatnikFrm::SelectedOfficeId() const {
    return EdUrzad->currentIndex() < 0 ? 0 : EdUrzad->currentData().toInt();
}

void TPodatnikFrm::LoadNew() {
    EdSposob->button(0)->setChecked(true);
    EdForm->button(0)->setChecked(true);
    QSqlQuery q(dm_.Db());
    int office = 0;
    if (dm_.Exec(q, "SELECT Wojew, Powiat, Gmina, Miasto, KodPoczt, Poczta, UrzadId FROM Domysl") &&
        q.next()) {
        QLineEdit *boxes[] = {Taxpayer.Wojew,  Taxpayer.Powiat,   Taxpayer.Gmina,
                              Taxpayer.Miasto, Taxpayer.KodPoczt, Taxpayer.Poczta};
        for (int i = 0; i < 6; ++i)
            boxes[i]->setText(q.value(i).toString());
        office = q.value(6).toInt();
    }
    FillOfficeList(office);
}

bool TPodatnikFrm::LoadExisting() {
    QSqlQuery q(dm_.Db());
    if (!dm_.Exec(q, "SELECT * FROM Podatnik WHERE PodatId=?", {podatId_}) || !q.next()) {
        ShowWarning(MissingTaxpayerMessage(podatId_));
        return false;
    }
    const QSqlRecord r = q.record();
    for (auto [p, m] : {std::pair<PersonBoxes *, QString>{&Taxpayer, ""}, {&Spouse, "M"}}) {
        for (auto [box, column] : TextColumns(*p))
            box->setText(r.value(m + column).toString());
        p->NIP->SetNip(r.value(m + "NIP").toString());
        p->Pesel->setText(r.value(m + "Pesel").toString());
        p->Konto->setText(r.value(m + "Konto").toString().remove(' '));
        p->DataUr->SetDate(QDate::fromString(r.value(m + "DataUr").toString(), Qt::ISODate));
    }
    EdSposob->button(NormalizeFilingKind(r.value("Sposob").toInt()))->setChecked(true);
    const int main = MainReturnIndex(r.value("Glowny").toString());
    EdForm->button(main < 0 ? 0 : main)->setChecked(true);
    for (AttachmentControls &a : Attachments) {
        for (auto [w, column] :
             {std::pair{a.taxpayer, a.taxpayerColumn}, {a.spouse, a.spouseColumn}}) {
            if (!w)
                continue;
            if (a.isCount)
                static_cast<QSpinBox *>(w)->setValue(
                    CountShown(main, a.formCode, w == a.spouse) ? r.value(column).toInt() : 0);
            else
                static_cast<QCheckBox *>(w)->setChecked(r.value(column).toInt() != 0);
        }
    }
    FillOfficeList(r.value("UrzadId").toInt());
    return true;
}

PersonBoxes *TPodatnikFrm::OwnerOf(QLineEdit *box) {
    for (PersonBoxes *p : {&Taxpayer, &Spouse})
        for (QLineEdit *b : LeftBoxes(*p))
            if (b == box)
                return p;
    return nullptr;
}

bool TPodatnikFrm::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusOut)
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            BoxLeft(box);
    return QDialog::eventFilter(watched, event);
}

void TPodatnikFrm::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    RefreshMarkers();
}

void TPodatnikFrm::RefreshMarkers() {
    for (PersonBoxes *p : {&Taxpayer, &Spouse}) {
        p->NIP->Mark();
        SetMarker(p->Pesel, !IsValidPesel(DigitsBoxText(p->Pesel)),
                  QString::fromUtf8("Nieprawidłowy PESEL"));
        SetMarker(p->Konto, !IsValidAccount(DigitsBoxText(p->Konto)),
                  QString::fromUtf8("Nieprawidłowy numer rachunku bankowego"));
    }
}

void TPodatnikFrm::BoxLeft(QLineEdit *box) {
    PersonBoxes *p = OwnerOf(box);
    if (!p)
        return;
    if (box == p->NIP || box == p->Pesel || box == p->Konto) {
        RefreshMarkers();
        return;
    }
    if (box == p->KodPoczt)
        box->setText(NormalizePostalCode(box->text()));
    CompleteAddress(*p, box);
}

void TPodatnikFrm::CompleteAddress(PersonBoxes &p, QLineEdit *box) {
    const QString text = box->text().trimmed();
    auto empty = [](std::initializer_list<QLineEdit *> boxes) {
        for (QLineEdit *b : boxes)
            if (!b->text().isEmpty())
                return false;
        return true;
    };
    TPodzial &d = *podzial_;
    if (text.isEmpty())
        return;
    if (box == p.KodPoczt && empty({p.Wojew, p.Powiat, p.Gmina, p.Miasto, p.Poczta}) &&
        d.ByKodPoczt(text)) {
        for (auto [b, v] : {std::pair{p.Wojew, d.Wojew},
                            {p.Powiat, d.Powiat},
                            {p.Gmina, d.Gmina},
                            {p.Miasto, d.Miasto},
                            {p.Poczta, d.Poczta}})
            b->setText(v);
    } else if (box == p.Powiat && empty({p.Wojew}) && d.ByPowiat(text)) {
        p.Wojew->setText(d.Wojew);
    } else if (box == p.Gmina && empty({p.Wojew, p.Powiat}) && d.ByGmina(text)) {
        p.Wojew->setText(d.Wojew);
        p.Powiat->setText(d.Powiat);
    } else if (box == p.Miasto && empty({p.Wojew, p.Powiat, p.Gmina}) && d.ByMiasto(text)) {
        p.Wojew->setText(d.Wojew);
        p.Powiat->setText(d.Powiat);
        p.Gmina->setText(d.Gmina);
    }
}

bool TPodatnikFrm::Validate() {
    const std::pair<QLineEdit *, const char *> required[] = {
        {Taxpayer.Nazwisko, "Nazwisko podatnika musi być podane."},
        {Taxpayer.Imie, "Imię podatnika musi być podane."},
        {Spouse.Nazwisko, "Nazwisko małżonka musi być podane."},
        {Spouse.Imie, "Imię małżonka musi być podane."}};
    // the spouse's names are required only on a joint request of art. 6 ust. 2
    const int count = EdSposob->checkedId() == 1 ? 4 : 2;
    for (int i = 0; i < count; ++i) {
        if (required[i].first->text().isEmpty()) {
            ShowWarning(QString::fromUtf8(required[i].second));
            return false;
        }
    }
    return true;
}

TPodatnikFrm::RowValues TPodatnikFrm::Row() const {
    const int main = MainReturn();
    const bool joint = IsJoint();
    QStringList columns = {"Glowny", "Sposob", "UrzadId"};
    QVariantList values = {kMainReturns[main], main == 0 || main == 2 ? EdSposob->checkedId() : 0,
                           SelectedOfficeId()};
    for (const AttachmentControls &a : Attachments) {
        const bool allowed = AttachmentAllowed(main, a.formCode);
        for (auto [w, column, counts] : {std::tuple{a.taxpayer, a.taxpayerColumn, allowed},
                                         {a.spouse, a.spouseColumn, allowed && joint}}) {
            if (!w)
                continue;
            int value = 0;
            if (counts)
                value = a.isCount ? static_cast<QSpinBox *>(w)->value()
                                  : int(static_cast<QCheckBox *>(w)->isChecked());
            columns << column;
            values << value;
        }
    }
    for (auto [p, m] : {std::pair<const PersonBoxes *, QString>{&Taxpayer, ""}, {&Spouse, "M"}}) {
        for (auto [box, column] : TextColumns(*p)) {
            columns << m + column;
            values << box->text();
        }
        columns << m + "NIP" << m + "Pesel" << m + "Konto" << m + "DataUr";
        const QDate date = p->DataUr->Date();
        values << p->NIP->Nip() << DigitsBoxText(p->Pesel) << DigitsBoxText(p->Konto)
               << (date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant());
    }
    return {columns, values};
}

bool TPodatnikFrm::Save() {
    auto [columns, values] = Row();
    QSqlQuery q(dm_.Db());
    if (podatId_) {
        values << podatId_;
        if (!dm_.Exec(q, "UPDATE Podatnik SET " + columns.join("=?, ") + "=? WHERE PodatId=?",
                      values))
            return false;
        vanished_ = q.numRowsAffected() == 0;
        return !vanished_;
    }
    if (!dm_.Exec(q,
                  "INSERT INTO Podatnik (" + columns.join(", ") + ") VALUES (" +
                      QStringList(columns.size(), "?").join(", ") + ")",
                  values))
        return false;
    podatId_ = q.lastInsertId().toInt();
    return true;
}

void TPodatnikFrm::PostBtnClick() {
    if (!Validate())
        return;
    if (!Save()) {
        // the window stays open with what was typed
        ShowError(vanished_ ? TaxpayerGoneOnSaveMessage(podatId_) : dm_.LastError());
        return;
    }
    accept();
}

void TPodatnikFrm::reject() {
    if (Row().values != opening_ &&
        !AskConfirm(QString::fromUtf8(
            "Dane podatnika zostały zmienione.\nZamknąć okno bez zapisania zmian?")))
        return;
    QDialog::reject();
}
