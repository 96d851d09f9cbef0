// Every file and folder the program writes for the user passes one guard: a
// target that is the store or leads to it, or that is not a regular file, is
// refused and left as it was, and what is written is private to its owner.
#include "app/datafolder.h"
#include "app/editorfrm.h"
#include "app/globals.h"
#include "app/headless.h"
#include "app/messages.h"
#include "app/storecheck.h"
#include "exchange/zestawcommands.h"
#include "exchange/zestawfrm.h"
#include "print/common/pdfcommand.h"
#include "print/common/printout.h"
#include "print/common/report.h"
#include "print/office/pdfallcommand.h"
#include "tests/office/generated_office.h"
#include "tests/support/store_fixture.h"
#include "tests/support/ui_driver.h"
#include "tests/tools/tool_fixture.h"
#include "tools/backup/backup.h"
#include "tools/restore/restore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QByteArray Bytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Listing(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// The kind and mode of what a name is (not following a link); 0 when nothing is there.
mode_t Node(const QString &path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

mode_t Mode(const QString &path) {
    return Node(path) & 0777;
}

class OutputGuard : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        RegisterPrintCommands();
        QString error;
        ASSERT_TRUE(generated::FillOffice(*dm, {8, false}, &error)) << error.toStdString();
        saved = dm->Scalar("SELECT PodatId FROM Pit37 ORDER BY PodatId").toString();
        ASSERT_FALSE(saved.isEmpty());
        // an office with its name and account for all, so that some slip passes its checks
        Insert("Urzedy", {{"Nazwa", "US"},
                          {"NazwaA", QString::fromUtf8("Urząd Skarbowy Warszawa")},
                          {"Konto", "61 1090 1014 0000 0712 1981 2874"}});
        ASSERT_TRUE(dm->Exec("UPDATE Podatnik SET UrzadId = (SELECT MAX(UrzadId) FROM Urzedy)"));
        dm.reset(); // the commands open the store themselves
        QDir(dir.path()).mkdir("pod");
        slipPayer = FindSlipPayer();
        ASSERT_FALSE(slipPayer.isEmpty()) << "no taxpayer of the office has a slip to print";
    }

    QString Database() const { return datafolder::DatabasePath(dir.path()); }

    // A taxpayer whose transfer slip passes its checks.
    QString FindSlipPayer() {
        for (int id = 1; id <= 8; ++id) {
            QString error;
            const QString out = other.filePath("slip.pdf");
            if (PrintFormToPdf(
                    dir.path(),
                    {"--podatnik", QString::number(id), "--form", "PRZELEW", "--out", out},
                    &error) == headless::kDone) {
                QFile::remove(out);
                return QString::number(id);
            }
        }
        return {};
    }

    int Export(const QString &out) {
        QString text, error;
        return zestaw::ExportCommand(dir.path(), {"--out", out, "--podatnik", saved}, &text,
                                     &error);
    }
    int Pdf(const QString &out, const QStringList &more = {}) {
        return PrintFormToPdf(
            dir.path(), QStringList{"--podatnik", saved, "--form", "PIT-37", "--out", out} + more,
            &lastError);
    }
    QString lastError;
    int Slip(const QString &out) {
        QString error;
        return PrintFormToPdf(dir.path(),
                              {"--podatnik", slipPayer, "--form", "PRZELEW", "--out", out}, &error);
    }
    int PdfAllInto(const QString &folder) {
        auto ignore = [](const QString &) {};
        return PdfAll(dir.path(), {"--out", folder, "--podatnik", saved}, {ignore, ignore}, 1);
    }
    bool Backup(const QString &folder) {
        ToolRecorder recorder;
        ScopedMessageSink guard(&recorder);
        archive::QuietReport report;
        return backup::ToFolder(dir.path(), datafolder::StoreFiles(), folder, report) ==
               archive::JobResult::Done;
    }

    QTemporaryDir other;
    QString saved, slipPayer;
};

