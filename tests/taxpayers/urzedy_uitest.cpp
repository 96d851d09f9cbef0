#include "app/fields.h"
#include "taxpayers/podatnikfrm.h"
#include "taxpayers/urzad.h"
#include "taxpayers/urzedyfrm.h"
#include "taxpayers/urzedytbl.h"
#include "tests/support/store_fixture.h"
#include "tests/support/ui_driver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

class Offices : public StoreTest {
  protected:
    int AddOffice(const QString &name, const QString &konto = {}) {
        Insert("Urzedy", {{"Nazwa", name}, {"Konto", konto}});
        return dm->Scalar("SELECT MAX(UrzadId) FROM Urzedy").toInt();
    }
    // Fills the edit window and saves; the warnings it showed.
    QStringList Save(int id, const QString &name, const QString &konto = {}) {
        messages.Clear();
        TUrzedyFrm f(*dm, id);
        f.EdNazwa->setText(name);
        f.EdKonto->setText(konto);
        f.PostBtnClick();
        EXPECT_EQ(f.result() == QDialog::Accepted, messages.entries.empty());
        return messages.Texts();
    }
    const QString taken =
        QString::fromUtf8("Urząd skarbowy o podanej nazwie znajduje się już w wykazie.");
};

TEST_F(Offices, EditWindowChecksNameAndAccount) {
    const int mokotow = AddOffice(QString::fromUtf8("US Warszawa-Mokotów"));
    const int wola = AddOffice("US Warszawa-Wola");
    EXPECT_EQ(Save(0, "  "),
              QStringList{QString::fromUtf8("Nazwa urzędu skarbowego musi być podana.")});
    EXPECT_EQ(Save(0, QString::fromUtf8("us warszawa-mokotów")), QStringList{taken});
    EXPECT_EQ(Save(mokotow, QString::fromUtf8("US Warszawa-Mokotów")), QStringList());
    EXPECT_EQ(Save(wola, QString::fromUtf8("US Warszawa-Mokotów")), QStringList{taken});
    // renaming to another office's name in another letter case is allowed
    EXPECT_EQ(Save(wola, QString::fromUtf8("US WARSZAWA-MOKOTÓW")), QStringList());
    EXPECT_EQ(Save(0, "US Nowy", "4510101010000000000000123"),
              QStringList{"Nieprawidłowy numer konta bankowego."});
    EXPECT_EQ(Save(0, "US Nowy", "45 1010 1010 0000 0000 0000 1234"), QStringList());
    EXPECT_EQ(Count("Urzedy"), 3);
    TUrzad u;
    EXPECT_FALSE(u.Load(*dm, 999));
    EXPECT_EQ(u.Nazwa, "");
}

TEST_F(Offices, OfficeInUseIsNotDeleted) {
    const int used = AddOffice("US Kraków-Krowodrza");
    const int unused = AddOffice("US Kraków-Nowa Huta");
    AddTaxpayer({{"Nazwisko", "Nowak"}, {"UrzadId", used}});
    TUrzedyTbl tbl(*dm);
    EXPECT_FALSE(tbl.Changed());
    tbl.Grid()->setCurrentCell(0, 0);
    ASSERT_EQ(tbl.CurrentId(), used);
    tbl.UsunClick();
    EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf8(
                                    "Tego urzędu skarbowego nie można usunąć z wykazu,\rjest on "
                                    "przypisany do podatnika.")});
    EXPECT_EQ(Count("Urzedy"), 2);
    tbl.Grid()->setCurrentCell(1, 0);
    ASSERT_EQ(tbl.CurrentId(), unused);
    messages.answers = {false};
    tbl.UsunClick();
    EXPECT_EQ(Count("Urzedy"), 2);
    EXPECT_FALSE(tbl.Changed());
    messages.answers = {true};
    tbl.UsunClick();
    EXPECT_EQ(messages.Texts().last(), QString::fromUtf8("Usunąć bieżącą pozycję z wykazu?"));
    EXPECT_EQ(Count("Urzedy"), 1);
    EXPECT_TRUE(tbl.Changed());
    TPodatnikFrm editor(*dm, 0);
    EXPECT_EQ(editor.EdUrzad->findText(QString::fromUtf8("US Kraków-Nowa Huta")), -1);
    EXPECT_EQ(editor.EdUrzad->count(), 2); // the blank entry and the one left
}

} // namespace

