#pragma once

class QCoreApplication;
class QTranslator;

// Qt's own texts (standard buttons, the print, page-setup and file dialogs)
// in Polish. Answers the installed translator, owned by the application, or
// nullptr when the translation files are missing (Qt then speaks English).
QTranslator *InstallQtTranslations(QCoreApplication &app);
