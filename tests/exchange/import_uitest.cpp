#include "app/commands.h"
#include "exchange/importwindows.h"
#include "exchange/ipsfrm.h"
#include "exchange/officematch.h"
#include "exchange/wczytaj2006frm.h"
#include "tests/exchange/exchange_fixture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QStringList Lines(const QListWidget *list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

void Check(QListWidget *list, std::initializer_list<int> rows) {
    for (int row : rows)
        list->item(row)->setCheckState(Qt::Checked);
}

class Wczytaj2006 : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        AddTaxpayer({{"Nazwisko", U("Wiśniewski")}, {"Imie", "Marek"}});
    }
    Installation installation;
    QWidget registerView;
};

const QString kNotInstalled = U("Być może program Ulvo2006 nie jest zainstalowany\r"
                                "lub jest zainstalowany niepoprawnie.");

TEST_F(Wczytaj2006, TableThatCannotBeOpenedIsNamedAndTheDialogNotShown) {
    const struct {
        const char *removed, *message;
    } cases[] = {
        {"Podatnik.DB", "Błąd otwarcia bazy Podatnik.db!\r\r"},
        {"Urzedy.DB", "Błąd otwarcia bazy Urzedy.db!\r\r"},
        {"Pit36L.DB", "Błąd otwarcia bazy Pit36L.db!\r\r"},
        {"PitB.DB", "Błąd otwarcia bazy PitB.db!\r\r"},
    };
    for (const auto &c : cases) {
        Installation broken;
        QFile::remove(broken.File(c.removed));
        messages.Clear();
        TWczytaj2006Frm form(*dm);
        EXPECT_FALSE(form.Open(broken.Path()));
        EXPECT_EQ(messages.Texts(), QStringList{U(c.message) + kNotInstalled}) << c.removed;
        EXPECT_EQ(messages.entries.at(0).kind, "warning");
    }
    messages.Clear();
    TWczytaj2006Frm form(*dm);
    EXPECT_FALSE(form.Open(installation.Path() + "/nie-ma"));
    EXPECT_EQ(messages.Texts(),
              QStringList{U("Błąd otwarcia bazy Podatnik.db!\r\r") + kNotInstalled});
}

TEST_F(Wczytaj2006, NothingLeftToImportIsSaid) {
    for (const QVariantMap &t : SampleInstallation().podatnik)
        AddTaxpayer({{"Nazwisko", t["Nazwisko"]}, {"Imie", t["Imie"]}});
    TWczytaj2006Frm form(*dm);
    EXPECT_FALSE(form.Open(installation.Path()));
    EXPECT_EQ(messages.Texts(), QStringList{"Brak pozycji do wczytania."});
}

TEST_F(Wczytaj2006, StartImportsTheCheckedLinesAndCountsThem) {
    TWczytaj2006Frm form(*dm, nullptr, &registerView);
    EXPECT_EQ(form.windowTitle(), U("Wczytanie danych podatników"));
    ASSERT_TRUE(form.Open(installation.Path()));
    EXPECT_EQ(Lines(form.Lista),
              QStringList({U("Ąbacka Ewa"), U("Kamiński Jerzy"), "Kowalski Jan", "Lewandowski Adam",
                           "Mazur Tomasz", "Nowak Anna", U("Zieliński Piotr")}));
    form.StartBtnClick();
    EXPECT_EQ(messages.Texts(), QStringList{U("Nie zaznaczono podatników do wczytania.")});
    EXPECT_EQ(Count("Podatnik"), 1);

    std::vector<std::pair<int, bool>> progress; // bar value, register repainting
    QObject::connect(form.Zaawansowanie, &QProgressBar::valueChanged, [&](int value) {
        progress.emplace_back(value, registerView.updatesEnabled());
    });
    messages.Clear();
    Check(form.Lista, {2, 6});
    form.StartBtnClick();
    // the office that the old register gave without its account is named
    EXPECT_EQ(messages.Texts(), QStringList{U("Liczba wczytanych podatników: 2") +
                                            OfficesWithoutAccountNote({"US Zgierz"})});
    EXPECT_EQ(progress, (std::vector<std::pair<int, bool>>{{3, false}, {7, false}, {0, false}}));
    EXPECT_TRUE(registerView.updatesEnabled());
    EXPECT_EQ(Count("Podatnik", "Nazwisko IN ('Kowalski', ?)", {U("Zieliński")}), 2);

    messages.Clear();
    form.ZaznaczBtnClick();
    for (int i = 0; i < form.Lista->count(); ++i)
        EXPECT_EQ(form.Lista->item(i)->checkState(), Qt::Checked);
    form.StartBtnClick(); // the two already imported are skipped now
    EXPECT_EQ(messages.Texts(), QStringList{U("Liczba wczytanych podatników: 5") +
                                            OfficesWithoutAccountNote({U("us warszawa-mokotów")})});
    EXPECT_EQ(Count("Podatnik"), 8);
    EXPECT_EQ(form.Imported(), 7);
}