// What a careless or hostile path can be; made fresh for each command.
struct Target {
    const char *name;
    std::function<QString(const QString &data, const QString &other)> make;
};

QString Linked(const QString &link, const QString &to) {
    QFile::link(to, link);
    return link;
}

std::vector<Target> Targets() {
    std::vector<Target> targets = {
        {"the database", [](auto &d, auto &) { return d + "/Ulvo2007.db"; }},
        {"its journal", [](auto &d, auto &) { return d + "/Ulvo2007.db-journal"; }},
        {"its -wal", [](auto &d, auto &) { return d + "/Ulvo2007.db-wal"; }},
        {"its -shm", [](auto &d, auto &) { return d + "/Ulvo2007.db-shm"; }},
        {"a link to the database",
         [](auto &d, auto &o) { return Linked(o + "/zestaw.ini", d + "/Ulvo2007.db"); }},
        {"a dangling link to the journal",
         [](auto &d, auto &o) { return Linked(o + "/wynik.pdf", d + "/Ulvo2007.db-journal"); }},
        {"the database in a linked folder",
         [](auto &d, auto &o) { return Linked(o + "/dane", d) + "/Ulvo2007.db"; }},
        {"the journal through ..",
         [](auto &d, auto &) { return d + "/pod/../Ulvo2007.db-journal"; }},
        {"a hard link to the database",
         [](auto &d, auto &o) {
             ::link(QFile::encodeName(d + "/Ulvo2007.db").constData(),
                    QFile::encodeName(o + "/twardy").constData());
             return o + "/twardy";
         }},
        {"a named pipe",
         [](auto &, auto &o) {
             ::mkfifo(QFile::encodeName(o + "/potok").constData(), 0600);
             return o + "/potok";
         }},
        {"a folder",
         [](auto &, auto &o) {
             QDir(o).mkdir("folder");
             return o + "/folder";
         }},
    };
    if (::geteuid() == 0) // a private copy of the null device
        targets.push_back({"a device node", [](auto &, auto &o) {
                               ::mknod(QFile::encodeName(o + "/null").constData(), S_IFCHR | 0600,
                                       makedev(1, 3));
                               return o + "/null";
                           }});
    return targets;
}

TEST_F(OutputGuard, NoCommandWritesAFileOntoTheStoreOrReplacesWhatIsNotAFile) {
    const std::vector<std::pair<const char *, std::function<int(const QString &)>>> commands = {
        {"export", [this](const QString &t) { return Export(t); }},
        {"pdf", [this](const QString &t) { return Pdf(t); }},
        {"pdf --overprint", [this](const QString &t) { return Pdf(t, {"--overprint"}); }},
        {"pdf --form PRZELEW", [this](const QString &t) { return Slip(t); }},
    };
    const QByteArray store = Bytes(Database());
    const QStringList data = Listing(dir.path());
    for (const Target &target : Targets()) {
        for (const auto &[command, run] : commands) {
            SCOPED_TRACE(std::string(command) + " onto " + target.name);
            QTemporaryDir o;
            const QString path = target.make(dir.path(), o.path());
            const QStringList before = Listing(o.path());
            const mode_t node = Node(path);

            EXPECT_EQ(run(path), headless::kWriteError) << lastError.toStdString();
            EXPECT_EQ(Bytes(Database()), store);
            EXPECT_EQ(Listing(dir.path()), data);
            EXPECT_EQ(Listing(o.path()), before);
            EXPECT_EQ(Node(path), node);
        }
    }
    EXPECT_EQ(storecheck::Inspect(Database()).kind, storecheck::Kind::Ours);
    EXPECT_EQ(Export(other.filePath("z.ini")), headless::kDone);
}

