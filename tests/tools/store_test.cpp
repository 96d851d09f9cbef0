#include "app/datafolder.h"
#include "tests/support/store_fixture.h"
#include "tests/tools/tool_fixture.h"
#include "tools/archive/storelock.h"
#include "tools/backup/backup.h"
#include "tools/restore/restore.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

using archive::JobResult;

// The real store: the backup reads it under its lock, the restore writes it
// through SQLite while the program may have it open.
class StoreArchive : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        toolSink = std::make_unique<ScopedMessageSink>(&toolMessages);
        ASSERT_TRUE(archiveDir.isValid() && otherDir.isValid());
    }
    void TearDown() override {
        toolSink.reset();
        StoreTest::TearDown();
    }
    QStringList Surnames() {
        QStringList names;
        QSqlQuery q(dm->Db());
        EXPECT_TRUE(q.exec("SELECT Nazwisko FROM Podatnik ORDER BY Nazwisko"));
        while (q.next())
            names << q.value(0).toString();
        return names;
    }
    QString Database() const { return datafolder::DatabasePath(dir.path()); }
    void Backup() {
        ASSERT_EQ(backup::ToFolder(dir.path(), datafolder::StoreFiles(), archiveDir.path(), report),
                  JobResult::Done);
    }

    ToolRecorder toolMessages;
    std::unique_ptr<ScopedMessageSink> toolSink;
    QTemporaryDir archiveDir;
    QTemporaryDir otherDir;
    archive::QuietReport report;
};

// A second connection, like another program's, that waits for no lock.
QSqlDatabase Impatient(const QString &path) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "impatient");
    db.setDatabaseName(path);
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
    EXPECT_TRUE(db.open());
    return db;
}

TEST_F(StoreArchive, RestoredIntoAnEmptyFolderItIsTheSameFileWithTheSameRegister) {
    AddTaxpayer({{"Nazwisko", "Nowak"}, {"Imie", "Jan"}});
    AddTaxpayer({{"Nazwisko", QString::fromUtf8("Wiśniewska")}, {"Imie", "Anna"}});
    Backup();

    ASSERT_EQ(restore::FromFolder(otherDir.path(), archiveDir.path(), report), JobResult::Done);

    EXPECT_EQ(ReadFile(datafolder::DatabasePath(otherDir.path())), ReadFile(Database()));
    const QStringList before = Surnames();
    dm = std::make_unique<TDM>(otherDir.path());
    ASSERT_TRUE(dm->Connect(false));
    dm->OpenDataStore();
    EXPECT_TRUE(messages.entries.empty());
    EXPECT_EQ(Surnames(), before);
}

TEST_F(StoreArchive, RestoredOverTheOpenStoreTheProgramSeesTheArchiveAndWritesOn) {
    AddTaxpayer({{"Nazwisko", "Nowak"}});
    Backup();
    const QByteArray archived = FirstArchivedFile(archiveDir.path());
    ASSERT_TRUE(dm->Exec("DELETE FROM Podatnik"));
    for (int i = 0; i < 200; ++i) // the current store grows beyond the archived one
        AddTaxpayer({{"Nazwisko", QString("Inny%1").arg(i)}, {"Notatki", QString(500, 'x')}});

    ASSERT_EQ(restore::FromFolder(dir.path(), archiveDir.path(), report), JobResult::Done);

    // the program's connection, open all along, reads the archive's data
    EXPECT_EQ(Surnames(), QStringList({"Nowak"}));
    AddTaxpayer({{"Nazwisko", "Kowalski"}});
    EXPECT_EQ(dm->Scalar("PRAGMA integrity_check").toString(), "ok");
    Reopen();
    EXPECT_EQ(Surnames(), QStringList({"Kowalski", "Nowak"}));
    EXPECT_EQ(ReadFile(Database()).size(), archived.size());
}

TEST_F(StoreArchive, RestoredOverTheStoreEveryPageButTheHeaderCountersIsTheArchivedOne) {
    AddTaxpayer({{"Nazwisko", "Nowak"}});
    Backup();
    AddTaxpayer({{"Nazwisko", "Kowalski"}});
    ASSERT_EQ(restore::FromFolder(dir.path(), archiveDir.path(), report), JobResult::Done);
    QByteArray archived = FirstArchivedFile(archiveDir.path());
    QByteArray restored = ReadFile(Database());
    ASSERT_EQ(restored.size(), archived.size());
    // SQLite advances the change counter (24) and the schema cookie (40) of a
    // database it writes, and stamps its version (92)
    for (auto [at, length] : {std::pair{24, 4}, {40, 4}, {92, 8}}) {
        archived.replace(at, length, QByteArray(length, '\0'));
        restored.replace(at, length, QByteArray(length, '\0'));
    }
    EXPECT_TRUE(restored == archived);
}

TEST_F(StoreArchive, WhileTheBackupReadsTheStoreNoOtherConnectionCommits) {
    archive::StoreReadLock lock;
    QString error;
    ASSERT_TRUE(lock.Acquire(Database(), &error)) << error.toStdString();
    {
        QSqlDatabase other = Impatient(Database());
        QSqlQuery q(other);
        EXPECT_FALSE(q.exec("INSERT INTO Podatnik (Nazwisko) VALUES ('Nowak')"));
        lock.Release();
        EXPECT_TRUE(q.exec("INSERT INTO Podatnik (Nazwisko) VALUES ('Nowak')"))
            << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase("impatient");
}

TEST_F(StoreArchive, ARestoreThatCannotLockTheStoreLeavesItAsItWas) {
    AddTaxpayer({{"Nazwisko", "Nowak"}});
    Backup();
    AddTaxpayer({{"Nazwisko", "Kowalski"}});
    const QByteArray current = ReadFile(Database());
    const QString copy = otherDir.filePath("kopia.db");
    WriteFile(copy, FirstArchivedFile(archiveDir.path()));
    {
        QSqlDatabase reader = Impatient(Database());
        QSqlQuery q(reader);
        ASSERT_TRUE(q.exec("BEGIN") && q.exec("SELECT COUNT(*) FROM Podatnik") && q.next());
        QString error;
        EXPECT_FALSE(archive::ReplaceDatabase(Database(), copy, &error, 0));
        EXPECT_EQ(error, "database is locked");
        q.finish();
        q.exec("COMMIT");
    }
    QSqlDatabase::removeDatabase("impatient");
    EXPECT_EQ(ReadFile(Database()), current);
}

} // namespace
