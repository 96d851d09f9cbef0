// The programs killed in the middle of their work, and two desks at once, as
// an office meets them: the real programs run as processes of their own.
#include "app/datafolder.h"
#include "app/headless.h"
#include "app/storecheck.h"
#include "tests/office/generated_office.h"
#include "tests/support/store_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <sys/stat.h>

namespace {

QString Program(const char *name) {
    return QDir(ULVO_PROGRAMS).filePath(name);
}

struct Outcome {
    int code = -1;
    QString out, err;
};

Outcome Start(const char *program, const QStringList &args, int timeoutMs = 120000) {
    QProcess p;
    p.start(Program(program), args);
    Outcome r;
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

qint64 ModifiedNs(const QString &path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// Where a run is killed: once its journal is there (before it writes to the
// store), or once it has begun to write its pages into the store.
enum class KillPoint { Journal, Store };

// Starts the program and kills it with SIGKILL at the point; false when it
// ended before.
bool KillAt(const char *program, const QStringList &args, const QString &database,
            KillPoint point) {
    QProcess p;
    p.start(Program(program), args);
    if (!p.waitForStarted())
        return false;
    const QString journal = database + "-journal";
    const qint64 modified = ModifiedNs(database);
    // a QProcess learns of its child's end only when asked: waitForFinished(0) asks
    while (!p.waitForFinished(0) && p.state() != QProcess::NotRunning) {
        const bool journalThere = QFileInfo::exists(journal);
        if (journalThere && (point == KillPoint::Journal || ModifiedNs(database) != modified)) {
            p.kill();
            p.waitForFinished();
            return true;
        }
        QThread::usleep(50);
    }
    return false;
}

int Taxpayers(const QString &folder) {
    TDM dm(folder);
    return dm.Connect(false) ? dm.Scalar("SELECT COUNT(*) FROM Podatnik").toInt() : -1;
}

class KilledRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // an office of 300 taxpayers as data sets, and a store of 3 to take them
        QTemporaryDir office;
        {
            TDM dm(office.path());
            ASSERT_TRUE(dm.Connect(true));
            ASSERT_TRUE(generated::FillOffice(dm, {300, false}));
        }
        sets = work.filePath("zestawy.ini");
        const Outcome exported =
            Start("Ulvo2006", {"--data", office.path(), "export", "--out", sets});
        ASSERT_TRUE(exported.code == headless::kDone || exported.code == headless::kNotFound)
            << exported.err.toStdString();
        pristine = work.filePath("pristine");
        QDir().mkpath(pristine);
        {
            TDM dm(pristine);
            ASSERT_TRUE(dm.Connect(true));
            ASSERT_TRUE(generated::FillOffice(dm, {3, true}));
            // names of their own, so that no data set of the file is one of them
            ASSERT_TRUE(dm.Exec("UPDATE Podatnik SET Nazwisko = 'Stary' || PodatId"));
        }
        // the sets an import brings in (a name and main return met twice comes once)
        const QString reference = FreshFolder("reference");
        ASSERT_EQ(Start("Ulvo2006", {"--data", reference, "import", "--in", sets}).code, 0);
        inFile = Taxpayers(reference) - 3;
        ASSERT_GT(inFile, 100);
    }

    // A data folder holding a copy of the pristine store.
    QString FreshFolder(const QString &name) {
        const QString folder = work.filePath(name);
        QDir().mkpath(folder);
        QFile::copy(datafolder::DatabasePath(pristine), datafolder::DatabasePath(folder));
        return folder;
    }

    // Every command of the three programs on the folder, each as it runs
    // after a clean end of the one before.
    void EveryCommandRuns(const QString &folder) {
        const QString out = work.filePath("wyniki");
        QDir(out).removeRecursively();
        QDir().mkpath(out + "/archiwum");
        const QString id = "1"; // a joint PIT-37, saved
        const std::vector<std::pair<const char *, QStringList>> commands = {
            {"Ulvo2006", {"compute", "--podatnik", id, "--form", MainForm(folder)}},
            {"Ulvo2006",
             {"pdf", "--podatnik", id, "--form", MainForm(folder), "--out", out + "/p.pdf"}},
            {"Ulvo2006", {"pdf-all", "--out", out + "/pdf", "--podatnik", id}},
            {"Ulvo2006", {"export", "--out", out + "/z.ini", "--podatnik", id}},
            {"Ulvo2006", {"import", "--in", sets}},
            {"Zabezpiecz", {"--to", out + "/archiwum"}},
            {"Odtworz", {"--from", out + "/archiwum", "--yes"}},
        };
        for (const auto &[program, args] : commands) {
            SCOPED_TRACE(program + (" " + args.join(' ')).toStdString());
            const Outcome r = Start(program, QStringList{"--data", folder} + args);
            EXPECT_EQ(r.code, 0) << r.err.toStdString();
        }
        EXPECT_EQ(Taxpayers(folder), 3 + inFile);
    }

    QString MainForm(const QString &folder) {
        TDM dm(folder);
        return dm.Connect(false)
                   ? dm.Scalar("SELECT Glowny FROM Podatnik WHERE PodatId=1").toString().trimmed()
                   : QString();
    }

    QTemporaryDir work;
    QString sets, pristine;
    int inFile = 0; // data sets of the file that an import brings in
};

// Whether a read-only look at the store fails, as it did before the programs
// played a journal back: the kill left a hot journal.
bool Hot(const QString &database) {
    return storecheck::Examine(database).verdict != storecheck::Verdict::Ours;
}

// An import is one transaction: killed at any point, it leaves the store as
// it was before it, with the old pages in a journal that the next run of any
// program plays back before it looks at the store.
TEST_F(KilledRun, AnImportKilledAtAnyPointLeavesTheStoreAsItWasAndEveryCommandRuns) {
    int hot = 0;
    for (KillPoint point : {KillPoint::Journal, KillPoint::Store}) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            SCOPED_TRACE(
                QString("point %1, attempt %2").arg(int(point)).arg(attempt).toStdString());
            const QString folder = FreshFolder(QString("import%1-%2").arg(int(point)).arg(attempt));
            const QString database = datafolder::DatabasePath(folder);
            if (!KillAt("Ulvo2006", {"--data", folder, "import", "--in", sets}, database, point))
                continue; // it ended first: nothing to recover
            hot += Hot(database);
            EXPECT_EQ(Taxpayers(folder), 3);
            EveryCommandRuns(folder);
        }
    }
    EXPECT_GT(hot, 0) << "no kill left a hot journal behind";
}

