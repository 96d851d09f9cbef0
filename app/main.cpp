#include "app/datafolder.h"
#include "app/dm.h"
#include "app/fieldentry.h"
#include "app/guimessages.h"
#include "app/headless.h"
#include "app/icons.h"
#include "app/mainform.h"
#include "app/outputfile.h"
#include "app/translations.h"
#include "app/windows.h"
#include "exchange/importwindows.h"
#include "exchange/zestawcommands.h"
#include "forms/compute/compute.h"
#include "print/common/pdfcommand.h"
#include "print/common/printrun.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>

namespace {

int RunHeadless(const headless::Arguments &args) {
    StderrMessageSink sink;
    InstallMessageSink(&sink);
    const QString folder = datafolder::Resolve(args.dataFolder).folder;
    return headless::Run(args.command, folder, args.rest);
}

int RunWindows(QApplication &app, const headless::Arguments &args) {
    app.setApplicationDisplayName("Ulvo 2007");
    app.setWindowIcon(ProgramIcon());
    InstallFieldEntry(app);
    MessageBoxSink sink;
    InstallMessageSink(&sink);
    const datafolder::Choice choice = datafolder::Resolve(args.dataFolder);
    if (choice.isDefault)
        outputfile::MakeFolder(choice.folder, {}, nullptr);
    TDM dm(choice.folder);
    if (!dm.Connect(true)) {
        QMessageBox::critical(nullptr, QString::fromUtf8("Błąd"), dm.FatalError());
        return headless::kStoreError;
    }
    if (dm.Created())
        PathInformationBox(QString::fromUtf8("Utworzono nową bazę danych programu:"),
                           QDir::toNativeSeparators(dm.DatabasePath()), nullptr)
            ->exec();
    dm.OpenDataStore();
    RegisterRegisterWindows(dm);
    RegisterImportWindows(dm);
    RegisterFormPrinters(dm);
    TMainForm form(dm);
    SharedOverprintDialog(dm, &form); // created once, reused by every overprint
    form.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv) {
    headless::RegisterBuiltins();
    RegisterFormCommands();
    RegisterPrintCommands();
    zestaw::RegisterCommands();
    QStringList argList;
    for (int i = 0; i < argc; ++i)
        argList << QString::fromLocal8Bit(argv[i]);
    headless::Arguments args;
    if (!headless::Parse(argList, &args)) {
        std::fprintf(stderr, "Użycie: Ulvo2006 [--data DIR] [polecenie ...]\n");
        return headless::kUsage;
    }
    if (!args.command.isEmpty()) {
        // no windows: fonts for the printouts come from the offscreen platform
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return RunHeadless(args);
    }
    QApplication app(argc, argv);
    app.setApplicationName("Ulvo 2007");
    app.setOrganizationName("Vostrel");
    InstallQtTranslations(app);
    return RunWindows(app, args);
}
