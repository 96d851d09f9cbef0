#include "tests/tools/tool_fixture.h"
#include "tools/archive/archive.h"
#include "tools/backup/backup.h"
#include "tools/restore/restore.h"

namespace {

using archive::JobResult;

class RestoreFromFolder : public ToolTest {
  protected:
    // Backs up the files into the archive folder and clears the messages.
    void Archive(const std::vector<std::pair<QString, QByteArray>> &files) {
        const QString source = Folder("source");
        ASSERT_EQ(backup::ToFolder(source, Fill(source, files), archiveFolder, report),
                  JobResult::Done);
        messages.entries.clear();
    }
    QString Shown(const QString &path) const { return QDir::toNativeSeparators(path); }

    QString archiveFolder = Folder("archive");
    QString data = Folder("data");
};

TEST_F(RestoreFromFolder, RecreatesTheStoreWithItsBytesAndLeavesOtherEntriesOut) {
    Archive({{"a.db", Pattern(70000, 1)}, {"Ulvo2007.db", NewStoreBytes()}, {"pusty.db", {}}});
    ASSERT_EQ(restore::FromFolder(data, archiveFolder, report), JobResult::Done);
    EXPECT_EQ(FilesIn(data), QStringList({"Ulvo2007.db"}));
    EXPECT_EQ(ReadFile(data + "/Ulvo2007.db"), NewStoreBytes());
    EXPECT_EQ(messages.Texts(),
              QStringList(QString::fromUtf8("Odtworzenie danych zakończyło się pomyślnie.")));
}

TEST_F(RestoreFromFolder, ReplacesCurrentFilesAndKeepsTheOthers) {
    Archive({{"Ulvo2007.db", NewStoreBytes()}});
    Fill(data, {{"Ulvo2007.db", Pattern(9000, 9)}, {"inny.txt", "zostaje"}});
    ASSERT_EQ(restore::FromFolder(data, archiveFolder, report), JobResult::Done);
    EXPECT_EQ(ReadFile(data + "/Ulvo2007.db"), NewStoreBytes());
    EXPECT_EQ(ReadFile(data + "/inny.txt"), "zostaje");
    EXPECT_EQ(FilesIn(data), QStringList({"Ulvo2007.db", "inny.txt"}));
}

TEST_F(RestoreFromFolder, ANameLongerThanTwentyCharactersIsCutAndNoStoreFile) {
    Archive({{"BardzoDlugaNazwaPliku2007.db", Pattern(40, 1)}, {"Ulvo2007.db", NewStoreBytes()}});
    std::vector<archive::Entry> entries;
    QString error;
    ASSERT_TRUE(
        archive::DecodeIndex(ReadFile(archiveFolder + "/Pit3x_2007#.001"), &entries, &error));
    EXPECT_EQ(entries[0].name, "BardzoDlugaNazwaPlik");
    ASSERT_EQ(restore::FromFolder(data, archiveFolder, report), JobResult::Done);
    EXPECT_EQ(FilesIn(data), QStringList({"Ulvo2007.db"}));
}

TEST_F(RestoreFromFolder, AShortVolumeStopsWithTheCurrentDataUntouched) {
    Archive({{"Ulvo2007.db", NewStoreBytes()}, {"b.db", Pattern(2000, 2)}});
    QFile::resize(archiveFolder + "/Pit3x_2007.001", NewStoreBytes().size() + 1000);
    Fill(data, {{"Ulvo2007.db", "stare a"}, {"b.db", "stare b"}});

    EXPECT_EQ(restore::FromFolder(data, archiveFolder, report), JobResult::Failed);

    EXPECT_EQ(messages.Texts(), QStringList(QString::fromUtf8("Archiwum jest niekompletne: dane "
                                                              "pliku b.db kończą się po 1000 z "
                                                              "2000 bajtów.")));
    EXPECT_EQ(FilesIn(data), QStringList({"Ulvo2007.db", "b.db"})); // no partial files left
    EXPECT_EQ(ReadFile(data + "/Ulvo2007.db"), "stare a");
    EXPECT_EQ(ReadFile(data + "/b.db"), "stare b");
}

TEST_F(RestoreFromFolder, AMissingOrDamagedArchiveIsNamed) {
    Archive({{"a.db", Pattern(30, 1)}});
    const QString index = archiveFolder + "/Pit3x_2007#.001";
    const QString volume = archiveFolder + "/Pit3x_2007.001";
    struct Case {
        const char *what;
        std::function<void()> damage;
        QString message;
    };
    const Case cases[] = {
        {"no volume", [&] { QFile::remove(volume); },
         QString::fromUtf8("Brak pliku: ") + Shown(volume)},
        {"index cut", [&] { QFile::resize(index, 20); },
         QString::fromUtf8("Uszkodzony indeks archiwum (długość 20 B nie jest wielokrotnością "
                           "28 B): ") +
             Shown(index)},
        {"no index", [&] { QFile::remove(index); },
         QString::fromUtf8("Brak pliku: ") + Shown(index)},
        {"no folder", [&] { QDir(archiveFolder).removeRecursively(); },
         QString::fromUtf8("Podana ścieżka nie istnieje.")},
    };
    for (const Case &c : cases) {
        c.damage();
        messages.entries.clear();
        EXPECT_EQ(restore::FromFolder(data, archiveFolder, report), JobResult::Failed) << c.what;
        EXPECT_EQ(messages.Texts(), QStringList(c.message)) << c.what;
        EXPECT_TRUE(FilesIn(data).isEmpty()) << c.what;
    }
}

TEST_F(RestoreFromFolder, AnIndexNamingAFileOutsideTheDataFolderIsRefused) {
    Archive({{"a.db", Pattern(30, 1)}});
    QByteArray record = archive::EncodeRecord({"x", 30});
    const QByteArray name = "../a.db";
    record[0] = char(name.size());
    record.replace(1, name.size(), name);
    WriteFile(archiveFolder + "/Pit3x_2007#.001", record);

    EXPECT_EQ(restore::FromFolder(data, archiveFolder, report), JobResult::Failed);
    EXPECT_TRUE(FilesIn(data).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("a.db")));
}

TEST_F(RestoreFromFolder, TheSourceFolderMustBeGiven) {
    EXPECT_EQ(restore::FromFolder(data, "", report), JobResult::Failed);
    EXPECT_EQ(messages.Texts(), QStringList(QString::fromUtf8("Folder źródłowy musi być podany.")));
}

} // namespace