TEST_F(KilledRun, ARestoreKilledAtAnyPointLeavesTheOldOrTheNewStoreAndEveryCommandRuns) {
    // an archive of the big office, restored over the small store
    const QString big = FreshFolder("big");
    ASSERT_EQ(Start("Ulvo2006", {"--data", big, "import", "--in", sets}).code, 0);
    {
        // long notes, so that the restore is still at work when it is killed
        TDM dm(big);
        ASSERT_TRUE(dm.Connect(false));
        ASSERT_TRUE(dm.Exec("UPDATE Podatnik SET Notatki = printf('%.*c', 50000, 'n')"));
    }
    const QString archive = work.filePath("archiwum");
    QDir().mkpath(archive);
    ASSERT_EQ(Start("Zabezpiecz", {"--data", big, "--to", archive}).code, 0);
    int hot = 0;
    for (KillPoint point : {KillPoint::Journal, KillPoint::Store}) {
        SCOPED_TRACE(int(point));
        const QString folder = FreshFolder(QString("restore%1").arg(int(point)));
        const QString database = datafolder::DatabasePath(folder);
        if (!KillAt("Odtworz", {"--data", folder, "--from", archive, "--yes"}, database, point))
            continue;
        hot += Hot(database);
        const int left = Taxpayers(folder);
        EXPECT_TRUE(left == 3 || left == 3 + inFile) << left;
        EveryCommandRuns(folder);
    }
    EXPECT_GT(hot, 0) << "no kill left a hot journal behind";
}

// Two desks import at once: the second waits for the first's lock instead of
// failing at once, and both bring their data sets in.
TEST_F(KilledRun, TwoImportsStartedTogetherBothSucceed) {
    QTemporaryDir other;
    const QString folder = FreshFolder("together");
    // the second desk's file: the same sets under other surnames
    QFile in(sets);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray renamed = in.readAll().replace("Nazwisko=", "Nazwisko=Z");
    const QString second = work.filePath("drugie.ini");
    QFile outFile(second);
    ASSERT_TRUE(outFile.open(QIODevice::WriteOnly));
    outFile.write(renamed);
    outFile.close();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QFile::remove(datafolder::DatabasePath(folder));
        QFile::copy(datafolder::DatabasePath(pristine), datafolder::DatabasePath(folder));
        QProcess a, b;
        a.start(Program("Ulvo2006"), {"--data", folder, "import", "--in", sets});
        b.start(Program("Ulvo2006"), {"--data", folder, "import", "--in", second});
        ASSERT_TRUE(a.waitForFinished(120000) && b.waitForFinished(120000));
        EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
        EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
        EXPECT_EQ(Taxpayers(folder), 3 + 2 * inFile);
    }
}

} // namespace