TEST_F(Wczytaj2006, FailureIsShownAndTheRegisterRepaintsAgain) {
    ASSERT_TRUE(dm->Exec("CREATE TRIGGER refuse BEFORE INSERT ON Podatnik WHEN NEW.Nazwisko="
                         "'Mazur' BEGIN SELECT RAISE(ABORT, 'brak miejsca'); END"));
    TWczytaj2006Frm form(*dm, nullptr, &registerView);
    ASSERT_TRUE(form.Open(installation.Path()));
    form.ZaznaczBtnClick();
    form.StartBtnClick();
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].kind, "error");
    EXPECT_TRUE(
        messages.entries[0].text.startsWith(U("Nie udało się wczytać podatnika Mazur Tomasz")));
    EXPECT_TRUE(registerView.updatesEnabled());
    EXPECT_EQ(form.Zaawansowanie->value(), 0);
    EXPECT_EQ(Count("Podatnik"), 1 + 4) << "the four before Mazur stay";
}

class IpsWindow : public StoreTest {
  protected:
    QWidget registerView;
};

TEST_F(IpsWindow, FolderComesFromWinIniAndMustBeGiven) {
    QTemporaryDir dir;
    const QString winIni = dir.filePath("win.ini");
    QFile f(winIni);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[formularze]\r\nkatalog=/srv/biuro-ips\r\n");
    f.close();
    TIPSFrm fromIni(*dm, winIni);
    EXPECT_EQ(fromIni.windowTitle(), U("Wczytanie danych podatników z programu Biuro IPS"));
    EXPECT_EQ(fromIni.EdFolder->text(), "/srv/biuro-ips");

    TIPSFrm form(*dm, "");
    EXPECT_EQ(form.EdFolder->text(), "");
    EXPECT_EQ(form.Status->text(), " Zaznaczono: 0");
    form.EdFolder->setText("   ");
    form.UtworzBtnClick();
    EXPECT_EQ(messages.Texts(), QStringList{"Folder programu Biuro IPS nie podany."});
    messages.Clear();
    form.EdFolder->setText(dir.path());
    form.UtworzBtnClick();
    EXPECT_EQ(
        messages.Texts(),
        QStringList{U("Podany folder nie istnieje lub nie zawiera informacji o podatnikach.")});
    for (QPushButton *b : {form.ImportujBtn, form.ZaznaczBtn, form.OdznaczBtn})
        EXPECT_FALSE(b->isEnabled());
}

TEST_F(IpsWindow, ListChecksAndImports) {
    AddTaxpayer({{"Nazwisko", "Nowak"}, {"Imie", "Zofia"}});
    TIPSFrm form(*dm, "", nullptr, &registerView);
    form.EdFolder->setText(IpsFixtures());
    form.UtworzBtnClick();
    ASSERT_EQ(messages.entries.size(), 1u) << "the UTF-8 file is named";
    EXPECT_TRUE(messages.entries[0].text.contains("Dane0004.obs"));
    EXPECT_EQ(Lines(form.Lista),
              QStringList({U("Żółkiewski Łukasz 725-100-20-30"),
                           U("Wiśniewska Ćwiklina 725-200-30-40"), U("NOWAK zofia ")}));
    for (QPushButton *b : {form.ImportujBtn, form.ZaznaczBtn, form.OdznaczBtn})
        EXPECT_TRUE(b->isEnabled());

    messages.Clear();
    form.ImportujBtnClick();
    EXPECT_EQ(messages.Texts(), QStringList{U("Nie zaznaczono żadnego podatnika.")});
    Check(form.Lista, {1});
    EXPECT_EQ(form.Status->text(), " Zaznaczono: 1");
    form.ZaznaczBtnClick();
    EXPECT_EQ(form.Status->text(), " Zaznaczono: 3");
    form.OdznaczBtnClick();
    EXPECT_EQ(form.Status->text(), " Zaznaczono: 0");
    form.ZaznaczBtnClick();

    messages.Clear();
    registerView.setUpdatesEnabled(true);
    form.ImportujBtnClick();
    EXPECT_TRUE(messages.entries.empty());
    EXPECT_TRUE(registerView.updatesEnabled());
    EXPECT_EQ(form.Imported(), 2);
    EXPECT_EQ(Count("Podatnik"), 3);
    EXPECT_EQ(Count("Urzedy"), 1) << "one new office for both; none for the skipped NOWAK";
}

TEST(ImportWindows, BothCommandsAreRegistered) {
    QTemporaryDir dir;
    TDM dm(dir.path());
    RegisterImportWindows(dm);
    EXPECT_NE(commands::Find("Import2006"), nullptr);
    EXPECT_NE(commands::Find("ImportIps"), nullptr);
}

} // namespace
