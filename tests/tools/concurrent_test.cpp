#include "app/datafolder.h"
#include "tests/support/store_fixture.h"
#include "tests/tools/tool_fixture.h"
#include "tools/archive/storelock.h"
#include "tools/backup/backup.h"
#include "tools/restore/restore.h"

#include <QSqlQuery>
#include <csignal>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using archive::JobResult;

// Another program posting as the main program does: each post one
// transaction that adds a taxpayer with a long note and rewrites the note of
// an earlier one, so pages all over the file change. Runs until killed. It
// skips the flush to disk (synchronous=OFF) to post often; the locks it takes
// are those of the main program.
[[noreturn]] void PostForever(const QByteArray &path) {
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        _exit(1);
    sqlite3_busy_timeout(db, 10000);
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=OFF", nullptr, nullptr,
                 nullptr);
    for (int i = 1;; ++i) {
        const QByteArray sql =
            QString("BEGIN; INSERT INTO Podatnik (Nazwisko, Notatki) VALUES ('P%1', "
                    "printf('%.*c', 6000, char(65 + %1 % 26))); UPDATE Podatnik SET Notatki = "
                    "printf('%.*c', 6000 + %1 % 3000, 'z') WHERE PodatId = 1 + abs(random()) % %1; "
                    "COMMIT;")
                .arg(i)
                .toUtf8();
        if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        usleep(200); // a pause between posts
    }
}

// A program that dies in the middle of a post: the pages it changed are in
// the store, the old ones in the journal beside it.
[[noreturn]] void DieMidPost(const QByteArray &path) {
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db,
                 "PRAGMA cache_size=2; BEGIN; UPDATE Podatnik SET Notatki = printf('%.*c', 3000, "
                 "'q');",
                 nullptr, nullptr, nullptr);
    _exit(0);
}

// Where a restore over the store is stopped and killed: while it writes the
// journal of the old pages, or once it has begun to write the new ones.
enum class KillPoint { Journal, Store };

qint64 ModifiedNs(const QString &path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// Stops the child at the point; false when it ended first. The journal is
// there as long as the new store is not complete.
bool StopAt(pid_t child, KillPoint point, const QString &database) {
    const QString journal = database + "-journal";
    const qint64 size = QFileInfo(database).size(), modified = ModifiedNs(database);
    for (;;) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return false;
        const bool reached = point == KillPoint::Journal ? QFileInfo(journal).size() > size / 2
                                                         : ModifiedNs(database) != modified;
        if (reached) {
            kill(child, SIGSTOP);
            waitpid(child, nullptr, WUNTRACED);
            return true;
        }
        usleep(100);
    }
}

class StoreUnderWrites : public StoreTest {
  protected:
    void TearDown() override {
        if (poster > 0) {
            kill(poster, SIGKILL);
            waitpid(poster, nullptr, 0);
        }
        StoreTest::TearDown();
    }
    QString Database() const { return datafolder::DatabasePath(dir.path()); }
    pid_t Fork(void (*child)(const QByteArray &)) {
        dm.reset(); // no connection of this process crosses the fork
        const QByteArray path = QFile::encodeName(Database());
        const pid_t pid = fork();
        if (pid == 0)
            child(path);
        return pid;
    }
    int Posts() {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "watch");
        db.setDatabaseName(Database());
        int rows = 0;
        if (db.open()) {
            QSqlQuery q("SELECT COUNT(*) FROM Podatnik", db);
            rows = q.next() ? q.value(0).toInt() : 0;
        }
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("watch");
        return rows;
    }

    pid_t poster = -1;
    ToolRecorder toolMessages;
    archive::QuietReport report;
};

