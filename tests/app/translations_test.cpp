#include "app/translations.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

// Qt's standard buttons and dialogs speak Polish once the translations are
// installed (the setup script installs the files).
TEST(QtTranslations, StandardTextsArePolish) {
    QTranslator *translator = InstallQtTranslations(*QCoreApplication::instance());
    ASSERT_NE(translator, nullptr);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Anuluj");
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), "Drukowanie");
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}
