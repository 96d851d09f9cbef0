#include "tools/restore/command.h"

#include "app/datafolder.h"
#include "app/outputfile.h"
#include "tools/archive/toolargs.h"
#include "tools/restore/restore.h"

namespace restore {

bool ParseArguments(const QStringList &args, Options *options) {
    QMap<QString, QString> values;
    if (!archive::ParseOptions(args, {"data", "from"}, {"yes", "unverified"}, &values))
        return false;
    options->data = values.value("data");
    options->from = values.value("from");
    options->yes = values.contains("yes");
    options->unverified = values.contains("unverified");
    // --yes belongs to --from, and --from needs it: a script states that it
    // means to replace the data.
    return options->yes == values.contains("from") && (!options->unverified || options->yes) &&
           !(values.contains("from") && options->from.isEmpty());
}

QString Usage() {
    return QString::fromUtf8(
        "Użycie: Odtworz [--data FOLDER_DANYCH] [--from FOLDER_ARCHIWUM --yes [--unverified]]\n"
        "--yes potwierdza zastąpienie bieżących danych danymi z archiwum,\n"
        "--unverified zgadza się na archiwum bez sum kontrolnych (wcześniejszej wersji).");
}

int RunHeadless(const Options &options) {
    const datafolder::Choice choice = datafolder::Resolve(options.data);
    if (choice.isDefault)
        outputfile::MakeFolder(choice.folder, {}, nullptr);
    archive::QuietReport report;
    const archive::JobResult result =
        FromFolder(choice.folder, options.from, report,
                   options.unverified ? Unverified::Restore : Unverified::Refuse);
    return result == archive::JobResult::Done ? archive::kExitDone : archive::kExitFailed;
}

} // namespace restore
