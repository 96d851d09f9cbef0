#include "app/datafolder.h"
#include "tests/support/store_fixture.h"
#include "tests/tools/tool_fixture.h"
#include "tools/archive/toolargs.h"
#include "tools/backup/command.h"
#include "tools/restore/command.h"

#include <QtEndian>

namespace {

QByteArray WithByte(QByteArray bytes, qint64 at, char value) {
    bytes[at] = value;
    return bytes;
}

QByteArray WithUserVersion(QByteArray bytes, quint32 version) {
    qToBigEndian(version, bytes.data() + 60);
    return bytes;
}

// The size of the index record `k`.
void SetRecordedSize(const QString &folder, int k, qint32 size) {
    const QString index = QDir(folder).filePath(archive::IndexName());
    QByteArray bytes = ReadFile(index);
    qToLittleEndian(size, bytes.data() + k * archive::kRecordSize + 24);
    WriteFile(index, bytes);
}

void FlipVolumeByte(const QString &folder, qint64 at) {
    const QString volume = QDir(folder).filePath(archive::VolumeName(1));
    QByteArray bytes = ReadFile(volume);
    bytes[at] = char(bytes[at] ^ 1);
    WriteFile(volume, bytes);
}

// Changes the first occurrence of `from` in the volume to `to`, of the same length.
void ReplaceInVolume(const QString &folder, const QByteArray &from, const QByteArray &to) {
    const QString volume = QDir(folder).filePath(archive::VolumeName(1));
    QByteArray bytes = ReadFile(volume);
    const qsizetype at = bytes.indexOf(from);
    ASSERT_GE(at, 0);
    bytes.replace(at, to.size(), to);
    WriteFile(volume, bytes);
}

void FlipIndexBit(const QString &folder, qint64 at, int bit) {
    const QString index = QDir(folder).filePath(archive::IndexName());
    QByteArray bytes = ReadFile(index);
    bytes[at] = char(bytes[at] ^ (1 << bit));
    WriteFile(index, bytes);
}

void CutVolume(const QString &folder, qint64 bytes) {
    const QString volume = QDir(folder).filePath(archive::VolumeName(1));
    QFile::resize(volume, QFileInfo(volume).size() - bytes);
}

// Leaves out the archive's last entry, its checksums, as an earlier version wrote it.
void DropLastEntry(const QString &folder) {
    const QString index = QDir(folder).filePath(archive::IndexName());
    const QByteArray bytes = ReadFile(index);
    std::vector<archive::Entry> entries;
    QString error;
    ASSERT_TRUE(archive::DecodeIndex(bytes, &entries, &error));
    WriteFile(index, bytes.left(bytes.size() - archive::kRecordSize));
    CutVolume(folder, entries.back().size);
}

void CopyFolder(const QString &from, const QString &to) {
    QDir().mkpath(to);
    for (const QString &name : FilesIn(from))
        QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name));
}

// A store in use, and archives that must not replace it.
class RestoreChecks : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        toolSink = std::make_unique<ScopedMessageSink>(&toolMessages);
        AddTaxpayer({{"Nazwisko", "Nowak"}});
    }
    void TearDown() override {
        toolSink.reset();
        StoreTest::TearDown();
    }
    QString Database() const { return datafolder::DatabasePath(dir.path()); }
    int Restore(const QString &from, bool unverified = false) {
        return restore::RunHeadless({dir.path(), from, true, unverified});
    }
    QString Refused(const QString &reason) const {
        return QString::fromUtf8("Archiwum jest uszkodzone lub nie zawiera danych programu (%1). "
                                 "Bieżące dane nie zostały zmienione.")
            .arg(reason);
    }

    ToolRecorder toolMessages;
    std::unique_ptr<ScopedMessageSink> toolSink;
    QTemporaryDir archives;
};

