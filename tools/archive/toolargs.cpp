#include "tools/archive/toolargs.h"

namespace archive {

namespace {

bool Put(QMap<QString, QString> *options, const QString &name, const QString &value) {
    if (options->contains(name))
        return false;
    options->insert(name, value);
    return true;
}

} // namespace

bool ParseOptions(const QStringList &args, const QStringList &valued, const QStringList &flags,
                  QMap<QString, QString> *options) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        const QString name = arg.section('=', 0, 0).mid(2);
        if (!arg.startsWith("--"))
            return false;
        if (flags.contains(name) && !arg.contains('=')) {
            if (!Put(options, name, "1"))
                return false;
        } else if (valued.contains(name) && arg.contains('=')) {
            if (!Put(options, name, arg.section('=', 1)))
                return false;
        } else if (valued.contains(name) && i + 1 < args.size()) {
            if (!Put(options, name, args[++i]))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

QStringList Arguments(int argc, char **argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

} // namespace archive
