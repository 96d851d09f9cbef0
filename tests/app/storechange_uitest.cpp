#include "app/commands.h"
#include "app/editorfrm.h"
#include "app/globals.h"
#include "app/mainform.h"
#include "app/register.h"
#include "app/settingsfile.h"
#include "app/taxpayergone.h"
#include "taxpayers/podatnikfrm.h"
#include "tests/support/store_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextEdit>
#include <functional>

namespace {

// A store of its own in another folder, holding these surnames (ids from 1).
QString OtherStore(const QTemporaryDir &folder, const QStringList &surnames) {
    TDM dm(folder.path());
    EXPECT_TRUE(dm.Connect(true));
    for (const QString &s : surnames)
        EXPECT_TRUE(dm.Exec("INSERT INTO Podatnik (Nazwisko, Glowny) VALUES (?, 'PIT-37')", {s}));
    return dm.DatabasePath();
}

QByteArray Read(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class StoreChange : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        QFile::remove(ProgramSettings::Path());
        kowalski = AddTaxpayer({{"Nazwisko", "Kowalski"}, {"Glowny", "PIT-37"}});
        nowak = AddTaxpayer({{"Nazwisko", "Nowak"}, {"Glowny", "PIT-37"}});
        Insert("Pit37", {{"PodatId", nowak}});
        form = std::make_unique<TMainForm>(*dm);
        form->show();
        commands::Register("TaxpayerEdit",
                           [this](const CommandContext &c) { edited << c.podatId; });
        commands::RegisterEditor(kPit37, [this](const CommandContext &c) { edited << c.podatId; });
    }
    void TearDown() override {
        form.reset();
        commands::Register("TaxpayerEdit", nullptr);
        commands::RegisterEditor(kPit37, nullptr);
        StoreTest::TearDown();
    }
    QStringList Surnames() const {
        QStringList out;
        for (int r = 0; r < form->Register()->rowCount(); ++r)
            out << form->Register()->index(r, TRegisterModel::Nazwisko).data().toString();
        return out;
    }
    void Activate() {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(form.get(), &activate);
    }

    int kowalski = 0, nowak = 0;
    QList<int> edited;
    std::unique_ptr<TMainForm> form;
};

// However another program changes or replaces the store while the window is
// open, the register shows what the store holds once the window is used again.
TEST_F(StoreChange, RegisterFollowsTheStoreOnActivation) {
    QTemporaryDir elsewhere;
    const QString path = dm->DatabasePath();
    const std::vector<std::pair<const char *, std::function<void()>>> changes = {
        {"rows changed by another connection",
         [&] {
             RunSql(path, {"DELETE FROM Podatnik WHERE Nazwisko='Nowak'",
                           "INSERT INTO Podatnik (Nazwisko) VALUES ('Zieliński')"});
         }},
        {"another store renamed over it",
         [&] {
             const QString other = OtherStore(elsewhere, {"Zieliński", "Kowalski"});
             ASSERT_TRUE(QFile::rename(other, path + ".new"));
             ASSERT_EQ(std::rename(QFile::encodeName(path + ".new").constData(),
                                   QFile::encodeName(path).constData()),
                       0);
         }},
        {"another store copied over it in place",
         [&] {
             QTemporaryDir third;
             const QByteArray bytes = Read(OtherStore(third, {"Kowalski", "Zieliński", "Adamski"}));
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(bytes);
         }},
    };
    QStringList expected[] = {{"Kowalski", QString::fromUtf8("Zieliński")},
                              {"Kowalski", QString::fromUtf8("Zieliński")},
                              {"Adamski", "Kowalski", QString::fromUtf8("Zieliński")}};
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(changes[i].first);
        changes[i].second();
        Activate();
        EXPECT_EQ(Surnames(), expected[i]);
        EXPECT_TRUE(messages.entries.empty()) << messages.Texts().join('|').toStdString();
        // the window reads and writes the store now in place
        const int id = form->CurrentId();
        EXPECT_TRUE(dm->Exec("UPDATE Podatnik SET Imie='Jan' WHERE PodatId=?", {id}));
        RunSql(path, {});
        EXPECT_EQ(dm->Scalar("SELECT COUNT(*) FROM Podatnik WHERE Imie='Jan'").toInt(), 1);
        ASSERT_TRUE(dm->Exec("UPDATE Podatnik SET Imie=NULL"));
    }
}

