#include "tests/tools/tool_fixture.h"
#include "tools/archive/drive.h"
#include "tools/archive/toolmessagebox.h"
#include "tools/backup/backupfrm.h"
#include "tools/restore/odtwform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

std::vector<std::unique_ptr<archive::Drive>> Disks(const QString &root, int count) {
    std::vector<std::unique_ptr<archive::Drive>> drives;
    for (int i = 0; i < count; ++i)
        drives.push_back(
            std::make_unique<archive::FolderDisk>(root + QString("/stacja%1").arg(i), 1440 * 1024));
    return drives;
}

// Answers the real message boxes as they come up, in order: a button's text
// clicks that button, an empty text presses Enter (the default button).
class BoxAnswers {
  public:
    struct Seen {
        QString title, text, byDefault;
    };
    explicit BoxAnswers(QStringList answers) : answers_(std::move(answers)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start(10);
    }
    std::vector<Seen> seen;

  private:
    void Answer() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == last_ || answers_.isEmpty())
            return;
        last_ = box;
        QPushButton *byDefault = box->defaultButton();
        seen.push_back({box->windowTitle(), box->text(), byDefault ? byDefault->text() : ""});
        const QString answer = answers_.takeFirst();
        if (answer.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        for (QAbstractButton *b : box->buttons())
            if (b->text() == answer)
                return b->click();
        ADD_FAILURE() << "no button " << answer.toStdString();
        box->reject();
    }
    QStringList answers_;
    QTimer timer_;
    QPointer<QMessageBox> last_;
};

class ToolWindows : public ToolTest {
  protected:
    template <typename T> T *Child(QWidget &form, const char *name) {
        T *child = form.findChild<T *>(name);
        EXPECT_TRUE(child) << name;
        return child;
    }
    void ChooseFolder(QWidget &form, const QString &folder) {
        Child<QRadioButton>(form, "RbFolder")->click();
        Child<QLineEdit>(form, "EdFolder")->setText(folder);
    }
    void Start(QWidget &form) {
        QTest::mouseClick(Child<QPushButton>(form, "StartBtn"), Qt::LeftButton);
    }

    QString data = Folder("data");
    QString target = Folder("target");
    QStringList files = Fill(data, {{"Ulvo2007.db", NewStoreBytes()}, {"b.db", Pattern(10, 2)}});
};

TEST_F(ToolWindows, CaptionsAndTheStatusLineNameTheToolAndTheDataFolder) {
    TBackupFrm backup(data, files, Disks(dir.path(), 1));
    TOdtwForm restore(data, Disks(dir.path(), 1));
    EXPECT_EQ(backup.windowTitle(), "Archiwizacja danych - ULVO-36,37/2007");
    EXPECT_EQ(restore.windowTitle(), "Odtwarzanie danych z kopii - ULVO-36,37/2007");
    EXPECT_EQ(Child<QLabel>(backup, "StatusLine")->text(),
              QString::fromUtf8("Folder źródłowy: ") + QDir::toNativeSeparators(data));
    EXPECT_EQ(Child<QLabel>(restore, "StatusLine")->text(),
              QString::fromUtf8("Folder docelowy: ") + QDir::toNativeSeparators(data));
    EXPECT_EQ(Child<QRadioButton>(backup, "RbDyskietki")->text(), "na &dyskietki");
    EXPECT_EQ(Child<QRadioButton>(restore, "RbFolder")->text(), "innej lokalizacji");
    EXPECT_EQ(Child<QLabel>(backup, "LbFolder")->text(), "&Folder docelowy");
    EXPECT_EQ(Child<QLabel>(restore, "LbFolder")->text(), QString::fromUtf8("Folder źródłowy"));
}

TEST_F(ToolWindows, TheFolderShowsForTheFolderChoiceAndTheDriveListForTwoDrives) {
    struct Case {
        int drives;
        bool folder;
        bool driveListShown;
    };
    for (const Case c : {Case{1, false, false}, Case{2, false, true}, Case{2, true, false},
                         Case{0, true, false}}) {
        TBackupFrm form(data, files, Disks(dir.path(), c.drives));
        form.show();
        // disks are chosen first where there is a drive, a folder where there is none
        EXPECT_EQ(Child<QRadioButton>(form, "RbDyskietki")->isChecked(), c.drives > 0);
        if (c.folder)
            Child<QRadioButton>(form, "RbFolder")->click();
        EXPECT_EQ(Child<QComboBox>(form, "CbStacja")->isVisible(), c.driveListShown) << c.drives;
        EXPECT_EQ(Child<QLineEdit>(form, "EdFolder")->isVisible(), c.folder);
        EXPECT_EQ(Child<QLabel>(form, "LbFolder")->isVisible(), c.folder);
        EXPECT_FALSE(Child<QProgressBar>(form, "Postep")->isVisible());
    }
}