TEST_F(RestoreChecks, ADamagedOrForeignArchiveLeavesTheStoreByteForByte) {
    const QByteArray good = NewStoreBytes();
    const QByteArray foreign = ForeignDatabase();
    const QString db = datafolder::kDatabaseFile;
    using Files = std::vector<std::pair<QString, QByteArray>>;
    struct Case {
        const char *what;
        Files files;
        bool withSums;
        std::function<void(const QString &)> damage; // on the archive's folder
        QString reason;
    };
    const QString longer = QString::fromUtf8("dane archiwum są dłuższe, niż podaje jego indeks");
    const QString missing = QString::fromUtf8("brak pliku Ulvo2007.db");
    const QString notOurs =
        QString::fromUtf8("plik Ulvo2007.db: plik nie jest bazą danych programu");
    const QString damaged = QString::fromUtf8("plik Ulvo2007.db: baza danych jest uszkodzona");
    const Case cases[] = {
        {"recorded size 0", {{db, good}}, true, [](auto f) { SetRecordedSize(f, 0, 0); }, longer},
        {"recorded size 0, earlier archive",
         {{db, good}},
         false,
         [](auto f) { SetRecordedSize(f, 0, 0), CutVolume(f, NewStoreBytes().size()); },
         QString::fromUtf8("plik Ulvo2007.db: plik jest pusty")},
        {"recorded size 1, earlier archive",
         {{db, good}},
         false,
         [](auto f) { SetRecordedSize(f, 0, 1), CutVolume(f, NewStoreBytes().size() - 1); },
         notOurs},
        {"one byte short",
         {{db, good}},
         true,
         [](auto f) { SetRecordedSize(f, 0, NewStoreBytes().size() - 1); },
         longer},
        {"one byte short, earlier archive",
         {{db, good}},
         false,
         [](auto f) { SetRecordedSize(f, 0, NewStoreBytes().size() - 1), CutVolume(f, 1); },
         damaged + QString::fromUtf8(": rozmiar pliku nie jest wielokrotnością strony")},
        {"flipped byte",
         {{db, good}},
         true,
         [](auto f) { FlipVolumeByte(f, 5000); },
         QString::fromUtf8("suma kontrolna pliku Ulvo2007.db nie zgadza się")},
        {"flipped page header, earlier archive",
         {{db, WithByte(good, 100, char(0x42))}},
         false,
         nullptr,
         damaged + ": database disk image is malformed"},
        {"another program's database", {{db, foreign}}, true, nullptr, notOurs},
        {"newer schema",
         {{db, WithUserVersion(good, 99)}},
         true,
         nullptr,
         QString::fromUtf8("plik Ulvo2007.db: baza danych pochodzi z nowszej wersji programu "
                           "(wersja schematu 99)")},
        {"WAL mode", {{db, WithByte(WithByte(good, 18, 2), 19, 2)}}, true, nullptr, notOurs},
        {"zero-byte store",
         {{db, {}}},
         true,
         nullptr,
         QString::fromUtf8("plik Ulvo2007.db: plik jest pusty")},
        {"name off by a byte", {{"Ulvo2007.dc", good}}, true, nullptr, missing},
        {"name in other letter case", {{"ulvo2007.db", good}}, true, nullptr, missing},
        {"name with a trailing space", {{"Ulvo2007.db ", good}}, true, nullptr, missing},
        {"only a journal", {{"Ulvo2007.db-journal", good}}, true, nullptr, missing},
        {"empty index", {}, false, nullptr, missing},
        {"garbled checksums",
         {{db, good}},
         true,
         [](auto f) { FlipVolumeByte(f, NewStoreBytes().size()); },
         QString::fromUtf8("wadliwy wpis sum kontrolnych")},
    };
    const QByteArray before = ReadFile(Database());
    const QStringList filesBefore = FilesIn(dir.path());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = archives.filePath(c.what);
        QDir().mkpath(folder);
        WriteArchive(folder, c.files, c.withSums);
        if (c.damage)
            c.damage(folder);
        toolMessages.entries.clear();

        EXPECT_EQ(Restore(folder), archive::kExitFailed);

        EXPECT_EQ(toolMessages.Texts(),
                  QStringList(QString::fromUtf8("Archiwum jest uszkodzone lub nie zawiera danych "
                                                "programu (%1). Bieżące dane nie zostały "
                                                "zmienione.")
                                  .arg(c.reason)));
        EXPECT_TRUE(ReadFile(Database()) == before);
        EXPECT_EQ(FilesIn(dir.path()), filesBefore);
    }
    EXPECT_EQ(Count("Podatnik"), 1);
}

TEST_F(RestoreChecks, AFailingLaterEntryReplacesNothing) {
    const QString folder = archives.path();
    WriteArchive(folder, {{"Ulvo2007.db", NewStoreBytes()}, {"x.db", Pattern(100, 1)}}, true);
    QByteArray index = ReadFile(folder + "/Pit3x_2007#.001");
    WriteFile(folder + "/Pit3x_2007#.001", index.left(2 * archive::kRecordSize)); // no sums
    CutVolume(folder, QFileInfo(folder + "/Pit3x_2007.001").size() - NewStoreBytes().size() - 50);
    const QByteArray before = ReadFile(Database());

    EXPECT_EQ(Restore(folder), archive::kExitFailed);

    EXPECT_EQ(toolMessages.Texts(),
              QStringList(QString::fromUtf8("Archiwum jest niekompletne: dane "
                                            "pliku x.db kończą się po 50 z "
                                            "100 bajtów.")));
    EXPECT_TRUE(ReadFile(Database()) == before);
}

