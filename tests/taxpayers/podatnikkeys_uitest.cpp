// The taxpayer's window by keyboard: it opens ready for typing, both persons'
// pages take the keyboard along the same path, and closing it without
// "&Zapisz" after a change asks first.
#include "app/datebox.h"
#include "app/mainform.h"
#include "app/windows.h"
#include "taxpayers/podatnikfrm.h"
#include "tests/support/store_fixture.h"
#include "tests/support/ui_driver.h"

#include <QAction>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

class TaxpayerKeys : public StoreTest {
  protected:
    // The names of the boxes that Tab reaches from the page's first box to
    // its last, the spouse's without their "M", one after another.
    static std::string TabPath(TPodatnikFrm &f, int page) {
        QWidget *pageWidget = f.Pages->widget(page);
        f.Pages->setCurrentIndex(page);
        QWidget *first = page == 0 ? static_cast<QWidget *>(f.Taxpayer.NIP) : f.Spouse.NIP;
        first->setFocus(Qt::TabFocusReason);
        QStringList path;
        for (QWidget *w = first; pageWidget->isAncestorOf(w) && path.size() < 40;
             w = QApplication::focusWidget()) {
            if (qobject_cast<QLineEdit *>(w))
                path << (page == 0 ? w->objectName() : w->objectName().remove(2, 1));
            QTest::keyClick(w, Qt::Key_Tab);
        }
        return path.join(' ').toStdString();
    }
};

// What a clerk types at once after "&Dodaj" lands in the first box, and Tab
// takes him on box by box.
TEST_F(TaxpayerKeys, TheWindowOfDodajTakesWhatIsTypedAtOnceInItsFirstBox) {
    RegisterRegisterWindows(*dm);
    TMainForm main(*dm);
    ShowActiveWindow(&main);
    OnNextDialog([&](QDialog *d) {
        ShowActiveWindow(d);
        auto &f = static_cast<TPodatnikFrm &>(*d);
        for (const char *keys : {"5272301190", "Nowak", "Jan"}) {
            QTest::keyClicks(QApplication::focusWidget(), keys);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(f.Taxpayer.NIP->text(), "527-230-11-90");
        EXPECT_EQ(f.Taxpayer.Nazwisko->text(), "Nowak");
        EXPECT_EQ(f.Taxpayer.Imie->text(), "Jan");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::AltModifier);
        QTest::qWait(300);
    });
    main.Action("Dodaj")->trigger();
    QSqlQuery q(dm->Db());
    ASSERT_TRUE(dm->Exec(q, "SELECT NIP, Nazwisko, Imie FROM Podatnik") && q.next());
    EXPECT_EQ(q.value(0).toString(), "527-230-11-90");
    EXPECT_EQ(q.value(1).toString(), "Nowak");
    EXPECT_EQ(q.value(2).toString(), "Jan");
    EXPECT_EQ(main.CurrentId(), dm->Scalar("SELECT MAX(PodatId) FROM Podatnik").toInt());
}

TEST_F(TaxpayerKeys, TheSpousesPageTakesTheKeyboardAsTheTaxpayersDoes) {
    TPodatnikFrm f(*dm, 0);
    ShowActiveWindow(&f);
    const std::string person = "EdNIP EdNazwisko EdImie EdDataUr EdPesel EdWojew EdPowiat EdGmina "
                               "EdUlica EdPosesja EdLokal EdMiasto EdKodPoczt EdPoczta EdKonto";
    EXPECT_EQ(TabPath(f, 0), person);
    EXPECT_EQ(TabPath(f, 1), person);
}

// "&Anuluj", Escape and the close box: at once without a change; after one
// they ask, and "Nie" keeps the window with what was typed.
TEST_F(TaxpayerKeys, ClosingWithoutSavingAsksAfterAChange) {
    const int id = AddTaxpayer({{"Nazwisko", "Nowak"}, {"Imie", "Jan"}, {"Glowny", "PIT-37"}});
    const QString question =
        QString::fromUtf8("Dane podatnika zostały zmienione.\nZamknąć okno bez zapisania zmian?");
    const std::function<void(TPodatnikFrm &)> ways[] = {
        [](TPodatnikFrm &f) { QTest::mouseClick(ButtonOf(&f, "&Anuluj"), Qt::LeftButton); },
        [](TPodatnikFrm &) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
        [](TPodatnikFrm &f) { f.close(); },
    };
    auto type = [](QLineEdit *box, const char *keys) {
        TabInto(box);
        QTest::keyClicks(box, keys);
        QTest::keyClick(box, Qt::Key_Tab);
    };
    const std::function<void(TPodatnikFrm &)> changes[] = {
        [&](TPodatnikFrm &f) { type(f.Taxpayer.Ulica, "Polna"); },
        [](TPodatnikFrm &f) { f.findChild<QCheckBox *>("PitDPod")->click(); },
        [&](TPodatnikFrm &f) { type(f.Spouse.Pesel, "82031505824"); },
    };
    for (int podatId : {0, id}) {
        for (const auto &close : ways) {
            messages.Clear();
            TPodatnikFrm untouched(*dm, podatId);
            ShowActiveWindow(&untouched);
            close(untouched);
            EXPECT_FALSE(untouched.isVisible());
            EXPECT_TRUE(messages.entries.empty());
            for (const auto &change : changes) {
                messages.Clear();
                TPodatnikFrm f(*dm, podatId);
                ShowActiveWindow(&f);
                change(f);
                QSignalSpy finished(&f, &QDialog::finished);
                messages.answers = {false};
                close(f);
                EXPECT_EQ(messages.Texts(), QStringList{question});
                EXPECT_TRUE(f.isVisible());
                EXPECT_EQ(finished.count(), 0);
                messages.answers = {true};
                close(f);
                EXPECT_EQ(finished.count(), 1);
                EXPECT_EQ(f.result(), QDialog::Rejected);
            }
        }
    }
    EXPECT_EQ(Count("Podatnik"), 1);
    EXPECT_EQ(dm->Scalar("SELECT Ulica FROM Podatnik").toString(), "");
}

} // namespace