TEST_F(ToolWindows, BackupToAFolderWritesTheArchiveAndEndsReady) {
    TBackupFrm form(data, files, Disks(dir.path(), 1));
    form.show();
    ChooseFolder(form, target);
    Start(form);
    EXPECT_EQ(FilesIn(target), QStringList({"Pit3x_2007#.001", "Pit3x_2007.001"}));
    EXPECT_EQ(messages.Texts(),
              QStringList(QString::fromUtf8("Archiwizacja danych zakończyła się pomyślnie")));
    EXPECT_FALSE(Child<QProgressBar>(form, "Postep")->isVisible());
    EXPECT_TRUE(Child<QPushButton>(form, "StartBtn")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(form, "KoniecBtn")->isEnabled());
}

TEST_F(ToolWindows, BackupToDisksWithoutARemovableDriveSaysSo) {
    TBackupFrm form(data, files, {});
    form.show();
    Child<QRadioButton>(form, "RbDyskietki")->click();
    Start(form);
    EXPECT_EQ(messages.Texts(),
              QStringList(QString::fromUtf8("Nie znaleziono stacji dysków wymiennych (dyskietki, "
                                            "pamięci USB).")));
    EXPECT_EQ(FilesIn(data), files);
}

TEST_F(ToolWindows, TheDiskGoesToTheDriveChosenInTheList) {
    auto drives = Disks(dir.path(), 2);
    const QString second = drives[1]->Name();
    TBackupFrm form(data, files, std::move(drives));
    form.show();
    Child<QComboBox>(form, "CbStacja")->setCurrentIndex(1);
    messages.answers = {false}; // the drive has no disk: give up
    Start(form);
    EXPECT_EQ(messages.Texts(),
              QStringList({QString::fromUtf8("Włóż dyskietkę do stacji dysków ") + second + ":",
                           QString::fromUtf8("Brak gotowości stacji: ") + second +
                               QString::fromUtf8(" - powtórzyć?")}));
}

TEST_F(ToolWindows, RestoreAsksFirstAndNoChangesNothing) {
    TBackupFrm backup(data, files, {});
    ChooseFolder(backup, target);
    Start(backup);
    Fill(data, {{"Ulvo2007.db", "obecne"}});
    messages.entries.clear();
    messages.answers = {false};

    TOdtwForm form(data, {});
    form.show();
    ChooseFolder(form, target);
    Start(form);

    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].kind, "question");
    EXPECT_EQ(messages.entries[0].text,
              QString::fromUtf8("Uwaga! Odtworzenie danych spowoduje zastąpienie bieżących "
                                "danych\rdanymi z archiwum. Kontynuować?"));
    EXPECT_EQ(ReadFile(data + "/Ulvo2007.db"), "obecne");
    EXPECT_EQ(FilesIn(data), files);

    messages.entries.clear();
    Start(form); // Yes this time
    EXPECT_EQ(ReadFile(data + "/Ulvo2007.db"), NewStoreBytes());
    EXPECT_EQ(messages.entries.back().text,
              QString::fromUtf8("Odtworzenie danych zakończyło się pomyślnie."));
    EXPECT_TRUE(Child<QLabel>(form, "StatusLine")->text().isEmpty());
}

TEST_F(ToolWindows, AnArchiveWithoutChecksumsReplacesTheDataOnlyAfterASecondYes) {
    WriteArchive(target, {{"Ulvo2007.db", NewStoreBytes()}}, false);
    Fill(data, {{"Ulvo2007.db", "obecne"}});
    ToolMessageBoxSink boxes(QString::fromUtf8("Odtwarzanie danych z kopii"));
    ScopedMessageSink onScreen(&boxes);
    TOdtwForm form(data, {});
    form.show();
    ChooseFolder(form, target);
    const QString question = QString::fromUtf8(
        "Archiwum nie ma sum kontrolnych (zapisała je wcześniejsza wersja programu albo jego "
        "indeks jest uszkodzony): nie można sprawdzić, czy jego zawartość nie została "
        "zmieniona.\nOdtworzyć mimo to dane z tego archiwum?");
    {
        BoxAnswers answers({"&Tak", ""}); // Enter at the second question
        Start(form);
        ASSERT_EQ(answers.seen.size(), 2u);
        EXPECT_EQ(answers.seen[1].title, "Uwaga");
        EXPECT_EQ(answers.seen[1].text, question);
        EXPECT_EQ(answers.seen[1].byDefault, "&Nie");
    }
    EXPECT_EQ(ReadFile(data + "/Ulvo2007.db"), "obecne");
    EXPECT_EQ(FilesIn(data), QStringList({"Ulvo2007.db", "b.db"}));

    BoxAnswers answers({"&Tak", "&Tak", ""});
    Start(form);
    ASSERT_EQ(answers.seen.size(), 3u);
    EXPECT_EQ(answers.seen[1].text, question);
    EXPECT_EQ(answers.seen[2].text,
              QString::fromUtf8("Odtworzenie danych zakończyło się pomyślnie."));
    EXPECT_EQ(ReadFile(data + "/Ulvo2007.db"), NewStoreBytes());
}

} // namespace