TEST_F(StoreUnderWrites, ABackupTakenWhileAnotherProgramPostsRestoresToASoundStore) {
    poster = Fork(PostForever);
    ASSERT_GT(poster, 0);
    while (Posts() < 20)
        usleep(1000);
    ScopedMessageSink sink(&toolMessages);
    for (int round = 0; round < 40; ++round) { // a copy without the lock fails within these
        SCOPED_TRACE(round);

        QTemporaryDir archiveDir, restored;
        ASSERT_EQ(backup::ToFolder(dir.path(), datafolder::StoreFiles(), archiveDir.path(), report),
                  JobResult::Done)
            << toolMessages.Texts().join('\n').toStdString();
        ASSERT_EQ(restore::FromFolder(restored.path(), archiveDir.path(), report), JobResult::Done);

        TDM copy(restored.path());
        ASSERT_TRUE(copy.Connect(false)) << copy.FatalError().toStdString();
        EXPECT_EQ(copy.Scalar("PRAGMA integrity_check").toString(), "ok");
        // every post is there whole or not at all: the keys have no gaps
        const int rows = copy.Scalar("SELECT COUNT(*) FROM Podatnik").toInt();
        EXPECT_GE(rows, 20);
        EXPECT_EQ(copy.Scalar("SELECT MAX(PodatId) FROM Podatnik").toInt(), rows);
        EXPECT_EQ(copy.Scalar("SELECT COUNT(*) FROM Podatnik WHERE length(Notatki) < 6000").toInt(),
                  0);
    }
    EXPECT_GT(Posts(), 20); // the other program went on posting all along
}

TEST_F(StoreUnderWrites, AJournalLeftByADeadProgramDoesNotReachTheRestoredStore) {
    ScopedMessageSink sink(&toolMessages);
    QTemporaryDir archiveDir;
    AddTaxpayer({{"Nazwisko", "Nowak"}});
    ASSERT_EQ(backup::ToFolder(dir.path(), datafolder::StoreFiles(), archiveDir.path(), report),
              JobResult::Done);
    for (int i = 0; i < 100; ++i)
        AddTaxpayer({{"Nazwisko", QString("Inny%1").arg(i)}, {"Notatki", QString(2000, 'x')}});
    const pid_t dead = Fork(DieMidPost);
    ASSERT_GT(dead, 0);
    waitpid(dead, nullptr, 0);
    ASSERT_TRUE(QFileInfo::exists(Database() + "-journal"));
    QFile::remove(Database()); // the user removed the damaged store

    ASSERT_EQ(restore::FromFolder(dir.path(), archiveDir.path(), report), JobResult::Done);

    Reopen();
    EXPECT_EQ(dm->Scalar("PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(Count("Podatnik"), 1);
    dm.reset();
    EXPECT_EQ(ReadFile(Database()), FirstArchivedFile(archiveDir.path()));
}

// Killed part-way, a restore over the store leaves the old store byte for
// byte (its journal plays back) until the new one is complete, and the new
// one after that.
TEST_F(StoreUnderWrites, ARestoreKilledWhileItRewritesTheStoreLeavesTheOldOrTheNewOneWhole) {
    const QString notes = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i "
                          "< 3000) INSERT INTO Podatnik (Nazwisko, Notatki) SELECT 'P' || i, "
                          "printf('%.*c', 10000, 'n') FROM n";
    ASSERT_TRUE(dm->Exec(notes)); // 30 MB, so that the kill finds the restore at work
    dm.reset();
    QTemporaryDir other;
    const QString source = other.filePath("nowy.db");
    ASSERT_TRUE(QFile::copy(Database(), source));
    RunSql(Database(), {"UPDATE Podatnik SET Notatki = printf('%.*c', 10000, 'o')"});
    const QByteArray old = ReadFile(Database());

    for (KillPoint point : {KillPoint::Journal, KillPoint::Store}) {
        SCOPED_TRACE(int(point));
        WriteFile(Database(), old);
        const pid_t child = fork();
        if (child == 0) {
            QString error;
            _exit(archive::ReplaceDatabase(Database(), source, &error) ? 0 : 1);
        }
        ASSERT_GT(child, 0);
        const bool stopped = StopAt(child, point, Database());
        const bool complete = !QFileInfo::exists(Database() + "-journal");
        if (stopped) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }

        // the first connection that may write the file plays the journal back
        RunSql(Database(), {"SELECT COUNT(*) FROM Podatnik"});
        Reopen();
        EXPECT_EQ(dm->Scalar("PRAGMA integrity_check").toString(), "ok");
        const QString letter = complete ? "n" : "o";
        EXPECT_EQ(Count("Podatnik", "substr(Notatki, 1, 1) = ?", {letter}), 3000);
        dm.reset();
        if (!complete) {
            EXPECT_TRUE(ReadFile(Database()) == old);
        }
    }
}

} // namespace