namespace {

// Runs act on the modal window of type W once it is the active one.
template <class W> void OnModal(std::function<void(W *)> act) {
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto *w = qobject_cast<W *>(QApplication::activeModalWidget());
        if (!w || !w->isActiveWindow())
            return;
        timer->stop();
        timer->deleteLater();
        act(w);
    });
    timer->start(10);
}

// A clerk adds an office from the taxpayer window by keyboard alone: the
// lines and the account in the order of the window, the lines' limit shown,
// letters kept out of the account, and the new office chosen for the taxpayer.
TEST_F(Offices, OfficeAddedFromTheTaxpayerWindowIsTypedInOrderAndChosen) {
    AddOffice("US Pierwszy");
    TPodatnikFrm editor(*dm, 0);
    ShowActiveWindow(&editor);
    const auto typeAndTab = [](const QString &keys) {
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    };
    QStringList visited, lengths;
    bool marked = false;
    OnModal<TUrzedyTbl>([&](TUrzedyTbl *offices) {
        OnModal<TUrzedyFrm>([&](TUrzedyFrm *form) {
            typeAndTab("US Testowy");
            visited << QApplication::focusWidget()->objectName();
            typeAndTab(QString(30, 'A'));
            visited << QApplication::focusWidget()->objectName();
            typeAndTab("ul. Krotka 1");
            visited << QApplication::focusWidget()->objectName();
            for (const char *box : {"EdNazwaADlugosc", "EdNazwaBDlugosc"})
                lengths << form->findChild<QLabel *>(box)->text();
            QTest::keyClicks(form->EdKonto, "ab61109010140000071219812875");
            marked = HasMarker(form->EdKonto); // all digits, wrong check
            QTest::keyClick(form->EdKonto, Qt::Key_Backspace);
            QTest::keyClicks(form->EdKonto, "4");
            marked = marked && !HasMarker(form->EdKonto);
            QTest::keyClick(form->EdKonto, Qt::Key_Z, Qt::AltModifier);
            QTest::qWait(300);
            if (form->isVisible()) {
                ADD_FAILURE() << "not saved: " << messages.Texts().join("|").toStdString();
                form->reject();
            }
        });
        QTest::keyClick(offices, Qt::Key_D, Qt::AltModifier);
        QApplication::setActiveWindow(offices); // as the window system does when the form closes
        EXPECT_TRUE(QTest::qWaitForWindowActive(offices));
        QTest::keyClick(offices, Qt::Key_Z, Qt::AltModifier);
        if (offices->isVisible()) {
            ADD_FAILURE() << "the register stays open";
            offices->reject();
        }
    });
    QTest::mouseClick(editor.UrzedyBtn, Qt::LeftButton);
    EXPECT_EQ(visited, (QStringList{"EdNazwaA", "EdNazwaB", "EdKonto"}));
    EXPECT_EQ(lengths, (QStringList{"27/27", "12/27"}));
    EXPECT_TRUE(marked);
    EXPECT_EQ(editor.EdUrzad->currentText(), "US Testowy");
    EXPECT_EQ(dm->Scalar("SELECT NazwaA || '|' || NazwaB || '|' || Konto FROM Urzedy "
                         "WHERE Nazwa='US Testowy'")
                  .toString(),
              QString(27, 'A') + "|ul. Krotka 1|61 1090 1014 0000 0712 1981 2874");
}

} // namespace
