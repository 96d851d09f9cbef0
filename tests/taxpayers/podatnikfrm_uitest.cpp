#include "app/datebox.h"
#include "app/fields.h"
#include "taxpayers/podatnikfrm.h"
#include "tests/support/store_fixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

class TaxpayerEditor : public StoreTest {
  protected:
    QSqlRecord Row(int id) {
        QSqlQuery q(dm->Db());
        EXPECT_TRUE(dm->Exec(q, "SELECT * FROM Podatnik WHERE PodatId=?", {id}) && q.next());
        return q.record();
    }
    static void Leave(QWidget *box) {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    }
    static void Tick(TPodatnikFrm &f, const char *column, bool on = true) {
        f.findChild<QCheckBox *>(column)->setChecked(on);
    }
    static bool Ticked(TPodatnikFrm &f, const char *column) {
        return f.findChild<QCheckBox *>(column)->isChecked();
    }
    static void Names(TPodatnikFrm &f) {
        f.Taxpayer.Nazwisko->setText("Nowak");
        f.Taxpayer.Imie->setText("Jan");
    }
};

TEST_F(TaxpayerEditor, Pit38OffersOnlyPitZgAndNip3AndStoresIndividualFiling) {
    TPodatnikFrm f(*dm, 0);
    Names(f);
    f.EdSposob->button(1)->setChecked(true);
    for (const char *c : {"PitDPod", "Pit2K", "PitMPod", "PitZPod", "SSERPod", "Nip1Pod"})
        Tick(f, c);
    f.findChild<QSpinBox *>("PitBPod")->setValue(2);
    f.findChild<QSpinBox *>("PitZGPod")->setValue(3);
    f.EdForm->button(3)->setChecked(true); // PIT-38
    EXPECT_EQ(f.EdSposob->checkedId(), 0);
    EXPECT_FALSE(f.EdSposob->button(1)->isEnabled());
    for (const char *c : {"PitDPod", "Pit2K", "PitMPod", "PitZPod", "SSERPod", "Nip1Pod"}) {
        EXPECT_FALSE(Ticked(f, c)) << c;
        EXPECT_FALSE(f.findChild<QCheckBox *>(c)->isEnabled()) << c;
    }
    EXPECT_TRUE(f.findChild<QCheckBox *>("Nip3Pod")->isEnabled());
    EXPECT_TRUE(f.findChild<QSpinBox *>("PitBPod")->isHidden());
    EXPECT_TRUE(f.findChild<QSpinBox *>("PitO")->isHidden());
    EXPECT_FALSE(f.findChild<QSpinBox *>("PitZGPod")->isHidden());
    Tick(f, "Nip3Pod");
    f.PostBtnClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    const QSqlRecord r = Row(f.PodatId());
    EXPECT_EQ(r.value("Glowny").toString(), "PIT-38");
    EXPECT_EQ(r.value("Sposob").toInt(), 0);
    EXPECT_EQ(r.value("PitZGPod").toInt(), 3);
    EXPECT_EQ(r.value("Nip3Pod").toInt(), 1);
    for (const char *c :
         {"PitBPod", "PitBMal", "PitDPod", "Pit2K", "PitMPod", "PitMMal", "PitO", "PitZPod",
          "PitZMal", "PitZGMal", "SSERPod", "SSERMal", "Nip1Pod", "Nip1Mal", "Nip3Mal"})
        EXPECT_EQ(r.value(c).toInt(), 0) << c;
}

TEST_F(TaxpayerEditor, SpouseNip3IsDroppedWhenFilingIndividually) {
    const int id = AddTaxpayer({{"Nazwisko", "Nowak"},
                                {"Imie", "Jan"},
                                {"MNazwisko", "Nowak"},
                                {"MImie", "Ewa"},
                                {"Glowny", "PIT-37"},
                                {"Sposob", 1},
                                {"Nip3Pod", 1},
                                {"Nip3Mal", 1}});
    {
        TPodatnikFrm f(*dm, id);
        EXPECT_TRUE(Ticked(f, "Nip3Mal"));
        EXPECT_FALSE(f.findChild<QCheckBox *>("Nip3Mal")->isHidden());
        f.EdSposob->button(0)->setChecked(true);
        EXPECT_TRUE(f.findChild<QCheckBox *>("Nip3Mal")->isHidden());
        f.PostBtnClick();
    }
    EXPECT_EQ(Row(id).value("Nip3Pod").toInt(), 1);
    EXPECT_EQ(Row(id).value("Nip3Mal").toInt(), 0);
}