// A command for a taxpayer the user chose before the store changed runs only
// when that taxpayer is still there as he was; otherwise the user is told
// and nothing is opened.
TEST_F(StoreChange, CommandsForAGoneOrDifferentTaxpayerStop) {
    QTemporaryDir elsewhere;
    form->SelectTaxpayer(nowak);
    const std::vector<std::pair<const char *, std::function<void()>>> commands = {
        {"Popraw", [&] { form->Action("Popraw")->trigger(); }},
        {"PIT-37", [&] { form->Row(TMainForm::kMainRow).edit->click(); }},
    };
    for (const auto &[name, run] : commands) {
        SCOPED_TRACE(name);
        // Nowak deleted by another desk
        RunSql(dm->DatabasePath(),
               {QString("DELETE FROM Podatnik WHERE PodatId=%1").arg(nowak),
                "INSERT INTO Podatnik (Nazwisko, Glowny) VALUES ('Nowak', 'PIT-37')"});
        messages.Clear();
        run();
        EXPECT_TRUE(edited.isEmpty());
        EXPECT_EQ(messages.Texts(), QStringList{MissingTaxpayerMessage(nowak)});
        // the register is current now: the command runs for the row it shows
        run();
        EXPECT_EQ(edited, QList<int>{form->CurrentId()});
        edited.clear();
        nowak = form->CurrentId();
    }
    // a store where the chosen id belongs to someone else
    const QString other = OtherStore(elsewhere, {"Adamski", "Bielski", "Cichy", "Dudek"});
    form->SelectTaxpayer(nowak);
    ASSERT_EQ(std::rename(QFile::encodeName(other).constData(),
                          QFile::encodeName(dm->DatabasePath()).constData()),
              0);
    messages.Clear();
    form->Row(TMainForm::kMainRow).edit->click();
    EXPECT_TRUE(edited.isEmpty());
    EXPECT_EQ(messages.Texts(), QStringList{MissingTaxpayerMessage(nowak)});
}

// A store replaced by something that is not a store stops every command with
// the reason; activation says it once.
TEST_F(StoreChange, ALostStoreStopsCommands) {
    const QString path = dm->DatabasePath();
    ASSERT_TRUE(QFile::remove(path));
    QFile(path).open(QIODevice::WriteOnly); // zero bytes
    Activate();
    Activate();
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].kind, "error");
    EXPECT_TRUE(messages.entries[0].text.contains(path));
    EXPECT_FALSE(form->Action("Popraw")->isEnabled());
    EXPECT_FALSE(form->Row(TMainForm::kMainRow).edit->isEnabled());
    commands::Register("TaxpayerAdd", [this](const CommandContext &c) { edited << c.podatId; });
    form->Action("Dodaj")->trigger();
    commands::Register("TaxpayerAdd", nullptr);
    EXPECT_TRUE(edited.isEmpty());
    EXPECT_EQ(messages.entries.size(), 2u);
    EXPECT_EQ(QFile(path).size(), 0);
}

// An editor asked for a taxpayer who is not in the register says so, and
// writes nothing, also when he leaves the register while it is open.
TEST_F(StoreChange, EditorsOfAGoneTaxpayerWriteNothing) {
    form.reset();
    {
        TPodatnikFrm gone(*dm, 999);
        EXPECT_FALSE(gone.Loaded());
        TEditorFrm notes(*dm, 999);
        EXPECT_FALSE(notes.Loaded());
        EXPECT_EQ(messages.Texts(), QStringList(2, MissingTaxpayerMessage(999)));
    }
    messages.Clear();
    ASSERT_TRUE(dm->Exec("UPDATE Podatnik SET Imie='Jan'"));
    TPodatnikFrm taxpayer(*dm, nowak);
    TEditorFrm notes(*dm, nowak);
    ASSERT_TRUE(taxpayer.Loaded() && notes.Loaded());
    RunSql(dm->DatabasePath(), {QString("DELETE FROM Podatnik WHERE PodatId=%1").arg(nowak)});
    taxpayer.PostBtnClick();
    notes.Editor()->setPlainText("pilne");
    EXPECT_FALSE(notes.Save());
    EXPECT_EQ(messages.Texts(), QStringList(2, TaxpayerGoneOnSaveMessage(nowak)));
    EXPECT_EQ(Count("Podatnik"), 1);
}

} // namespace
