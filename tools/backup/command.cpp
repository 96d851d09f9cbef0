#include "tools/backup/command.h"

#include "app/datafolder.h"
#include "tools/archive/toolargs.h"
#include "tools/backup/backup.h"

namespace backup {

bool ParseArguments(const QStringList &args, Options *options) {
    QMap<QString, QString> values;
    if (!archive::ParseOptions(args, {"data", "to"}, {}, &values))
        return false;
    options->data = values.value("data");
    options->to = values.value("to");
    return !(values.contains("to") && options->to.isEmpty());
}

QString Usage() {
    return QString::fromUtf8("Użycie: Zabezpiecz [--data FOLDER_DANYCH] [--to FOLDER_DOCELOWY]");
}

int RunHeadless(const Options &options) {
    const QString dataFolder = datafolder::Resolve(options.data).folder;
    archive::QuietReport report;
    const archive::JobResult result =
        ToFolder(dataFolder, datafolder::StoreFiles(), options.to, report);
    return result == archive::JobResult::Done ? archive::kExitDone : archive::kExitFailed;
}

} // namespace backup
