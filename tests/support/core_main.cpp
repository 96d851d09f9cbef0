#include <QCoreApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // settings files go to a test folder
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