TEST_F(OutputGuard, NoFolderOfFilesIsMadeOfTheStoresNamesOrOfWhatIsNotAFolder) {
    const QByteArray store = Bytes(Database());
    const QStringList data = Listing(dir.path());
    for (const Target &target : Targets()) {
        if (QString(target.name) == "a folder")
            continue; // the one target that may take files
        SCOPED_TRACE(target.name);
        QTemporaryDir o;
        const QString path = target.make(dir.path(), o.path());
        const mode_t node = Node(path);

        EXPECT_EQ(PdfAllInto(path), headless::kWriteError);
        EXPECT_FALSE(Backup(path));
        EXPECT_EQ(Bytes(Database()), store);
        EXPECT_EQ(Listing(dir.path()), data);
        EXPECT_EQ(Node(path), node);
    }
    // a file of the folder that leads to the store is refused, the others written
    QTemporaryDir o;
    ASSERT_EQ(PdfAllInto(o.path()), headless::kDone);
    const QString written = o.filePath(Listing(o.path()).value(0));
    QFile::remove(written);
    Linked(written, Database());
    EXPECT_EQ(PdfAllInto(o.path()), headless::kWriteError);
    EXPECT_EQ(Bytes(Database()), store);
}

// The export window meets the store's path the same way: asked whether to
// replace the existing file, the user says yes, and the store is refused.
TEST_F(OutputGuard, TheExportWindowRefusesTheStoreTypedAsItsFile) {
    const QByteArray store = Bytes(Database());
    Reopen();
    TZapiszDoIni form(*dm, saved.toInt());
    ShowActiveWindow(&form);
    form.EdPlik->clear();
    form.EdPlik->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(form.EdPlik, Database());
    messages.entries.clear();
    messages.answers = {true};
    QTest::keyClick(&form, Qt::Key_E, Qt::AltModifier); // "&Eksportuj zaznaczone zestawy"
    for (int waited = 0; waited < 5000 && messages.entries.size() < 2; waited += 20)
        QTest::qWait(20); // a mnemonic clicks its button a moment later
    ASSERT_EQ(messages.entries.size(), 2u) << messages.Texts().join('\n').toStdString();
    EXPECT_EQ(messages.entries[0].kind, "confirm");
    EXPECT_EQ(messages.entries[1].kind, "error");
    EXPECT_TRUE(messages.entries[1].text.contains(QString::fromUtf8("plik bazy danych programu")))
        << messages.entries[1].text.toStdString();
    EXPECT_EQ(form.Status->text(), QString::fromUtf8(" Wystąpił błąd podczas zapisu."));
    dm.reset();
    EXPECT_EQ(Bytes(Database()), store);
}

// Printed to a PDF file from the form's preview or from the notes, the file
// passes the same guard: the store is refused with a message, a new file is
// private and whole.
TEST_F(OutputGuard, PrintingToAFileFromThePreviewOrTheNotesPassesTheGuard) {
    const QByteArray store = Bytes(Database());
    Reopen();
    const std::unique_ptr<FormPrintout> printout =
        (*printouts::Find(kPit37))(*dm, PrintTarget{saved.toInt(), 0, 1});
    ASSERT_NE(printout, nullptr);
    TEditorFrm notes(*dm, saved.toInt());
    const std::vector<std::pair<const char *, std::function<bool(QPrinter &)>>> ways = {
        {"preview",
         [&](QPrinter &p) {
             QString error;
             const bool written =
                 report::PaintRequested(printout->Pages(), p, "PIT-37", dm->DataFolder(), &error);
             if (!written)
                 ShowError(error);
             return written;
         }},
        {"notes", [&](QPrinter &p) { return notes.PrintTo(p); }},
    };
    for (const auto &[way, print] : ways) {
        SCOPED_TRACE(way);
        for (const QString &target : {Database(), Database() + "-journal"}) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(target);
            messages.entries.clear();
            EXPECT_FALSE(print(printer));
            ASSERT_EQ(messages.entries.size(), 1u);
            EXPECT_TRUE(
                messages.entries[0].text.contains(QString::fromUtf8("plik bazy danych programu")));
            EXPECT_EQ(Bytes(Database()), store);
            EXPECT_FALSE(QFileInfo::exists(Database() + "-journal"));
        }
        const mode_t umaskBefore = ::umask(022);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString file = other.filePath(QString("%1.pdf").arg(way));
        printer.setOutputFileName(file);
        EXPECT_TRUE(print(printer));
        ::umask(umaskBefore);
        EXPECT_EQ(Mode(file), 0600u);
        EXPECT_TRUE(Bytes(file).startsWith("%PDF"));
    }
}

