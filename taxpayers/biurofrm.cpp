#include "taxpayers/biurofrm.h"

#include "app/dialogs.h"
#include "app/dm.h"
#include "app/globals.h"
#include "app/messages.h"
#include "app/typeahead.h"
#include "taxpayers/biuro.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
TNipEdit *NipBox(const char *name) {
    auto *box = new TNipEdit;
    box->setObjectName(name);
    return box;
}

QLineEdit *Box(const char *name, int maxLength) {
    auto *box = new QLineEdit;
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    return box;
}

QGroupBox *Group(const QString &title,
                 std::initializer_list<std::pair<const char *, QWidget *>> rows) {
    auto *group = new QGroupBox(title);
    auto *form = new QFormLayout(group);
    for (auto [label, box] : rows)
        form->addRow(QString::fromUtf8(label), box);
    return group;
}
} // namespace

TBiuroFrm::TBiuroFrm(TDM &dm, QWidget *parent)
    : QDialog(parent), EdNIP(NipBox("EdNIP")), EdNazwa(Box("EdNazwa", 80)),
      EdAdresKor(Box("EdAdresKor", 80)), EdKraj(Box("EdKraj", 30)), EdWojew(Box("EdWojew", 20)),
      EdPowiat(Box("EdPowiat", 30)), EdGmina(Box("EdGmina", 30)), EdUlica(Box("EdUlica", 40)),
      EdPosesja(Box("EdPosesja", 10)), EdLokal(Box("EdLokal", 10)), EdMiasto(Box("EdMiasto", 40)),
      EdPoczta(Box("EdPoczta", 30)), EdKodPoczt(Box("EdKodPoczt", 10)),
      EdRepNIP(NipBox("EdRepNIP")), EdRepNazwisko(Box("EdRepNazwisko", 50)),
      EdRepImie(Box("EdRepImie", 30)), EdRepAdresKor(Box("EdRepAdresKor", 90)), dm_(dm) {
    setWindowTitle("Dane biura rachunkowego");
    auto *info = new QLabel(QString::fromUtf8(
        "Dane tutaj zawarte mogą być w łatwy sposób wykorzystane w formularzach, w których "
        "wymagane jest podanie\ninformacji dotyczących:\n- podmiotu prowadzącego dokumentację "
        "rachunkową składającego,\n- adresu miejsca przechowywania dokumentacji "
        "rachunkowej,\n- osoby reprezentującej składającego. "));
    auto *infoGroup = new QGroupBox("Informacja");
    (new QVBoxLayout(infoGroup))->addWidget(info);
    const SaveCancelButtons buttons = MakeSaveCancel(this);
    connect(buttons.save, &QPushButton::clicked, this, &TBiuroFrm::PostBtnClick);
    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(
        Group("Dane podstawowe",
              {{"NIP", EdNIP}, {"Nazwa", EdNazwa}, {"Adres do korespondencji", EdAdresKor}}));
    left->addWidget(Group("Dane osoby reprezentującej składającego formularz",
                          {{"NIP", EdRepNIP},
                           {"Nazwisko", EdRepNazwisko},
                           {"Imię", EdRepImie},
                           {"Adres do korespondencji", EdRepAdresKor}}));
    left->addStretch();
    columns->addLayout(left, 1);
    columns->addWidget(Group("Adres biura", {{"Kraj", EdKraj},
                                             {"Województwo", EdWojew},
                                             {"Powiat", EdPowiat},
                                             {"Gmina", EdGmina},
                                             {"Ulica", EdUlica},
                                             {"Nr domu", EdPosesja},
                                             {"Nr lokalu", EdLokal},
                                             {"Miejscowość", EdMiasto},
                                             {"Poczta", EdPoczta},
                                             {"Kod pocztowy", EdKodPoczt}}),
                       1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(infoGroup);
    layout->addLayout(buttons.layout);

    auto insensitive = [this](QLineEdit *box, TypeAhead::Source source) {
        new TypeAhead(box, std::move(source), Qt::CaseInsensitive);
    };
    TDM *d = &dm_;
    insensitive(EdKraj, [d] { return d->Kraje(); });
    insensitive(EdWojew,
                [] { return QStringList(VoivodeshipNames.begin(), VoivodeshipNames.end()); });
    insensitive(EdPowiat, [d] { return d->Powiaty(); });
    insensitive(EdGmina, [d] { return d->Gminy(); });
    insensitive(EdUlica, [d] { return d->Ulice(); });
    insensitive(EdMiasto, [d] { return d->Miasta(); });
    insensitive(EdPoczta, [d] { return d->Poczty(); });
    insensitive(EdRepImie, [d] {
        QStringList names = d->Zenskie() + d->Meskie();
        names.sort();
        return names;
    });

    TBiuro biuro;
    biuro.Load(dm_);
    EdNIP->SetNip(biuro.NIP);
    EdRepNIP->SetNip(biuro.RepNIP);
    const std::pair<QLineEdit *, QString> values[] = {{EdNazwa, biuro.Nazwa},
                                                      {EdAdresKor, biuro.AdresKor},
                                                      {EdKraj, biuro.Kraj},
                                                      {EdWojew, biuro.Wojew},
                                                      {EdPowiat, biuro.Powiat},
                                                      {EdGmina, biuro.Gmina},
                                                      {EdUlica, biuro.Ulica},
                                                      {EdPosesja, biuro.Posesja},
                                                      {EdLokal, biuro.Lokal},
                                                      {EdMiasto, biuro.Miasto},
                                                      {EdPoczta, biuro.Poczta},
                                                      {EdKodPoczt, biuro.KodPoczt},
                                                      {EdRepNazwisko, biuro.RepNazwisko},
                                                      {EdRepImie, biuro.RepImie},
                                                      {EdRepAdresKor, biuro.RepAdresKor}};
    for (const auto &[box, value] : values)
        box->setText(value);
    EdNIP->installEventFilter(this);
    EdRepNIP->installEventFilter(this);
    RefreshMarkers();
}

bool TBiuroFrm::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusOut && (watched == EdNIP || watched == EdRepNIP))
        RefreshMarkers();
    return QDialog::eventFilter(watched, event);
}

void TBiuroFrm::RefreshMarkers() {
    EdNIP->Mark();
    EdRepNIP->Mark();
}

void TBiuroFrm::PostBtnClick() {
    TBiuro b;
    b.NIP = EdNIP->Nip();
    b.Nazwa = EdNazwa->text();
    b.AdresKor = EdAdresKor->text();
    b.Kraj = EdKraj->text();
    b.Wojew = EdWojew->text();
    b.Powiat = EdPowiat->text();
    b.Gmina = EdGmina->text();
    b.Ulica = EdUlica->text();
    b.Posesja = EdPosesja->text();
    b.Lokal = EdLokal->text();
    b.Miasto = EdMiasto->text();
    b.KodPoczt = EdKodPoczt->text();
    b.Poczta = EdPoczta->text();
    b.RepNIP = EdRepNIP->Nip();
    b.RepImie = EdRepImie->text();
    b.RepNazwisko = EdRepNazwisko->text();
    b.RepAdresKor = EdRepAdresKor->text();
    if (!b.Save(dm_)) {
        ShowError(dm_.LastError());
        return;
    }
    accept();
}
