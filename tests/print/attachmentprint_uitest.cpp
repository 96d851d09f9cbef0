#include "app/commands.h"
#include "app/formactions.h"
#include "app/globals.h"
#include "app/headless.h"
#include "app/mainform.h"
#include "app/schema.h"
#include "app/wyborzal.h"
#include "forms/pitd/pitd.h"
#include "forms/pito/pito.h"
#include "print/common/pdfcommand.h"
#include "print/common/printout.h"
#include "print/common/printrun.h"
#include "print/pitd/pitdpages.h"
#include "print/pito/pitopages.h"
#include "tests/support/attachment_fixture.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QTimer>
#include <map>
#include <set>

namespace {

using AttachmentPrint = AttachmentPrintTest;

// Every position that the overprint of a fully filled PIT/O and PIT/D puts on
// paper, by form symbol.
std::map<QString, std::set<int>> OverprintedPositions(TDM &dm, int id) {
    std::map<QString, std::set<int>> poles;
    TPitO pito(&dm);
    EXPECT_TRUE(pito.Load(id, 1));
    pito.Memo(37) = QStringList{"Inna ulga"};
    TPitD pitd(&dm);
    EXPECT_TRUE(pitd.Load(id, 37));
    for (int page = 1; page <= 2; ++page) {
        for (const OverprintItem &item : PitOOverprint(pito, page).items)
            poles["PIT/O"].insert(item.pole);
        for (const OverprintItem &item : PitDOverprint(pitd, page).items)
            poles["PIT/D"].insert(item.pole);
    }
    return poles;
}

TEST_F(AttachmentPrint, EveryOverprintedPositionHasACorrectionRowInNewAndUpgradedStores) {
    const int id = Taxpayer(1);
    AddPitO(id);
    AddPitD(id);
    const auto poles = OverprintedPositions(*dm, id);
    // both pages of both forms are among them
    for (auto [symbol, last] : {std::pair{"PIT/O", 63}, {"PIT/D", 55}})
        ASSERT_TRUE(poles.at(symbol).count(1) && poles.at(symbol).count(last)) << symbol;
    auto expectRows = [&](const char *when) {
        for (const auto &[symbol, set] : poles)
            for (int pole : set)
                EXPECT_EQ(
                    Count("Korekta", "Pit=? AND Pole=? AND KorX=0 AND KorY=0", {symbol, pole}), 1)
                    << when << " " << symbol.toStdString() << " " << pole;
    };
    expectRows("new store");

    // A store of the previous schema: no rows of the attachments but a few,
    // and shifts that the user set.
    ASSERT_TRUE(dm->Exec("DELETE FROM Korekta WHERE Pit IN ('PIT/O', 'PIT/D') AND Pole > 12"));
    ASSERT_TRUE(dm->Exec("UPDATE Korekta SET KorX=2, KorY=-1 WHERE Pit='PIT/O' AND Pole=5"));
    ASSERT_TRUE(dm->Exec("UPDATE Korekta SET KorX=-3 WHERE Pit='PIT-37' AND Pole=35"));
    ASSERT_TRUE(dm->Exec("PRAGMA user_version=1"));
    Reopen();
    EXPECT_EQ(dm->Scalar("PRAGMA user_version").toInt(), schema::kVersion);
    EXPECT_EQ(Count("Korekta", "Pit='PIT/O' AND Pole=5 AND KorX=2 AND KorY=-1"), 1);
    EXPECT_EQ(Count("Korekta", "Pit='PIT-37' AND Pole=35 AND KorX=-3"), 1);
    ASSERT_TRUE(dm->Exec("UPDATE Korekta SET KorX=0, KorY=0 WHERE Pit='PIT/O' AND Pole=5"));
    expectRows("upgraded store");
}

TEST_F(AttachmentPrint, PdfCommandPrintsEitherAttachmentOrSaysWhyNot) {
    const int id = Taxpayer(1);
    AddPitO(id);
    AddPitD(id);
    const QString out = dir.filePath("cmd.pdf");
    const QString podatnik = QString::number(id);
    const struct {
        QStringList args;
        int code;
        const char *printed; // a word of the written file
    } cases[] = {
        {{"--form", "PIT/O"}, headless::kDone, "FUNDACJA"},
        {{"--form", "pit/o", "--zal", "2", "--overprint"}, headless::kDone, "CARITAS"},
        {{"--form", "PIT/O", "--zal", "3"}, headless::kNotFound, nullptr},
        {{"--form", "PIT/O", "--rodz", "M"}, headless::kUsage, nullptr},
        {{"--form", "PIT/D"}, headless::kDone, "REMONT"},
        {{"--form", "PIT/D", "--overprint"}, headless::kDone, "KOWALSKA"},
        {{"--form", "PIT/D", "--zal", "2"}, headless::kUsage, nullptr},
    };
    dm.reset(); // the command opens the store itself
    for (const auto &c : cases) {
        QFile::remove(out);
        const QStringList args = QStringList{"--podatnik", podatnik, "--out", out} + c.args;
        QString error;
        EXPECT_EQ(PrintFormToPdf(dir.path(), args, &error), c.code) << args.join(' ').toStdString();
        EXPECT_EQ(error.isEmpty(), c.code == headless::kDone) << error.toStdString();
        if (c.printed)
            EXPECT_NE(FindWord(PdfWords(out), c.printed), nullptr) << c.printed;
        else
            EXPECT_FALSE(QFile::exists(out));
    }
}

// Closes the next preview window once it shows, keeping its title.
void ClosePreview(QString *title) {
    QTimer::singleShot(0, [title] {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        *title = preview->windowTitle();
        preview->reject();
    });
}

TEST_F(AttachmentPrint, MainWindowPreviewsEitherAttachment) {
    const int id = Taxpayer(1);
    AddPitO(id);
    AddPitD(id);
    RegisterFormPrinters(*dm);
    TMainForm form(*dm);
    form.show();
    ASSERT_EQ(form.CurrentId(), id);
    QString title;
    // two PIT/O: the chooser asks which one first
    QTimer::singleShot(0, [&] {
        form.AttachmentChooser()->List()->setCurrentRow(1);
        form.AttachmentChooser()->accept();
        ClosePreview(&title);
    });
    ASSERT_TRUE(form.Row(1 + kRowPitO).preview->isEnabled());
    form.Row(1 + kRowPitO).preview->trigger();
    EXPECT_EQ(title, "PIT/O");
    ClosePreview(&title);
    ASSERT_TRUE(form.Row(1 + kRowPitD).preview->isEnabled());
    form.Row(1 + kRowPitD).preview->trigger();
    EXPECT_EQ(title, "PIT/D");
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('|').toStdString();
    for (int code : printouts::Registered()) // they print from this test's store
        commands::RegisterPrinter(code, nullptr);
}

} // namespace
