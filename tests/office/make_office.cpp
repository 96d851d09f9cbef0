// Fills a data folder with a generated office for looking at the program:
// make_office DIR [COUNT] [--joint]. A folder without a store gets a new one.
#include "app/dm.h"
#include "tests/office/generated_office.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "make_office DIR [COUNT] [--joint]\n");
        return 2;
    }
    generated::OfficeOptions options;
    options.jointPit37Only = args.contains("--joint");
    if (args.size() > 1 && args[1] != "--joint")
        options.taxpayers = args[1].toInt();
    TDM dm(args[0]);
    if (!dm.Connect(true)) {
        std::fprintf(stderr, "%s\n", qPrintable(dm.FatalError()));
        return 3;
    }
    QString error;
    if (!generated::FillOffice(dm, options, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 5;
    }
    std::printf("%d taxpayers added\n", options.taxpayers);
    return 0;
}