TEST_F(RestoreChecks, OnlyTheStoreComesBackAndNoJournalBesideIt) {
    struct Case {
        const char *what;
        bool withSums;
    };
    for (const Case c : {Case{"with checksums", true}, Case{"earlier archive", false}}) {
        SCOPED_TRACE(c.what);
        const QString folder = archives.filePath(c.what);
        QDir().mkpath(folder);
        WriteArchive(folder,
                     {{"Ulvo2007.db-journal", Pattern(4096, 1)},
                      {"Ulvo2007.db", NewStoreBytes()},
                      {"inny.txt", "obcy"}},
                     c.withSums);
        toolMessages.entries.clear();

        EXPECT_EQ(Restore(folder, !c.withSums), archive::kExitDone);

        EXPECT_EQ(toolMessages.Texts(),
                  QStringList(QString::fromUtf8("Odtworzenie danych zakończyło się pomyślnie.")));
        EXPECT_EQ(FilesIn(dir.path()), QStringList({"Ulvo2007.db"}));
        Reopen();
        EXPECT_EQ(Count("Podatnik"), 0); // the archived store has no taxpayer
        AddTaxpayer({{"Nazwisko", "Nowak"}});
    }
}

// A PESEL digit changed in the archive: the checksums find it; an archive
// without them, or whose index lost their entry's name, cannot be checked and
// replaces the store only with --unverified.
TEST_F(RestoreChecks, AnArchiveThatCannotBeVerifiedReplacesTheStoreOnlyWhenAgreed) {
    const QByteArray pesel = "44051401458", changed = "44051401468";
    AddTaxpayer({{"Nazwisko", "Kowalski"}, {"Pesel", QString(pesel)}});
    const QString made = archives.filePath("made");
    QDir().mkpath(made);
    ASSERT_EQ(backup::RunHeadless({dir.path(), made}), archive::kExitDone);
    const QString unverifiable = QString::fromUtf8(
        "Archiwum nie ma sum kontrolnych (zapisała je wcześniejsza wersja programu albo jego "
        "indeks jest uszkodzony): nie można sprawdzić, czy jego zawartość nie została zmieniona. "
        "Bieżące dane nie zostały zmienione (--unverified odtwarza je mimo to).");
    struct Case {
        const char *what;
        std::function<void(const QString &)> damage; // beside the PESEL
        QString refusal;
        bool restoredWhenAgreed;
    };
    const qint64 sumsName = archive::kRecordSize + 1 + 11; // the "s" of "Pit3x_2007.sum"
    const Case cases[] = {
        {"with checksums", nullptr,
         Refused(QString::fromUtf8("suma kontrolna pliku Ulvo2007.db nie zgadza się")), false},
        {"no checksum entry", DropLastEntry, unverifiable, true},
        {"one bit of the checksum entry's name", [&](auto f) { FlipIndexBit(f, sumsName, 0); },
         unverifiable, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = archives.filePath(c.what);
        CopyFolder(made, folder);
        ReplaceInVolume(folder, pesel, changed);
        if (c.damage)
            c.damage(folder);
        const QByteArray before = ReadFile(Database());
        toolMessages.entries.clear();

        EXPECT_EQ(Restore(folder), archive::kExitFailed);
        EXPECT_EQ(toolMessages.Texts(), QStringList(c.refusal));
        EXPECT_TRUE(ReadFile(Database()) == before);

        toolMessages.entries.clear();
        EXPECT_EQ(Restore(folder, true),
                  c.restoredWhenAgreed ? archive::kExitDone : archive::kExitFailed);
        Reopen();
        EXPECT_EQ(Count("Podatnik", "Pesel = ?", {QString(changed)}), c.restoredWhenAgreed ? 1 : 0);
        if (c.restoredWhenAgreed) // back to the right PESEL for the next case
            RunSql(Database(), {"UPDATE Podatnik SET Pesel = '44051401458'"});
    }
}

TEST_F(RestoreChecks, AnIndexNamingAFileTwiceIsRefused) {
    const QString db = datafolder::kDatabaseFile;
    struct Case {
        const char *what;
        std::vector<std::pair<QString, QByteArray>> files;
        bool withSums;
    };
    const Case cases[] = {
        {"the store twice", {{db, NewStoreBytes()}, {db, NewStoreBytes()}}, true},
        {"the store twice, earlier archive", {{db, NewStoreBytes()}, {db, NewStoreBytes()}}, false},
        {"another file twice", {{"a.txt", "a"}, {db, NewStoreBytes()}, {"a.txt", "b"}}, true},
    };
    const QByteArray before = ReadFile(Database());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = archives.filePath(c.what);
        QDir().mkpath(folder);
        WriteArchive(folder, c.files, c.withSums);
        toolMessages.entries.clear();

        EXPECT_EQ(Restore(folder, true), archive::kExitFailed);

        const QString name = c.files.back().first;
        EXPECT_EQ(toolMessages.Texts(),
                  QStringList(QString::fromUtf8("Uszkodzony indeks archiwum (plik %1 występuje w "
                                                "nim więcej niż raz): %2")
                                  .arg(name, QDir::toNativeSeparators(
                                                 QDir(folder).filePath(archive::IndexName())))));
        EXPECT_TRUE(ReadFile(Database()) == before);
    }
}

} // namespace
