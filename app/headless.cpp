#include "app/headless.h"

#include "app/datafolder.h"
#include "app/dm.h"
#include "app/outputfile.h"
#include "app/storecheck.h"

#include <cstdio>
#include <map>

namespace headless {

namespace {

std::map<QString, Command> &Commands() {
    static std::map<QString, Command> commands;
    return commands;
}

void Print(FILE *stream, const QString &text) {
    std::fprintf(stream, "%s\n", text.toUtf8().constData());
}

int Init(const QString &folder, const QStringList &args) {
    if (!args.isEmpty()) {
        Print(stderr, "Użycie: Ulvo2006 [--data DIR] init");
        return kUsage;
    }
    // whatever is there already is left alone, a file of zero bytes included
    const QString path = datafolder::DatabasePath(folder);
    const storecheck::Recognition existing = storecheck::Inspect(path);
    if (existing.kind == storecheck::Kind::Ours || existing.kind == storecheck::Kind::Newer) {
        Print(stderr, QString::fromUtf8("Baza danych już istnieje: ") + path);
        return kStoreError;
    }
    if (existing.kind != storecheck::Kind::Missing) {
        Print(stderr, existing.why);
        return kStoreError;
    }
    outputfile::MakeFolder(folder, {}, nullptr);
    TDM dm(folder);
    if (!dm.Connect(true)) {
        Print(stderr, dm.FatalError());
        return kStoreError;
    }
    Print(stdout, QString::fromUtf8("Utworzono bazę danych: ") + dm.DatabasePath());
    return kDone;
}

} // namespace

void RegisterBuiltins() {
    Register("init", Init);
}

void Register(const QString &name, Command command) {
    Commands()[name] = std::move(command);
}

bool IsCommand(const QString &name) {
    return Commands().count(name) > 0;
}

int Run(const QString &name, const QString &dataFolder, const QStringList &args) {
    auto it = Commands().find(name);
    if (it == Commands().end()) {
        Print(stderr, QString::fromUtf8("Nieznane polecenie: ") + name);
        return kUsage;
    }
    return it->second(dataFolder, args);
}

bool Parse(const QStringList &argv, Arguments *out) {
    for (qsizetype i = 1; i < argv.size(); ++i) {
        const QString &a = argv[i];
        if (out->command.isEmpty() && a == "--data") {
            if (i + 1 >= argv.size())
                return false;
            out->dataFolder = argv[++i];
        } else if (out->command.isEmpty() && a.startsWith("--data=")) {
            out->dataFolder = a.mid(7);
        } else if (out->command.isEmpty() && !a.startsWith('-')) {
            out->command = a;
        } else if (!out->command.isEmpty()) {
            out->rest << a;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace headless
