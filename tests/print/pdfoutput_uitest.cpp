#include "app/globals.h"
#include "app/headless.h"
#include "print/common/pdfcommand.h"
#include "print/common/printout.h"
#include "tests/support/store_fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

QByteArray Digest(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "absent";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// What a path is: absent, a file with its content, a link, a folder, a device.
QByteArray State(const QString &path) {
    const QFileInfo info(path);
    if (info.isSymLink())
        return "link to " + info.symLinkTarget().toUtf8();
    if (!info.exists())
        return "absent";
    if (info.isDir())
        return "folder";
    return info.isFile() ? Digest(path) : QByteArray("special");
}

// Writes to files larger than `bytes` fail (as on a full disk) while it lives.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }

  private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

class PdfOutput : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        RegisterPrintCommands();
        Settings() = GlobalSettings{};
        id = AddTaxpayer({{"Nazwisko", "Kowalski"}, {"Imie", "Jan"}, {"Glowny", "PIT-37"}});
        Insert("Pit37", {{"PodatId", id}, {"P35", qlonglong(500000000)}});
        dm.reset(); // the command opens the store itself
    }
    int Pdf(const QString &out) {
        error.clear();
        return PrintFormToPdf(dir.path(),
                              {"--podatnik", QString::number(id), "--form", "PIT-37", "--out", out},
                              &error);
    }
    QString Store() const { return dir.filePath("Ulvo2007.db"); }

    int id = 0;
    QString error;
};

// The store's own files are never an output, however they are reached, and
// neither is anything that is not a regular file.
TEST_F(PdfOutput, StoreFilesAndSpecialFilesAreRefusedAndLeftAlone) {
    QTemporaryDir elsewhere;
    const QString linkedFolder = elsewhere.filePath("dane");
    ASSERT_TRUE(QFile::link(dir.path(), linkedFolder));
    struct Case {
        const char *name;
        QString target;
        std::function<void()> prepare;
    } cases[] = {
        {"the store", Store(), [] {}},
        {"its journal, not there", dir.filePath("Ulvo2007.db-journal"), [] {}},
        {"its -shm, not there", dir.filePath("Ulvo2007.db-shm"), [] {}},
        {"a link to the store", elsewhere.filePath("a.pdf"),
         [&] { QFile::link(Store(), elsewhere.filePath("a.pdf")); }},
        {"a dangling link to its -wal", elsewhere.filePath("b.pdf"),
         [&] { QFile::link(dir.filePath("Ulvo2007.db-wal"), elsewhere.filePath("b.pdf")); }},
        {"a hard link to the store", elsewhere.filePath("c.pdf"),
         [&] {
             ::link(QFile::encodeName(Store()).constData(),
                    QFile::encodeName(elsewhere.filePath("c.pdf")).constData());
         }},
        {"the store through a linked folder", linkedFolder + "/Ulvo2007.db", [] {}},
        {"a folder", elsewhere.filePath("folder.pdf"),
         [&] { QDir().mkpath(elsewhere.filePath("folder.pdf")); }},
        {"a device", "/dev/full", [] {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        const QByteArray store = Digest(Store());
        const QByteArray target = State(c.target);
        EXPECT_EQ(Pdf(c.target), headless::kWriteError);
        EXPECT_TRUE(error.contains(c.target)) << error.toStdString();
        EXPECT_EQ(Digest(Store()), store);
        EXPECT_EQ(State(c.target), target);
        for (const char *side : {"-journal", "-wal", "-shm"})
            EXPECT_FALSE(QFile::exists(Store() + side)) << side;
    }
}

// An existing file is replaced only by a whole new one: a write that fails
// (a full disk) is reported, and the old file stays as it was.
TEST_F(PdfOutput, FailedWriteKeepsTheOldFile) {
    const QString out = dir.filePath("zeznanie.pdf");
    {
        QFile old(out);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the previous printout");
    }
    {
        const FileSizeLimit fullDisk(4096);
        EXPECT_EQ(Pdf(out), headless::kWriteError);
    }
    EXPECT_TRUE(error.contains(out)) << error.toStdString();
    QFile kept(out);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the previous printout");
    kept.close();
    EXPECT_EQ(QDir(dir.path()).entryList({"zeznanie.pdf*"}, QDir::Files | QDir::Hidden),
              QStringList{"zeznanie.pdf"});

    EXPECT_EQ(Pdf(out), headless::kDone) << error.toStdString();
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().startsWith("%PDF"));
}

// A print chosen while the form's row existed, run after it was deleted (by
// another desk, by a restore), says so and prints nothing.
TEST_F(PdfOutput, AFormRowGoneSinceTheChoiceIsNotPrinted) {
    dm = std::make_unique<TDM>(dir.path());
    ASSERT_TRUE(dm->Connect(false));
    dm->OpenDataStore();
    ASSERT_TRUE(dm->Exec("DELETE FROM Pit37"));
    messages.Clear();
    for (int code : {kPit37, kPitD, kPitO}) {
        SCOPED_TRACE(FormSymbols[code].toStdString());
        const PrintoutFactory *factory = printouts::Find(code);
        ASSERT_NE(factory, nullptr);
        EXPECT_EQ((*factory)(*dm, PrintTarget{id, 0, 1}), nullptr);
        EXPECT_EQ(messages.Texts().last(), MissingFormMessage(code, id));
    }
    dm.reset();
    EXPECT_EQ(Pdf(dir.filePath("x.pdf")), headless::kNotFound);
    EXPECT_FALSE(QFile::exists(dir.filePath("x.pdf")));
}

} // namespace
