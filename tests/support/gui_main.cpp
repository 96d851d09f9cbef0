#include "app/fieldentry.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    // offscreen unless asked for a real display (screenshots under Xvfb)
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFieldEntry(app);                   // the windows take the keyboard as in the program
    QStandardPaths::setTestModeEnabled(true); // settings files go to a test folder
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
