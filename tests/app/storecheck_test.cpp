#include "app/datafolder.h"
#include "app/headless.h"
#include "app/newstorefile.h"
#include "app/schema.h"
#include "app/storecheck.h"
#include "forms/compute/compute.h"
#include "print/common/pdfcommand.h"
#include "tests/support/store_fixture.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <unistd.h>

namespace {

QByteArray Bytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Files that are not a store of ours, each as it is laid in the data folder.
struct Hostile {
    const char *name;
    std::function<void(const QString &path)> make;
};

const std::vector<Hostile> &HostileFiles() {
    static const std::vector<Hostile> files = {
        {"zero bytes", [](const QString &p) { QFile(p).open(QIODevice::WriteOnly); }},
        {"text",
         [](const QString &p) {
             QFile f(p);
             f.open(QIODevice::WriteOnly);
             f.write(QByteArray("not a database ").repeated(100));
         }},
        {"another program's database in WAL mode",
         [](const QString &p) {
             RunSql(p, {"PRAGMA journal_mode=WAL", "CREATE TABLE Faktury (Nr INTEGER)",
                        "INSERT INTO Faktury VALUES (1)", "PRAGMA wal_checkpoint(TRUNCATE)"});
         }},
        {"a database holding only a view",
         [](const QString &p) { RunSql(p, {"CREATE VIEW Widok AS SELECT 1 AS x"}); }},
        {"an empty database", [](const QString &p) { RunSql(p, {"PRAGMA user_version=0"}); }},
        {"another program's id on our schema version",
         [](const QString &p) {
             RunSql(p, {"CREATE TABLE Podatnik (PodatId INTEGER)", "PRAGMA user_version=2",
                        "PRAGMA application_id=1234"});
         }},
        {"an old store of ours without one of its tables",
         [](const QString &p) {
             QTemporaryDir other;
             TDM dm(other.path());
             ASSERT_TRUE(dm.Connect(true));
             ASSERT_TRUE(dm.Exec("DROP TABLE Pit38"));
             ASSERT_TRUE(dm.Exec("PRAGMA application_id=0"));
             ASSERT_TRUE(QFile::copy(dm.DatabasePath(), p));
         }},
    };
    return files;
}

QStringList FolderListing(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Every command meets a file that is not our store the same way: it is refused
// (the store cannot be opened), and neither it nor the folder is changed.
TEST(ForeignStore, EveryCommandRefusesItAndLeavesItAsItWas) {
    RecordingMessageSink messages;
    ScopedMessageSink guard(&messages);
    headless::RegisterBuiltins();
    RegisterPrintCommands();
    const std::vector<std::pair<const char *, std::function<int(const QString &)>>> commands = {
        {"init", [](const QString &f) { return headless::Run("init", f, {}); }},
        {"compute",
         [](const QString &f) {
             QByteArray out;
             QString error;
             return ComputeForm(f, {"--podatnik", "1", "--form", "PIT-37"}, &out, &error);
         }},
        {"pdf",
         [](const QString &f) {
             QString error;
             return PrintFormToPdf(
                 f, {"--podatnik", "1", "--form", "PIT-37", "--out", "/nowhere/x.pdf"}, &error);
         }},
        {"program start",
         [](const QString &f) {
             TDM dm(f);
             return dm.Connect(true) ? headless::kDone : headless::kStoreError;
         }},
    };
    for (const Hostile &file : HostileFiles()) {
        QTemporaryDir dir;
        const QString path = datafolder::DatabasePath(dir.path());
        file.make(path);
        const QByteArray before = Bytes(path);
        const QStringList listing = FolderListing(dir.path());
        EXPECT_NE(storecheck::Inspect(path).kind, storecheck::Kind::Ours) << file.name;
        for (const auto &[command, run] : commands) {
            SCOPED_TRACE(std::string(file.name) + " / " + command);
            EXPECT_EQ(run(dir.path()), headless::kStoreError);
            EXPECT_EQ(Bytes(path), before);
            EXPECT_EQ(FolderListing(dir.path()), listing);
        }
    }
}

TEST(ForeignStore, ZeroBytesAreNamedAsSuch) {
    QTemporaryDir dir;
    QFile(datafolder::DatabasePath(dir.path())).open(QIODevice::WriteOnly);
    TDM dm(dir.path());
    ASSERT_FALSE(dm.Connect(true));
    EXPECT_TRUE(dm.FatalError().contains("0 bajtów")) << dm.FatalError().toStdString();
}

// A store made before stores carried the application id is recognised by its
// schema version and tables, opened and marked; one of a newer version is not.
TEST(OlderStore, IsRecognisedAndMarked) {
    QTemporaryDir dir;
    {
        TDM dm(dir.path());
        ASSERT_TRUE(dm.Connect(true));
        EXPECT_EQ(dm.Scalar("PRAGMA application_id").toInt(), schema::kApplicationId);
        ASSERT_TRUE(dm.Exec("INSERT INTO Podatnik (Nazwisko) VALUES ('Kowalski')"));
        ASSERT_TRUE(dm.Exec("PRAGMA application_id=0"));
        ASSERT_TRUE(dm.Exec("PRAGMA user_version=1"));
    }
    const storecheck::Recognition older = storecheck::Inspect(datafolder::DatabasePath(dir.path()));
    EXPECT_EQ(older.kind, storecheck::Kind::Ours);
    EXPECT_TRUE(older.legacy);
    TDM dm(dir.path());
    ASSERT_TRUE(dm.Connect(false)) << dm.FatalError().toStdString();
    EXPECT_FALSE(dm.Created());
    EXPECT_EQ(dm.Scalar("PRAGMA application_id").toInt(), schema::kApplicationId);
    EXPECT_EQ(dm.Scalar("PRAGMA user_version").toInt(), schema::kVersion);
    EXPECT_EQ(dm.Scalar("SELECT Nazwisko FROM Podatnik").toString(), "Kowalski");
}

// A new store is built beside its place and put there whole; what a killed
// build left is swept, a build that is still running is not.
TEST(NewStore, BuiltAsideAndLeftoversSwept) {
    QTemporaryDir dir;
    const QString dead = dir.filePath(".Ulvo2007.db.init-dead00");
    const QString alive = dir.filePath(".Ulvo2007.db.init-alive0");
    for (const QString &p : {dead, dead + "-journal", alive}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("partial");
    }
    const int fd = ::open(QFile::encodeName(alive).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    headless::RegisterBuiltins();
    EXPECT_EQ(headless::Run("init", dir.path(), {}), headless::kDone);
    ::close(fd);
    EXPECT_EQ(FolderListing(dir.path()), QStringList({".Ulvo2007.db.init-alive0", "Ulvo2007.db"}));
    EXPECT_EQ(storecheck::Inspect(datafolder::DatabasePath(dir.path())).kind,
              storecheck::Kind::Ours);
}

} // namespace
