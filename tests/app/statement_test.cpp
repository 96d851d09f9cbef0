#include "app/statement.h"
#include "tests/support/store_fixture.h"

#include <QDir>
#include <sqlite3.h>

namespace {

using Statement = StoreTest;

TEST_F(Statement, BindsAndReadsEveryKindOfValue) {
    ASSERT_TRUE(dm->Exec("CREATE TABLE T (I INTEGER, R REAL, S TEXT, N TEXT)"));
    TStatement insert(EngineHandle(dm->Db()), "INSERT INTO T VALUES (?, ?, ?, ?)");
    ASSERT_TRUE(insert.IsValid());
    ASSERT_TRUE(insert.Exec({qlonglong(1) << 40, 2.5, QString::fromUtf8("Źdźbło"), QVariant()}));
    EXPECT_FALSE(insert.next()); // an insert gives no rows
    insert.Finish();

    TStatement select(EngineHandle(dm->Db()), "SELECT I, R, S, N FROM T WHERE S=? AND I>?");
    ASSERT_TRUE(select.Exec({QString::fromUtf8("Źdźbło"), 5}));
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.value(0), QVariant(qlonglong(1) << 40));
    EXPECT_EQ(select.value(1), QVariant(2.5));
    EXPECT_EQ(select.value(2), QVariant(QString::fromUtf8("Źdźbło")));
    EXPECT_FALSE(select.value(3).isValid());
    EXPECT_EQ(select.Text(3), QString());
    EXPECT_EQ(select.Int(0), qlonglong(1) << 40);
    EXPECT_FALSE(select.next());

    // run again with other values: the old bindings are replaced
    ASSERT_TRUE(select.Exec({QString("none"), 5}));
    EXPECT_FALSE(select.next());
    select.Finish();
}

TEST_F(Statement, RefusedSqlGivesAnInvalidStatement) {
    TStatement bad(EngineHandle(dm->Db()), "SELECT * FROM NoSuchTable");
    EXPECT_FALSE(bad.IsValid());
    EXPECT_FALSE(bad.Exec({}));
    EXPECT_FALSE(bad.next());
    TStatement none(nullptr, "SELECT 1");
    EXPECT_FALSE(none.IsValid());
}

// A statement that has been read and finished holds no lock: another
// program may write at once.
TEST_F(Statement, FinishedStatementLetsOthersWrite) {
    TStatement select(EngineHandle(dm->Db()), "SELECT PodatId FROM Podatnik");
    AddTaxpayer({{"Nazwisko", "Nowak"}});
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(QDir(dir.path()).filePath("Ulvo2007.db").toUtf8().constData(), &other),
              SQLITE_OK);
    sqlite3_busy_timeout(other, 0);
    const auto write = [other] {
        return sqlite3_exec(other, "UPDATE Podatnik SET Imie='Jan'", nullptr, nullptr, nullptr);
    };
    ASSERT_TRUE(select.Exec({}));
    ASSERT_TRUE(select.next());
    EXPECT_EQ(write(), SQLITE_BUSY); // a row is being read
    select.Finish();
    EXPECT_EQ(write(), SQLITE_OK);
    sqlite3_close(other);
}

} // namespace
