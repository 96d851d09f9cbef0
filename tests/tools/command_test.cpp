#include "tests/tools/tool_fixture.h"
#include "tools/archive/toolargs.h"
#include "tools/backup/command.h"
#include "tools/restore/command.h"

namespace {

TEST(BackupArguments, TakeTheTargetAndTheDataFolder) {
    struct Case {
        QStringList args;
        bool valid;
        QString to, data;
    };
    const Case cases[] = {
        {{}, true, "", ""},
        {{"--to", "/a"}, true, "/a", ""},
        {{"--data", "/d", "--to", "/a"}, true, "/a", "/d"},
        {{"--to=/a", "--data=/d"}, true, "/a", "/d"},
        {{"--data", "/d"}, true, "", "/d"},
        {{"--to"}, false, "", ""},
        {{"--to", ""}, false, "", ""},
        {{"--to", "/a", "--to", "/b"}, false, "", ""},
        {{"--yes"}, false, "", ""},
        {{"/a"}, false, "", ""},
    };
    for (const Case &c : cases) {
        backup::Options options;
        const bool valid = backup::ParseArguments(c.args, &options);
        EXPECT_EQ(valid, c.valid) << c.args.join(' ').toStdString();
        if (valid) {
            EXPECT_EQ(options.to, c.to);
            EXPECT_EQ(options.data, c.data);
        }
    }
}

TEST(RestoreArguments, TakeTheSourceOnlyWithYes) {
    struct Case {
        QStringList args;
        bool valid;
        QString from;
        bool unverified = false;
    };
    const Case cases[] = {
        {{}, true, ""},
        {{"--from", "/a", "--yes"}, true, "/a"},
        {{"--yes", "--data", "/d", "--from=/a"}, true, "/a"},
        {{"--data", "/d"}, true, ""},
        {{"--from", "/a"}, false, ""},
        {{"--yes"}, false, ""},
        {{"--from", "", "--yes"}, false, ""},
        {{"--yes=1", "--from", "/a"}, false, ""},
        {{"--from", "/a", "--yes", "--unverified"}, true, "/a", true},
        {{"--from", "/a", "--unverified"}, false, ""},
        {{"--unverified"}, false, ""},
    };
    for (const Case &c : cases) {
        restore::Options options;
        const bool valid = restore::ParseArguments(c.args, &options);
        EXPECT_EQ(valid, c.valid) << c.args.join(' ').toStdString();
        if (valid) {
            EXPECT_EQ(options.from, c.from);
            EXPECT_EQ(options.unverified, c.unverified);
        }
    }
}

using Commands = ToolTest;

TEST_F(Commands, BackUpAndRestoreTheStoreFileWithoutWindows) {
    const QString data = Folder("data"), target = Folder("target"), other = Folder("other");
    Fill(data, {{"Ulvo2007.db", NewStoreBytes()}});
    EXPECT_EQ(backup::RunHeadless({data, target}), archive::kExitDone);
    EXPECT_EQ(restore::RunHeadless({other, target, true}), archive::kExitDone);
    EXPECT_EQ(ReadFile(other + "/Ulvo2007.db"), NewStoreBytes());
    EXPECT_EQ(messages.Texts(),
              QStringList({QString::fromUtf8("Archiwizacja danych zakończyła się pomyślnie"),
                           QString::fromUtf8("Odtworzenie danych zakończyło się pomyślnie.")}));
}

TEST_F(Commands, FailuresGiveTheirMessageAndExitCodeOne) {
    const QString empty = Folder("empty"), target = Folder("target");
    EXPECT_EQ(backup::RunHeadless({empty, target}), archive::kExitFailed);
    EXPECT_EQ(restore::RunHeadless({dir.filePath("brak"), target, true}), archive::kExitFailed);
    EXPECT_EQ(messages.Texts(), QStringList({QString::fromUtf8("Brak pliku: ") +
                                                 QDir::toNativeSeparators(empty + "/Ulvo2007.db"),
                                             QString::fromUtf8("Folder danych nie istnieje: ") +
                                                 QDir::toNativeSeparators(dir.filePath("brak"))}));
}

} // namespace
