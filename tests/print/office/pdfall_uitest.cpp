#include "app/dm.h"
#include "app/globals.h"
#include "app/headless.h"
#include "print/office/pdfallcommand.h"
#include "print/office/pdfrun.h"
#include "tests/office/generated_office.h"
#include "tests/print/office/office_fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <mutex>
#include <set>

namespace {

QByteArray Digest(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
               : QByteArray("absent");
}

class PdfAllCommand : public OfficeTest {
  protected:
    int Run(const QStringList &args) {
        lines.clear();
        errors.clear();
        return PdfAll(
            dir.path(), args,
            {[&](const QString &l) { lines << l; }, [&](const QString &l) { errors << l; }}, 2);
    }
    static QString Id(int id) { return QString::number(id); }

    QStringList lines, errors;
};

TEST_F(PdfAllCommand, WritesEveryTaxpayerInRegisterOrderAndSkipsAReturnNeverSaved) {
    EXPECT_EQ(Run({"--out", out}), headless::kDone) << errors.join("\n").toStdString();
    EXPECT_EQ(lines,
              QStringList({
                  QString::fromUtf8("Pominięto Adamski Adam [PodatId = %1]: brak "
                                    "zapisanego zeznania")
                      .arg(adamski),
                  "Zapisano " + out + "/" + kowalskiPdf + ", stron: 11",
                  "Zapisano " + out + "/" + zakPdf + ", stron: 3",
                  QString::fromUtf8("Zapisano plików: 2, stron: 14, pominięto podatników: 1"),
              }));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(FilesIn(out), QStringList({kowalskiPdf, zakPdf}));
    EXPECT_EQ(PageCount(PdfWords(out + "/" + zakPdf)), 3);
}

// The main return, then each attachment in the main window's order: the
// taxpayer's PIT/D, his two PIT/O in their numbers' order, his wife's NIP-3.
TEST_F(PdfAllCommand, APdfHoldsTheMainReturnAndEveryAttachment) {
    ASSERT_EQ(Run({"--out", out, "--podatnik", Id(kowalski)}), headless::kDone);
    const auto words = PdfWords(out + "/" + kowalskiPdf);
    ASSERT_EQ(PageCount(words), 11);
    const char *footers[] = {"PIT-37", "PIT-37", "PIT-37", "PIT/D", "PIT/D", "PIT/O",
                             "PIT/O",  "PIT/O",  "PIT/O",  "NIP-3", "NIP-3"};
    for (int page = 1; page <= 11; ++page)
        EXPECT_NE(FindWordIn(words, footers[page - 1], page, QRectF(0, 270, 210, 27)), nullptr)
            << footers[page - 1] << " at the foot of page " << page;
    // what each attachment holds is on its own page alone
    const struct {
        const char *word;
        int page;
    } contents[] = {{"REMONT", 5}, {"FUNDACJA", 7}, {"CARITAS", 9}};
    for (const auto &c : contents) {
        std::set<int> pages;
        for (const PdfWord &w : words)
            if (w.text == c.word)
                pages.insert(w.page);
        EXPECT_EQ(pages, std::set<int>{c.page}) << c.word;
    }
}

// An attachment that the taxpayer's data declares and that was never saved
// fails his return, named, and leaves no file of it; one that the main return
// does not take is no part of it.
TEST_F(PdfAllCommand, AReturnLackingADeclaredAttachmentFailsAndNamesIt) {
    struct Case {
        const char *what;
        QStringList change, undo; // statements on Kowalski's data (?1 his PodatId)
        QString missing;          // empty: written whole
    };
    const Case cases[] = {
        {"count of PIT/O above the saved ones",
         {"UPDATE Podatnik SET PitO=3 WHERE PodatId=?"},
         {"UPDATE Podatnik SET PitO=2 WHERE PodatId=?"},
         QString::fromUtf8("załącznik, którego nie wypełniono: PIT/O nr 3")},
        {"his PIT/O above the saved ones and his NIP-3",
         {"UPDATE Podatnik SET PitO=3, Nip3Pod=1 WHERE PodatId=?"},
         {"UPDATE Podatnik SET PitO=2, Nip3Pod=0 WHERE PodatId=?"},
         QString::fromUtf8("załączniki, których nie wypełniono: PIT/O nr 3, NIP-3")},
        {"PIT/Z and the spouse's PIT/ZG belong to PIT-36, not to his PIT-37",
         {"UPDATE Podatnik SET PitZGMal=1, PitZPod=1 WHERE PodatId=?"},
         {"UPDATE Podatnik SET PitZGMal=0, PitZPod=0 WHERE PodatId=?"},
         {}},
        {"PIT/B belongs to PIT-36, not to his PIT-37",
         {"UPDATE Podatnik SET PitBPod=1 WHERE PodatId=?"},
         {"UPDATE Podatnik SET PitBPod=0 WHERE PodatId=?"},
         {}},
        {"PIT/D declared, its row gone",
         {"DELETE FROM PitD WHERE PodatId=?"},
         {}, // last: it stays gone
         QString::fromUtf8("załącznik, którego nie wypełniono: PIT/D")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &sql : c.change)
            ASSERT_TRUE(dm->Exec(sql, {kowalski}));
        QDir(out).removeRecursively();

        const int code = Run({"--out", out, "--podatnik", Id(kowalski), Id(zak)});

        if (c.missing.isEmpty()) {
            EXPECT_EQ(code, headless::kDone);
            EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
            EXPECT_EQ(FilesIn(out), QStringList({kowalskiPdf, zakPdf}));
        } else {
            EXPECT_EQ(code, headless::kWriteError);
            EXPECT_EQ(errors, QStringList(QString::fromUtf8("Nie zapisano Kowalski Jan [PodatId = "
                                                            "%1]: zeznanie niekompletne, dane "
                                                            "podatnika wymieniają %2")
                                              .arg(kowalski)
                                              .arg(c.missing)));
            EXPECT_EQ(lines, QStringList({"Zapisano " + out + "/" + zakPdf + ", stron: 3",
                                          QString::fromUtf8("Zapisano plików: 1, stron: 3, "
                                                            "pominięto podatników: 0, nie udało "
                                                            "się zapisać: 1")}));
            EXPECT_EQ(FilesIn(out), QStringList({zakPdf}));
        }
        for (const QString &sql : c.undo)
            ASSERT_TRUE(dm->Exec(sql, {kowalski}));
    }
}

// A missing taxpayer, a folder that cannot be written, a file that leads to
// the store, wrong arguments.
TEST_F(PdfAllCommand, ExitCodesAndTheStoreLeftAlone) {
    EXPECT_EQ(Run({"--podatnik", Id(zak), "99", "--out", out}), headless::kNotFound);
    EXPECT_EQ(errors, QStringList{MissingTaxpayerMessage(99)});
    EXPECT_EQ(lines.first(), "Zapisano " + out + "/" + zakPdf + ", stron: 3");

    QFile plain(dir.filePath("plik"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(Run({"--out", plain.fileName()}), headless::kWriteError);
    EXPECT_TRUE(errors.join("").contains(plain.fileName()));

    const QString store = dir.filePath("Ulvo2007.db");
    const QByteArray before = Digest(store);
    const QString trap = dir.filePath("pulapka");
    QDir().mkpath(trap);
    ASSERT_TRUE(QFile::link(store, trap + "/" + kowalskiPdf));
    EXPECT_EQ(Run({"--out", trap, "--podatnik", Id(kowalski), Id(zak)}), headless::kWriteError);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("Nie zapisano Kowalski Jan")) << errors[0].toStdString();
    EXPECT_EQ(Digest(store), before);
    EXPECT_TRUE(QFile::exists(trap + "/" + zakPdf));

    for (const QStringList &args : {QStringList{},
                                    {"--out"},
                                    {"--out", out, "--podatnik"},
                                    {"--out", out, "--podatnik", "x"},
                                    {"--out", out, "--bogus"}})
        EXPECT_EQ(Run(args), headless::kUsage) << args.join(" ").toStdString();
}

// Stopped after the first file written, the run finishes the taxpayers under way and
// leaves whole files alone: no temporary file, every PDF with all its pages.
TEST_F(PdfAllCommand, AStoppedRunLeavesOnlyWholePdfs) {
    ASSERT_TRUE(generated::FillOffice(*dm, {12, true}));
    const std::vector<office::PdfJob> jobs =
        office::PlanPdfJobs(*dm, office::RegisterOrder(*dm), out);
    QDir().mkpath(out);
    std::atomic<bool> stop{false};
    std::mutex lock;
    std::vector<office::PdfResult> ended;
    ASSERT_TRUE(office::WritePdfs(dir.path(), jobs, 2, report::CurrentLook(),
                                  {nullptr,
                                   [&](const office::PdfResult &r) {
                                       const std::lock_guard<std::mutex> hold(lock);
                                       ended.push_back(r);
                                       if (r.output.outcome == office::Outcome::Written)
                                           stop = true;
                                   }},
                                  &stop));
    ASSERT_LT(ended.size(), jobs.size());
    QStringList written;
    for (const office::PdfResult &r : ended)
        if (r.output.outcome == office::Outcome::Written) {
            const QString path = jobs[r.index].path;
            written << QFileInfo(path).fileName();
            EXPECT_EQ(PageCount(PdfWords(path)), r.output.pages) << path.toStdString();
        }
    ASSERT_FALSE(written.isEmpty());
    written.sort();
    EXPECT_EQ(FilesIn(out), written);
}

} // namespace
