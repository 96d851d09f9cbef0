#include "app/datafolder.h"
#include "tools/archive/removable.h"
#include "tools/archive/toolargs.h"
#include "tools/archive/toolmessagebox.h"
#include "tools/backup/backupfrm.h"
#include "tools/backup/command.h"

#include <QApplication>
#include <cstdio>

namespace {

int RunHeadless(int argc, char **argv, const backup::Options &options) {
    QCoreApplication app(argc, argv);
    ConsoleToolSink sink;
    ScopedMessageSink guard(&sink);
    const int code = backup::RunHeadless(options);
    sink.Print(code == archive::kExitDone ? stdout : stderr);
    return code;
}

int RunWindow(int argc, char **argv, const backup::Options &options) {
    QApplication app(argc, argv);
    app.setApplicationName("Zabezpiecz");
    app.setOrganizationName("Vostrel");
    ToolMessageBoxSink sink("Zabezpiecz");
    ScopedMessageSink guard(&sink);
    TBackupFrm form(datafolder::Resolve(options.data).folder, datafolder::StoreFiles(),
                    archive::RemovableDrives());
    form.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    backup::Options options;
    if (!backup::ParseArguments(args, &options)) {
        std::fprintf(stderr, "%s\n", backup::Usage().toUtf8().constData());
        return archive::kExitUsage;
    }
    if (!options.to.isEmpty())
        return RunHeadless(argc, argv, options);
    return RunWindow(argc, argv, options);
}
