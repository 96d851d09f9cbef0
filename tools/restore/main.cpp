#include "app/datafolder.h"
#include "tools/archive/removable.h"
#include "tools/archive/toolargs.h"
#include "tools/archive/toolmessagebox.h"
#include "tools/restore/command.h"
#include "tools/restore/odtwform.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

namespace {

int RunHeadless(int argc, char **argv, const restore::Options &options) {
    QCoreApplication app(argc, argv);
    ConsoleToolSink sink;
    ScopedMessageSink guard(&sink);
    const int code = restore::RunHeadless(options);
    sink.Print(code == archive::kExitDone ? stdout : stderr);
    return code;
}

int RunWindow(int argc, char **argv, const restore::Options &options) {
    QApplication app(argc, argv);
    app.setApplicationName("Odtworz");
    app.setOrganizationName("Vostrel");
    const QString title = QString::fromUtf8("Odtwarzanie danych z kopii");
    ToolMessageBoxSink sink(title);
    ScopedMessageSink guard(&sink);
    const datafolder::Choice choice = datafolder::Resolve(options.data);
    if (choice.isDefault) // a new machine: the data come back into the usual folder
        QDir().mkpath(choice.folder);
    TOdtwForm form(choice.folder, archive::RemovableDrives());
    form.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    restore::Options options;
    if (!restore::ParseArguments(args, &options)) {
        std::fprintf(stderr, "%s\n", restore::Usage().toUtf8().constData());
        return archive::kExitUsage;
    }
    if (!options.from.isEmpty())
        return RunHeadless(argc, argv, options);
    return RunWindow(argc, argv, options);
}
