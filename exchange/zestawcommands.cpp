#include "exchange/zestawcommands.h"

#include "app/dm.h"
#include "app/headless.h"
#include "exchange/zestawexport.h"
#include "exchange/zestawimport.h"
#include "forms/compute/request.h"

#include <QSqlQuery>
#include <cstdio>

namespace zestaw {

namespace {

QString ExportUsage() {
    return QString::fromUtf8("Użycie: Ulvo2006 [--data DIR] export --out PLIK [--podatnik ID …]");
}

QString ImportUsage() {
    return QString::fromUtf8("Użycie: Ulvo2006 [--data DIR] import --in PLIK");
}

// Every taxpayer of the register in its order: surname, first name.
QList<int> AllTaxpayers(TDM &dm) {
    QList<int> ids;
    QSqlQuery q(dm.Db());
    q.setForwardOnly(true);
    if (dm.Exec(q, "SELECT PodatId FROM Podatnik ORDER BY Nazwisko, Imie, PodatId"))
        while (q.next())
            ids << q.value(0).toInt();
    return ids;
}

bool ParseExport(const QStringList &args, QString *path, QList<int> *ids) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size() && path->isEmpty()) {
            *path = args[++i];
        } else if (args[i] == "--podatnik" && i + 1 < args.size()) {
            while (i + 1 < args.size() && !args[i + 1].startsWith("--")) {
                bool ok = false;
                const int id = args[++i].toInt(&ok);
                if (!ok || id <= 0)
                    return false;
                *ids << id;
            }
        } else {
            return false;
        }
    }
    return !path->isEmpty();
}

int Run(const QString &folder, const QStringList &args,
        int (*command)(const QString &, const QStringList &, QString *, QString *)) {
    QString out, error;
    const int code = command(folder, args, &out, &error);
    if (!out.isEmpty())
        std::fprintf(stdout, "%s\n", out.toUtf8().constData());
    if (!error.isEmpty())
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
    return code;
}

} // namespace

int ExportCommand(const QString &dataFolder, const QStringList &args, QString *out,
                  QString *error) {
    QString path;
    QList<int> ids;
    if (!ParseExport(args, &path, &ids)) {
        *error = ExportUsage();
        return headless::kUsage;
    }
    TDM dm(dataFolder);
    if (const int code = OpenStoreForCommand(dm, error); code != headless::kDone)
        return code;
    if (ids.isEmpty())
        ids = AllTaxpayers(dm);
    TZestawExport e(dm);
    for (int id : ids)
        e.Add(id);
    *error = ExportWarning(e);
    if (!e.Save(path)) {
        *error += (error->isEmpty() ? "" : "\n") + e.Error();
        return headless::kWriteError;
    }
    *out = QString::fromUtf8("Liczba zapisanych zestawów: %1\nLiczba pominiętych: %2")
               .arg(e.Count())
               .arg(e.Skipped().size());
    return e.Skipped().isEmpty() && e.NoMainReturn().isEmpty() ? headless::kDone
                                                               : headless::kNotFound;
}

int ImportCommand(const QString &dataFolder, const QStringList &args, QString *out,
                  QString *error) {
    if (args.size() != 2 || args[0] != "--in") {
        *error = ImportUsage();
        return headless::kUsage;
    }
    TDM dm(dataFolder);
    if (const int code = OpenStoreForCommand(dm, error); code != headless::kDone)
        return code;
    TZestawImport import(dm);
    const TZestawImport::Status status = import.Run(args[1]);
    QStringList messages = import.Warnings();
    if (!import.Error().isEmpty())
        messages << import.Error();
    *error = messages.join("\n");
    switch (status) {
    case TZestawImport::Status::Missing:
    case TZestawImport::Status::Unreadable:
        return headless::kReadError;
    case TZestawImport::Status::Failed:
        *out = import.Report();
        return headless::kStoreError;
    case TZestawImport::Status::Incomplete: // the damaged data sets are named on stderr
        *out = import.Report();
        return headless::kReadError;
    case TZestawImport::Status::Done:
        break;
    }
    *out = import.Report();
    return headless::kDone;
}

void RegisterCommands() {
    headless::Register("export", [](const QString &folder, const QStringList &args) {
        return Run(folder, args, &ExportCommand);
    });
    headless::Register("import", [](const QString &folder, const QStringList &args) {
        return Run(folder, args, &ImportCommand);
    });
}

} // namespace zestaw
