#include "app/commands.h"
#include "app/formactions.h"
#include "app/globals.h"
#include "app/mainform.h"
#include "app/register.h"
#include "app/settingsfile.h"
#include "app/windows.h"
#include "app/wyborzal.h"
#include "exchange/importwindows.h"
#include "print/common/pdfcommand.h"
#include "print/common/printrun.h"
#include "tests/support/store_fixture.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

class MainWindow : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        QFile::remove(ProgramSettings::Path());
    }
    std::unique_ptr<TMainForm> Open() {
        auto form = std::make_unique<TMainForm>(*dm);
        form->show();
        return form;
    }
};

TEST_F(MainWindow, EmptyRegisterDisablesEveryTaxpayerCommand) {
    auto form = Open();
    for (const char *name : {"Popraw", "Usun", "Przelew", "Kopiuj", "Notatki", "Eksport"})
        EXPECT_FALSE(form->Action(name)->isEnabled()) << name;
    EXPECT_TRUE(form->Action("Dodaj")->isEnabled());
    for (int r = 0; r < TMainForm::kRows; ++r) {
        EXPECT_FALSE(form->Row(r).edit->isEnabled()) << r;
        EXPECT_FALSE(form->Row(r).overprint->isEnabled()) << r;
        EXPECT_FALSE(form->Row(r).preview->isEnabled()) << r;
        EXPECT_FALSE(form->Row(r).print->isEnabled()) << r;
    }
}

TEST_F(MainWindow, CurrentTaxpayerDecidesTheFormButtons) {
    const int kowalski = AddTaxpayer(
        {{"Nazwisko", "Kowalski"}, {"Glowny", "PIT-37"}, {"PitO", 1}, {"Notatki", "<b>pilne</b>"}});
    AddTaxpayer({{"Nazwisko", "Nowak"}, {"Glowny", "PIT-36"}, {"PitBPod", 1}});
    Insert("Pit37", {{"PodatId", kowalski}});
    auto form = Open();
    EXPECT_EQ(form->CurrentId(), kowalski);
    const TMainForm::ActionRow &main = form->Row(TMainForm::kMainRow);
    EXPECT_EQ(main.edit->text(), "PIT-3&7");
    EXPECT_EQ(main.preview->text(), "PIT-37");
    EXPECT_TRUE(main.print->isEnabled());
    EXPECT_TRUE(form->Row(1 + kRowPitO).edit->isEnabled());
    EXPECT_FALSE(form->Row(1 + kRowPitO).overprint->isEnabled());
    EXPECT_FALSE(form->Row(1 + kRowPitB).edit->isEnabled());
    EXPECT_TRUE(form->findChild<QWidget *>("NotatkiPane")
                    ->property("plainText")
                    .toString()
                    .contains("pilne"));

    // typing a surname moves the register
    QTest::keyClicks(form->findChild<QLineEdit *>("EdNazwisko"), "now");
    EXPECT_NE(form->CurrentId(), kowalski);
    EXPECT_EQ(main.edit->text(), "PIT-3&6");
    EXPECT_FALSE(main.print->isEnabled());
    EXPECT_TRUE(form->Row(1 + kRowPitB).edit->isEnabled());
}

TEST_F(MainWindow, CancelledAttachmentChooserOpensNothing) {
    const int id = AddTaxpayer({{"Nazwisko", "Kowalski"},
                                {"Glowny", "PIT-36"},
                                {"PitO", 3},
                                {"PitBPod", 2},
                                {"PitZGPod", 2}});
    int opened = 0;
    for (int code : {kPitO, kPitB, kPitZG})
        commands::RegisterEditor(code, [&](const CommandContext &) { ++opened; });
    auto form = Open();
    ASSERT_EQ(form->CurrentId(), id);
    for (int row : {kRowPitO, kRowPitB, kRowPitZG}) {
        QTimer::singleShot(0, form->AttachmentChooser(), &QDialog::reject);
        form->Row(1 + row).edit->click();
    }
    EXPECT_EQ(opened, 0);

    int chosen = 0;
    commands::RegisterEditor(kPitO, [&](const CommandContext &c) { chosen = c.nrZal; });
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(form->AttachmentChooser()->List()->count(), 3);
        EXPECT_EQ(form->AttachmentChooser()->List()->item(2)->text(),
                  QString::fromUtf8("Załącznik 3"));
        form->AttachmentChooser()->List()->setCurrentRow(2);
        form->AttachmentChooser()->accept();
    });
    form->Row(1 + kRowPitO).edit->click();
    EXPECT_EQ(chosen, 3);
    for (int code : {kPitO, kPitB, kPitZG})
        commands::RegisterEditor(code, nullptr);
}

