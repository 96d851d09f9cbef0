#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator *InstallQtTranslations(QCoreApplication &app) {
    auto *translator = new QTranslator(&app);
    // "qt_pl" gathers the Qt modules' catalogues (qtbase_pl and the others)
    if (!translator->load("qt_pl", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}
