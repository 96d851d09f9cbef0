#include "app/datafolder.h"
#include "app/outputfile.h"
#include "app/translations.h"
#include "tools/archive/removable.h"
#include "tools/archive/toolargs.h"
#include "tools/archive/toolmessagebox.h"
#include "tools/restore/command.h"
#include "tools/restore/odtwform.h"

#include <QApplication>
#include <cstdio>

namespace {

int RunWindow(int argc, char **argv, const restore::Options &options) {
    QApplication app(argc, argv);
    app.setApplicationName("Odtworz");
    app.setOrganizationName("Vostrel");
    InstallQtTranslations(app);
    const QString title = QString::fromUtf8("Odtwarzanie danych z kopii");
    ToolMessageBoxSink sink(title);
    ScopedMessageSink guard(&sink);
    const datafolder::Choice choice = datafolder::Resolve(options.data);
    if (choice.isDefault) // a new machine: the data come back into the usual folder
        outputfile::MakeFolder(choice.folder, {}, nullptr);
    TOdtwForm form(choice.folder, archive::RemovableDrives());
    form.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv) {
    restore::Options options;
    if (!restore::ParseArguments(archive::Arguments(argc, argv), &options)) {
        std::fprintf(stderr, "%s\n", restore::Usage().toUtf8().constData());
        return archive::kExitUsage;
    }
    if (!options.from.isEmpty())
        return RunConsoleCommand(argc, argv, [&] { return restore::RunHeadless(options); });
    return RunWindow(argc, argv, options);
}
