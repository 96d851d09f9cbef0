#include "app/datafolder.h"
#include "app/headless.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Headless, ArgumentsSplitIntoDataFolderCommandAndRest) {
    headless::Arguments a;
    ASSERT_TRUE(headless::Parse({"Ulvo2006", "--data", "/d", "compute", "--podatnik", "7"}, &a));
    EXPECT_EQ(a.dataFolder, "/d");
    EXPECT_EQ(a.command, "compute");
    EXPECT_EQ(a.rest, QStringList({"--podatnik", "7"}));
    headless::Arguments none;
    ASSERT_TRUE(headless::Parse({"Ulvo2006"}, &none));
    EXPECT_TRUE(none.command.isEmpty());
    headless::Arguments bad;
    EXPECT_FALSE(headless::Parse({"Ulvo2006", "--data"}, &bad));
    EXPECT_FALSE(headless::Parse({"Ulvo2006", "--bogus"}, &bad));
}

TEST(Headless, InitCreatesTheStoreOnceAndRefusesToOverwrite) {
    headless::RegisterBuiltins();
    QTemporaryDir dir;
    const QString folder = dir.path() + "/new/data";
    EXPECT_EQ(headless::Run("init", folder, {}), headless::kDone);
    EXPECT_TRUE(QFile::exists(datafolder::DatabasePath(folder)));
    EXPECT_EQ(headless::Run("init", folder, {}), headless::kStoreError);
    EXPECT_EQ(headless::Run("init", folder, {"extra"}), headless::kUsage);
    EXPECT_EQ(headless::Run("nonsense", folder, {}), headless::kUsage);
}

} // namespace
