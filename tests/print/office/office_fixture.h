#pragma once

#include "tests/support/attachment_fixture.h"

#include <QDir>
#include <QStringList>
#include <algorithm>

// Three taxpayers in register order: Adamski, whose return was never saved;
// Kowalski, filing jointly with PIT/D, two PIT/O and his wife's NIP-3; Żak with PIT-37 alone. PDF
// files go to `out`.
class OfficeTest : public AttachmentPrintTest {
  protected:
    void SetUp() override {
        AttachmentPrintTest::SetUp();
        kowalski = Taxpayer(1);
        Insert("Pit37", {{"PodatId", kowalski}});
        AddPitO(kowalski);
        AddPitD(kowalski);
        Insert("Nip3", {{"PodatId", kowalski}, {"Rodz", "M"}});
        ASSERT_TRUE(dm->Exec("UPDATE Podatnik SET PitO=2, Nip3Mal=1 WHERE PodatId=?", {kowalski}));
        adamski = AddTaxpayer({{"Nazwisko", "Adamski"}, {"Imie", "Adam"}, {"Glowny", "PIT-37"}});
        zak = AddTaxpayer({{"Nazwisko", QString::fromUtf8("Żak")},
                           {"Imie", "Zofia"},
                           {"NIP", "123-456-32-18"},
                           {"Glowny", "PIT-37"}});
        Insert("Pit37", {{"PodatId", zak}});
        out = dir.filePath("wydruki");
    }

    static int PageCount(const std::vector<PdfWord> &words) {
        int pages = 0;
        for (const PdfWord &w : words)
            pages = std::max(pages, w.page);
        return pages;
    }
    // Every file in the folder, hidden ones included.
    static QStringList FilesIn(const QString &folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    // Each file in the folder is a whole PDF of `pages` pages.
    static void ExpectWholePdfs(const QString &folder, int pages) {
        for (const QString &f : FilesIn(folder)) {
            EXPECT_TRUE(f.endsWith(".pdf")) << f.toStdString();
            EXPECT_EQ(PageCount(PdfWords(QDir(folder).filePath(f))), pages) << f.toStdString();
        }
    }

    const QString kowalskiPdf = "Kowalski_Jan_5260001246.pdf";
    const QString zakPdf = "Zak_Zofia_1234563218.pdf";
    int kowalski = 0, adamski = 0, zak = 0;
    QString out;
};