// Every form of the main window opens and prints, and every command of its
// menus and tool bar does something: none says it is not there yet.
TEST_F(MainWindow, EveryFormAndCommandIsThere) {
    RegisterPrintCommands(); // as the program starts
    RegisterRegisterWindows(*dm);
    RegisterImportWindows(*dm);
    RegisterFormPrinters(*dm);
    std::vector<int> forms = {kPit36, kPit36L, kPit37, kPit38};
    for (const FormRowDef &row : FormRows())
        forms.push_back(row.formCode);
    for (int code : forms) {
        EXPECT_NE(commands::FindEditor(code), nullptr) << FormSymbols[code].toStdString();
        EXPECT_NE(commands::FindPrinter(code), nullptr) << FormSymbols[code].toStdString();
    }
    for (const char *name :
         {"Defaults", "ExportSets", "Import2006", "ImportIps", "ImportSet", "Notes", "OfficeData",
          "OfficePdf", "OfficePrint", "PrintCorrections", "PrintFont", "TaxOffices", "TaxpayerAdd",
          "TaxpayerEdit", "Transfer", "CompareFiling"})
        EXPECT_NE(commands::Find(name), nullptr) << name;
}

// "Dodaj" makes current the taxpayer that its window added, not the highest
// key in the store: another program may add a taxpayer after him.
TEST_F(MainWindow, DodajMakesTheAddedTaxpayerCurrent) {
    AddTaxpayer({{"Nazwisko", "Adamski"}, {"Glowny", "PIT-37"}});
    const CommandHandler *registered = commands::Find("TaxpayerAdd");
    const CommandHandler kept = registered ? *registered : CommandHandler();
    int mine = 0;
    commands::Register("TaxpayerAdd", [&](const CommandContext &c) {
        mine = AddTaxpayer({{"Nazwisko", "Nowak"}, {"Glowny", "PIT-37"}});
        AddTaxpayer({{"Nazwisko", "Zieliński"}, {"Glowny", "PIT-37"}}); // another desk's
        ASSERT_NE(c.added, nullptr);
        *c.added = mine;
    });
    auto form = Open();
    form->Action("Dodaj")->trigger();
    EXPECT_EQ(form->CurrentId(), mine);
    commands::Register("TaxpayerAdd", kept);
}

TEST_F(MainWindow, DeleteAndCopyRefreshTheRegister) {
    AddTaxpayer({{"Nazwisko", "Adamski"}, {"Imie", "Jan"}, {"Glowny", "PIT-37"}});
    AddTaxpayer({{"Nazwisko", "Bielski"}, {"Imie", "Ewa"}});
    auto form = Open();
    form->Action("Kopiuj")->trigger();
    EXPECT_EQ(form->Register()->rowCount(), 3);
    EXPECT_EQ(form->CurrentId(), 3); // the copy becomes current
    EXPECT_EQ(form->Row(TMainForm::kMainRow).edit->text(), "PIT-3&6");
    messages.answers = {true};
    form->Action("Usun")->trigger();
    EXPECT_EQ(form->Register()->rowCount(), 2);
    messages.answers = {true, true};
    form->Action("Usun")->trigger();
    form->Action("Usun")->trigger();
    EXPECT_EQ(form->Register()->rowCount(), 0);
    EXPECT_FALSE(form->Action("Popraw")->isEnabled());
    EXPECT_FALSE(form->Row(TMainForm::kMainRow).edit->isEnabled());
}

TEST_F(MainWindow, ShadingToggleAndSettingsFile) {
    Settings().PrintShading = false;
    {
        auto form = Open();
        QAction *shading = form->Action("Cieniowanie");
        EXPECT_EQ(shading->text(), QString::fromUtf8("Włącz drukowanie cieniowania"));
        shading->trigger();
        EXPECT_EQ(shading->text(), QString::fromUtf8("Wyłącz drukowanie cieniowania"));
        EXPECT_EQ(messages.Texts().last(),
                  QString::fromUtf8("Drukowanie cieniowania zostało włączone."));
        form->setGeometry(40, 60, 900, 640);
    }
    const ProgramSettings stored = ProgramSettings::Read();
    EXPECT_TRUE(stored.shading);
    EXPECT_EQ(stored.bounds.width(), 900);
    EXPECT_EQ(stored.fontName, "Arial");
    Settings().PrintShading = false;
    auto form = Open();
    EXPECT_TRUE(Settings().PrintShading);
    EXPECT_EQ(form->Action("Cieniowanie")->text(),
              QString::fromUtf8("Wyłącz drukowanie cieniowania"));
    Settings().PrintShading = false;
}

// The first start shows every column of the register, or as many as the
// screen's width holds; a size the user gave is kept.
TEST_F(MainWindow, FirstStartShowsEveryColumnAndLaterTheUsersSize) {
    {
        auto form = Open();
        QTest::qWait(50);
        auto *grid = form->findChild<QTableView *>("PodatnikGrid");
        const int screen = form->screen()->availableGeometry().width();
        EXPECT_GT(form->width(), 754);
        EXPECT_TRUE(form->width() == screen ||
                    grid->viewport()->width() >= grid->horizontalHeader()->length())
            << form->width() << " " << grid->viewport()->width();
        form->setGeometry(40, 60, 760, 640);
    }
    auto form = Open();
    EXPECT_EQ(form->width(), 760);
}

} // namespace