// Exports, PDFs, folders of PDFs, archives and new data folders hold personal
// data: whatever the umask, the program makes them for its user alone, and a
// file whose owner gave it a wider mode keeps it when replaced.
TEST_F(OutputGuard, WhatTheProgramWritesIsPrivateToItsUser) {
    const mode_t umaskBefore = ::umask(022);
    const QString folder = other.filePath("pdf/2007");
    const QString archiveDir = other.filePath("archiwum");
    QDir().mkpath(archiveDir);
    ASSERT_EQ(Export(other.filePath("z.ini")), headless::kDone);
    ASSERT_EQ(Pdf(other.filePath("p.pdf")), headless::kDone);
    ASSERT_EQ(Pdf(other.filePath("n.pdf"), {"--overprint"}), headless::kDone);
    ASSERT_EQ(Slip(other.filePath("s.pdf")), headless::kDone);
    ASSERT_EQ(PdfAllInto(folder), headless::kDone);
    ASSERT_TRUE(Backup(archiveDir));
    const QString restored = other.filePath("nowe/dane");
    {
        ToolRecorder recorder;
        ScopedMessageSink guard(&recorder);
        archive::QuietReport report;
        QDir().mkpath(restored);
        ASSERT_EQ(restore::FromFolder(restored, archiveDir, report), archive::JobResult::Done);
    }
    headless::RegisterBuiltins();
    const QString created = other.filePath("nowy/folder");
    ASSERT_EQ(headless::Run("init", created, {}), headless::kDone);

    for (const char *file : {"z.ini", "p.pdf", "n.pdf", "s.pdf"})
        EXPECT_EQ(Mode(other.filePath(file)), 0600u) << file;
    for (const QString &f : Listing(folder))
        EXPECT_EQ(Mode(folder + "/" + f), 0600u) << f.toStdString();
    for (const QString &f : {folder, other.filePath("pdf"), created, other.filePath("nowy")})
        EXPECT_EQ(Mode(f), 0700u) << f.toStdString();
    ASSERT_FALSE(Listing(archiveDir).isEmpty());
    for (const QString &f : Listing(archiveDir))
        EXPECT_EQ(Mode(archiveDir + "/" + f), 0600u) << f.toStdString();
    EXPECT_EQ(Mode(datafolder::DatabasePath(restored)), 0600u);
    EXPECT_EQ(Mode(datafolder::DatabasePath(created)), 0600u);

    // replaced, a file keeps the mode its owner gave it
    ::chmod(QFile::encodeName(other.filePath("z.ini")).constData(), 0644);
    ::chmod(QFile::encodeName(other.filePath("p.pdf")).constData(), 0640);
    for (const QString &f : Listing(archiveDir))
        ::chmod(QFile::encodeName(archiveDir + "/" + f).constData(), 0644);
    ASSERT_EQ(Export(other.filePath("z.ini")), headless::kDone);
    ASSERT_EQ(Pdf(other.filePath("p.pdf")), headless::kDone);
    ASSERT_TRUE(Backup(archiveDir));
    EXPECT_EQ(Mode(other.filePath("z.ini")), 0644u);
    EXPECT_EQ(Mode(other.filePath("p.pdf")), 0640u);
    for (const QString &f : Listing(archiveDir))
        EXPECT_EQ(Mode(archiveDir + "/" + f), 0644u) << f.toStdString();
    ::umask(umaskBefore);
}

} // namespace
