#include "app/datafolder.h"
#include "app/translations.h"
#include "tools/archive/removable.h"
#include "tools/archive/toolargs.h"
#include "tools/archive/toolmessagebox.h"
#include "tools/backup/backupfrm.h"
#include "tools/backup/command.h"

#include <QApplication>
#include <cstdio>

namespace {

int RunWindow(int argc, char **argv, const backup::Options &options) {
    QApplication app(argc, argv);
    app.setApplicationName("Zabezpiecz");
    app.setOrganizationName("Vostrel");
    InstallQtTranslations(app);
    ToolMessageBoxSink sink("Zabezpiecz");
    ScopedMessageSink guard(&sink);
    TBackupFrm form(datafolder::Resolve(options.data).folder, datafolder::StoreFiles(),
                    archive::RemovableDrives());
    form.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv) {
    backup::Options options;
    if (!backup::ParseArguments(archive::Arguments(argc, argv), &options)) {
        std::fprintf(stderr, "%s\n", backup::Usage().toUtf8().constData());
        return archive::kExitUsage;
    }
    if (!options.to.isEmpty())
        return RunConsoleCommand(argc, argv, [&] { return backup::RunHeadless(options); });
    return RunWindow(argc, argv, options);
}
