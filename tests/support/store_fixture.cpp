#include "tests/support/store_fixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

void StoreTest::SetUp() {
    ASSERT_TRUE(dir.isValid());
    sinkGuard = std::make_unique<ScopedMessageSink>(&messages);
    Reopen();
}

void StoreTest::TearDown() {
    dm.reset();
    sinkGuard.reset();
}

void StoreTest::Reopen() {
    dm.reset();
    dm = std::make_unique<TDM>(dir.path());
    ASSERT_TRUE(dm->Connect(true)) << dm->FatalError().toStdString();
    dm->OpenDataStore();
}

void StoreTest::Insert(const QString &table, const QVariantMap &columns) {
    QStringList names = columns.keys();
    QVariantList values;
    for (const QString &n : names)
        values << columns.value(n);
    const QString sql =
        QString("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, names.join(", "), QStringList(names.size(), "?").join(", "));
    ASSERT_TRUE(dm->Exec(sql, values)) << dm->LastError().toStdString();
}

int StoreTest::AddTaxpayer(const QVariantMap &columns) {
    Insert("Podatnik", columns);
    return dm->Scalar("SELECT MAX(PodatId) FROM Podatnik").toInt();
}

int StoreTest::Count(const QString &table, const QString &where, const QVariantList &values) {
    return dm->Scalar(QString("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), values)
        .toInt();
}

void RunSql(const QString &path, const QStringList &statements) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "raw");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString &sql : statements)
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }
    QSqlDatabase::removeDatabase("raw");
}

QString FixturesFolder() {
    return QString::fromUtf8(ULVO_TEST_FIXTURES);
}
