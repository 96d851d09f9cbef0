#pragma once

#include "app/dm.h"
#include "app/messages.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

// Runs statements on a database file through a connection of its own, as
// another program on the same file would.
void RunSql(const QString &path, const QStringList &statements);
// The committed fixture files of the tests (tests/fixtures), wherever the
// tests run from.
QString FixturesFolder();

// A new store in a temporary folder, opened like the program opens it, with a
// message recorder installed.
class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Reopens the data module on the same folder (as a new start of the program).
    void Reopen();
    // Inserts a taxpayer; columns not given stay NULL. Returns its PodatId.
    int AddTaxpayer(const QVariantMap &columns);
    void Insert(const QString &table, const QVariantMap &columns);
    int Count(const QString &table, const QString &where = "1=1", const QVariantList &values = {});

    QTemporaryDir dir;
    RecordingMessageSink messages;
    std::unique_ptr<ScopedMessageSink> sinkGuard;
    std::unique_ptr<TDM> dm;
};