TEST_F(TaxpayerEditor, Nip1AndNip3OfOnePersonExcludeEachOther) {
    TPodatnikFrm f(*dm, 0);
    f.EdSposob->button(1)->setChecked(true);
    Tick(f, "Nip3Mal");
    Tick(f, "Nip1Mal");
    EXPECT_TRUE(Ticked(f, "Nip1Mal"));
    EXPECT_FALSE(Ticked(f, "Nip3Mal"));
    Tick(f, "Nip3Pod");
    EXPECT_TRUE(Ticked(f, "Nip1Mal")); // the other person's box stays
}

TEST_F(TaxpayerEditor, NamesAreRequiredSpouseOnlyForTheSecondChoice) {
    struct Case {
        int sposob;
        QString surname, firstName, spouseSurname, spouseFirstName;
        QString warning; // empty: saved
    } cases[] = {
        {0, "", "Jan", "", "", QString::fromUtf8("Nazwisko podatnika musi być podane.")},
        {0, "Nowak", "", "", "", QString::fromUtf8("Imię podatnika musi być podane.")},
        {1, "Nowak", "Jan", "", "Ewa", QString::fromUtf8("Nazwisko małżonka musi być podane.")},
        {1, "Nowak", "Jan", "Nowak", "", QString::fromUtf8("Imię małżonka musi być podane.")},
        {2, "Nowak", "Jan", "", "", ""},
        {0, " ", " ", "", "", ""}, // a blank is not empty
    };
    for (const Case &c : cases) {
        messages.Clear();
        TPodatnikFrm f(*dm, 0);
        f.EdSposob->button(c.sposob)->setChecked(true);
        f.Taxpayer.Nazwisko->setText(c.surname);
        f.Taxpayer.Imie->setText(c.firstName);
        f.Spouse.Nazwisko->setText(c.spouseSurname);
        f.Spouse.Imie->setText(c.spouseFirstName);
        const int before = Count("Podatnik");
        f.PostBtnClick();
        EXPECT_EQ(messages.Texts(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
        EXPECT_EQ(Count("Podatnik"), before + (c.warning.isEmpty() ? 1 : 0));
    }
}

TEST_F(TaxpayerEditor, BirthDateFromPesel) {
    TPodatnikFrm f(*dm, 0);
    f.Taxpayer.Pesel->setText("44051401458");
    f.Taxpayer.DataUrFromPesel->click();
    EXPECT_EQ(f.Taxpayer.DataUr->Date(), QDate(1944, 5, 14));
    f.Spouse.Pesel->setText("02892300006"); // month code 89: September 1802
    f.Spouse.DataUrFromPesel->click();
    EXPECT_EQ(f.Spouse.DataUr->Date(), QDate(1802, 9, 23));
    f.Spouse.Pesel->setText("02892300005"); // wrong check digit: nothing happens
    f.Spouse.DataUr->SetDate(QDate(1990, 1, 1));
    f.Spouse.DataUrFromPesel->click();
    EXPECT_EQ(f.Spouse.DataUr->Date(), QDate(1990, 1, 1));
}

TEST_F(TaxpayerEditor, PostalCodeIsNormalisedAndCompletesAUniqueAddress) {
    AddTaxpayer({{"Wojew", QString::fromUtf8("Śląskie")},
                 {"Powiat", "tyski"},
                 {"Gmina", "Tychy"},
                 {"Miasto", "Tychy"},
                 {"KodPoczt", "43-300"},
                 {"Poczta", "Tychy"}});
    ASSERT_TRUE(dm->Exec("UPDATE Domysl SET Wojew=NULL, Powiat=NULL, Gmina=NULL, Miasto=NULL, "
                         "KodPoczt=NULL, Poczta=NULL"));
    TPodatnikFrm f(*dm, 0);
    f.Taxpayer.KodPoczt->setText("43300");
    Leave(f.Taxpayer.KodPoczt);
    EXPECT_EQ(f.Taxpayer.KodPoczt->text(), "43-300");
    EXPECT_EQ(f.Taxpayer.Wojew->text(), QString::fromUtf8("Śląskie"));
    EXPECT_EQ(f.Taxpayer.Powiat->text(), "tyski");
    EXPECT_EQ(f.Taxpayer.Poczta->text(), "Tychy");
    // a filled higher level stops the completion
    f.Spouse.Miasto->setText("Warszawa");
    f.Spouse.KodPoczt->setText("43300");
    Leave(f.Spouse.KodPoczt);
    EXPECT_EQ(f.Spouse.KodPoczt->text(), "43-300");
    EXPECT_EQ(f.Spouse.Wojew->text(), "");
}

TEST_F(TaxpayerEditor, StreetTypeAheadCompletesTypingNotDeleting) {
    AddTaxpayer({{"Ulica", QString::fromUtf8("Puławska")}});
    TPodatnikFrm f(*dm, 0);
    QLineEdit *street = f.Taxpayer.Ulica;
    QTest::keyClicks(street, "p");
    EXPECT_EQ(street->text(), QString::fromUtf8("Puławska"));
    EXPECT_EQ(street->selectedText(), QString::fromUtf8("uławska"));
    EXPECT_EQ(street->cursorPosition(), 1);
    QTest::keyClicks(street, "u");
    EXPECT_EQ(street->text(), QString::fromUtf8("Puławska"));
    EXPECT_EQ(street->selectedText(), QString::fromUtf8("ławska"));
    QTest::keyClick(street, Qt::Key_Backspace); // removes the selection
    QTest::keyClick(street, Qt::Key_Backspace);
    EXPECT_EQ(street->text(), "P");
    QTest::keyClicks(street, "x");
    EXPECT_EQ(street->text(), "Px");
}

TEST_F(TaxpayerEditor, NewTaxpayerStartsWithTheDefaults) {
    Insert("Urzedy", {{"Nazwa", QString::fromUtf8("Urząd Skarbowy w Tychach")}});
    const int office = dm->Scalar("SELECT MAX(UrzadId) FROM Urzedy").toInt();
    ASSERT_TRUE(dm->Exec("UPDATE Domysl SET Wojew=?, Miasto=?, KodPoczt=?, UrzadId=?",
                         {QString::fromUtf8("Śląskie"), "Tychy", "43-300", office}));
    TPodatnikFrm f(*dm, 0);
    EXPECT_EQ(f.Taxpayer.Wojew->text(), QString::fromUtf8("Śląskie"));
    EXPECT_EQ(f.Taxpayer.KodPoczt->text(), "43-300");
    EXPECT_EQ(f.EdUrzad->currentText(), QString::fromUtf8("Urząd Skarbowy w Tychach"));
    EXPECT_EQ(f.EdForm->checkedId(), 0);
    Names(f);
    f.PostBtnClick();
    const QSqlRecord r = Row(f.PodatId());
    EXPECT_EQ(r.value("UrzadId").toInt(), office);
    EXPECT_EQ(r.value("Glowny").toString(), "PIT-36");
    EXPECT_EQ(r.value("NIP").toString(), ""); // an untouched NIP box stores no dashes
    EXPECT_EQ(r.value("Konto").toString(), "");
}

TEST_F(TaxpayerEditor, IdentifiersAreStoredInTheirFormsAndMarked) {
    TPodatnikFrm f(*dm, 0);
    Names(f);
    f.Taxpayer.NIP->setText("5260001246");
    f.Spouse.NIP->setText("5260001247");
    f.Taxpayer.Konto->setText("45101010100000000000001234");
    f.Spouse.Konto->setText("45101010100000000000001235");
    f.Taxpayer.Pesel->setText("44051401359");
    f.Spouse.Pesel->setText("44051401358");
    f.RefreshMarkers();
    EXPECT_FALSE(HasMarker(f.Taxpayer.Pesel));
    EXPECT_TRUE(HasMarker(f.Spouse.Pesel));
    EXPECT_EQ(f.Spouse.Pesel->toolTip(), QString::fromUtf8("Nieprawidłowy PESEL"));
    EXPECT_FALSE(HasMarker(f.Taxpayer.Konto));
    EXPECT_TRUE(HasMarker(f.Spouse.Konto));
    EXPECT_FALSE(HasMarker(f.Taxpayer.NIP));
    EXPECT_TRUE(HasMarker(f.Spouse.NIP));
    EXPECT_EQ(f.Spouse.NIP->toolTip(), QString::fromUtf8("Nieprawidłowy NIP"));
    f.PostBtnClick();
    const QSqlRecord r = Row(f.PodatId());
    EXPECT_EQ(r.value("NIP").toString(), "526-000-12-46");
    EXPECT_EQ(r.value("MNIP").toString(), "526-000-12-47");
    EXPECT_EQ(r.value("Konto").toString(), "45101010100000000000001234");
    TPodatnikFrm again(*dm, f.PodatId());
    EXPECT_EQ(again.Taxpayer.NIP->Nip(), "526-000-12-46");
}

TEST_F(TaxpayerEditor, FailedPostIsReportedAndKeepsWhatWasTyped) {
    ASSERT_TRUE(dm->Exec("CREATE TRIGGER full BEFORE INSERT ON Podatnik BEGIN "
                         "SELECT RAISE(ABORT, 'database or disk is full'); END"));
    TPodatnikFrm f(*dm, 0);
    Names(f);
    f.PostBtnClick();
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].kind, "error");
    EXPECT_TRUE(messages.entries[0].text.contains("disk is full"));
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.Taxpayer.Nazwisko->text(), "Nowak");
}

} // namespace
