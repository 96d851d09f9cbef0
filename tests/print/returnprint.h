#pragma once

// Shared steps of the print tests of PIT-36, PIT-38 and PIT-36L.
#include "app/dm.h"
#include "app/headless.h"
#include "print/common/pdfcommand.h"
#include "print/common/printout.h"
#include "tests/support/pdf_words.h"

#include <QRectF>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace returnprint {

// A box of a full-print page (millimetres within the page's band) on the paper.
inline QRectF Paper(double left, double top, double width, double height) {
    return QRectF(10 + left, 4 + top, width, height).adjusted(-1, -1, 1, 1);
}

// The words of the taxpayer's return of that form, written to `path` in full
// print or overprint.
inline std::vector<PdfWord> Render(TDM &dm, int formCode, int id, const QString &path,
                                   bool overprint) {
    const PrintoutFactory *factory = printouts::Find(formCode);
    EXPECT_NE(factory, nullptr);
    if (!factory)
        return {};
    auto printout = (*factory)(dm, PrintTarget{id, 0, 1});
    EXPECT_NE(printout, nullptr);
    if (!printout)
        return {};
    EXPECT_TRUE(SavePrintoutPdf(dm, *printout, path, overprint));
    return PdfWords(path);
}

// The `pdf` command on the store in dataDir (which no data module may hold
// open): without --out it shows its usage, a missing taxpayer or one without
// the form is not found, and the taxpayer `id` is written to `out`, the form
// named in lower case, with the surname on page 1 and the public-benefit
// organisation on page oppPage.
inline void ExpectPdfCommand(const QString &dataDir, const QString &form, int id, int without,
                             const QString &out, int oppPage) {
    const QString podatnik = QString::number(id);
    struct Case {
        QStringList args;
        int code;
    } cases[] = {
        {{"--podatnik", podatnik, "--form", form}, headless::kUsage},
        {{"--podatnik", "999", "--form", form, "--out", out}, headless::kNotFound},
        {{"--podatnik", QString::number(without), "--form", form, "--out", out},
         headless::kNotFound},
        {{"--podatnik", podatnik, "--form", form.toLower(), "--out", out, "--overprint"},
         headless::kDone},
    };
    for (const Case &c : cases) {
        QString error;
        EXPECT_EQ(PrintFormToPdf(dataDir, c.args, &error), c.code)
            << c.args.join(' ').toStdString();
        EXPECT_EQ(error.isEmpty(), c.code == headless::kDone) << error.toStdString();
    }
    const auto words = PdfWords(out);
    EXPECT_NE(FindWord(words, "KOWALSKI", 1), nullptr);
    EXPECT_NE(FindWord(words, "FUNDACJA", oppPage), nullptr);
}

} // namespace returnprint
