#include "app/commands.h"
#include "app/formactions.h"
#include "app/globals.h"
#include "app/headless.h"
#include "app/mainform.h"
#include "app/wyborzal.h"
#include "forms/pitb/pitb.h"
#include "print/common/pdfcommand.h"
#include "print/common/printout.h"
#include "print/common/printrun.h"
#include "print/pitb/pitbpages.h"
#include "tests/support/attachment_fixture.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QTimer>
#include <set>

namespace {

// The amounts among the words of a part of a page.
QStringList AmountsIn(const std::vector<PdfWord> &words, int page, const QRectF &area) {
    static const QRegularExpression amount("\\d,\\d\\d$");
    QStringList found;
    for (const PdfWord &w : WordsIn(words, page, area))
        if (amount.match(w.text).hasMatch())
            found << w.text;
    return found;
}

class PitBPrint : public AttachmentPrintTest {
  protected:
    // A couple filing PIT-36 jointly; the spouse has two PIT/B attachments.
    int Couple() {
        return AddTaxpayer({{"Nazwisko", "Kowalski"},
                            {"Imie", "Jan"},
                            {"NIP", "526-025-09-95"},
                            {"Glowny", "PIT-36"},
                            {"Sposob", 1},
                            {"PitBPod", 1},
                            {"PitBMal", 2},
                            {"MNazwisko", "Kowalska"},
                            {"MImie", "Anna"},
                            {"MNIP", "123-456-32-18"}});
    }
    // The spouse's attachments: a business and two partnerships on the second.
    void AddSpouseAttachments(int id) {
        Insert("PitB", {{"PodatId", id}, {"Rodz", "M"}, {"NrZal", 1}, {"P11", Zl(7)}});
        Insert("PitB", {{"PodatId", id},
                        {"Rodz", "M"},
                        {"NrZal", 2},
                        {"P8", QString::fromUtf8("Usługi księgowe")},
                        {"P9", "123456785"},
                        {"P10", "Radom"},
                        {"P11", Zl(90)},
                        {"P12", Zl(95)},
                        {"P20", "Kowalscy s.j."},
                        {"P21", Zl(50)},
                        {"P25", Zl(60)},
                        {"P26", Zl(30)},
                        {"P27", Zl(40)},
                        {"P28", Zl(20)},
                        {"P31", "Nowak s.c."},
                        {"P32", Zl(25)},
                        {"P36", Zl(80)},
                        {"P37", Zl(20)}});
    }
    std::vector<PdfWord> RenderPerson(int id, int role, int nrZal, bool overprint) {
        auto printout = (*printouts::Find(kPitB))(*dm, PrintTarget{id, role, nrZal});
        EXPECT_NE(printout, nullptr);
        if (!printout)
            return {};
        const QString path = dir.filePath("pitb.pdf");
        EXPECT_TRUE(SavePrintoutPdf(*dm, *printout, path, overprint));
        return PdfWords(path);
    }
};

TEST_F(PitBPrint, TheSpousesAttachmentShowsHerNameAndAmountsInTheirBoxes) {
    const int id = Couple();
    AddSpouseAttachments(id);
    const struct {
        int page;
        const char *text;
        QRectF box;
        const char *what;
    } values[] = {
        {1, "2", PaperBox(115.0, 27.5, 75.1, 7.9), "3 her count"},
        {1, "KOWALSKA", PaperBox(7.1, 55.5, 91.5, 8.6), "4 surname"},
        {1, "ANNA", PaperBox(98.3, 55.5, 91.5, 8.8), "5 first name"},
        {1, "USŁUGI", PaperBox(7.1, 88.1, 183.0, 8.6), "8 kind, upper case"},
        {1, "RADOM", PaperBox(87.1, 96.7, 103.0, 8.6), "10 place"},
        {1, "90,00", PaperBox(7.1, 113.8, 61.0, 9.0), "11"},
        {1, "-5,00", PaperBox(129.1, 113.8, 61.0, 9.0), "13 a loss"},
        {1, "KOWALSCY", PaperBox(7.1, 184.5, 146.0, 11.0), "20 name"},
        {1, "50,00", PaperBox(153.1, 184.5, 37.0, 11.0), "21 share"},
        {1, "30,00", PaperBox(64.1, 234.1, 42.0, 8.5), "26 follows 25 at 50 %"},
        {1, "10,00", PaperBox(148.1, 234.1, 42.0, 8.5), "30 = 26 - 28"},
        {2, "NOWAK", PaperBox(7.1, 9.5, 146.0, 11.0), "31 name"},
        {2, "25,00", PaperBox(153.1, 9.5, 37.0, 11.0), "32 share"},
        {2, "80,00", PaperBox(64.1, 48.2, 42.0, 8.5), "36"},
        {2, "20,00", PaperBox(64.1, 56.7, 42.0, 8.5), "37"},
        {2, "147,00", PaperBox(118.0, 144.4, 72.0, 9.0), "53 her two attachments"},
        {2, "115,00", PaperBox(118.0, 153.4, 72.0, 9.0), "54"},
        {2, "32,00", PaperBox(118.0, 162.4, 72.0, 9.0), "55"},
    };
    for (bool overprint : {false, true}) {
        const auto words = RenderPerson(id, 1, 2, overprint);
        for (const auto &v : values)
            EXPECT_NE(FindWordIn(words, QString::fromUtf8(v.text), v.page, v.box), nullptr)
                << v.what << (overprint ? " overprint" : " full");
        // the taxpayer's own name is nowhere; nothing is lost (56) nor entered in C.3
        EXPECT_EQ(FindWord(words, "KOWALSKI"), nullptr);
        EXPECT_EQ(FindWord(words, "JAN"), nullptr);
        EXPECT_EQ(AmountsIn(words, 2, PaperBox(118.0, 171.4, 72.0, 9.0)), QStringList());
        EXPECT_EQ(AmountsIn(words, 2, PaperBox(0, 65.2, 190.1, 65.2)), QStringList());
    }
    const auto full = RenderPerson(id, 1, 2, false);
    EXPECT_NE(FindWord(full, "/2", 2), nullptr);
    // her first attachment has no totals
    const auto first = RenderPerson(id, 1, 1, false);
    EXPECT_EQ(AmountsIn(first, 2, PaperBox(118.0, 144.4, 72.0, 36.0)), QStringList());
}

TEST_F(PitBPrint, EveryOverprintedPositionHasACorrectionRow) {
    const int id = Couple();
    AddSpouseAttachments(id);
    TPitB m(dm.get());
    ASSERT_TRUE(m.Load(id, 1, 2));
    std::set<int> poles;
    for (int page = 1; page <= 2; ++page)
        for (const OverprintItem &item : PitBOverprint(m, page).items)
            poles.insert(item.pole);
    for (int n = 1; n <= 56; ++n) // every position of the form is overprinted
        EXPECT_TRUE(poles.count(n)) << n;
    for (int pole : poles)
        EXPECT_EQ(Count("Korekta", "Pit='PIT/B' AND Pole=? AND KorX=0 AND KorY=0", {pole}), 1)
            << pole;
}

TEST_F(PitBPrint, PdfCommandPrintsThePersonsAttachmentOrSaysWhyNot) {
    const int id = Couple();
    AddSpouseAttachments(id);
    const QString out = dir.filePath("cmd.pdf");
    const struct {
        QStringList args;
        int code;
        const char *printed;
    } cases[] = {
        {{"--rodz", "M", "--zal", "2"}, headless::kDone, "KOWALSCY"},
        {{"--rodz", "M", "--zal", "1", "--overprint"}, headless::kDone, "KOWALSKA"},
        {{"--rodz", "M", "--zal", "3"}, headless::kNotFound, nullptr},
        {{"--rodz", "P"}, headless::kNotFound, nullptr}, // the taxpayer has none saved
    };
    dm.reset();
    for (const auto &c : cases) {
        QFile::remove(out);
        const QStringList args =
            QStringList{"--podatnik", QString::number(id), "--form", "PIT/B", "--out", out} +
            c.args;
        QString error;
        EXPECT_EQ(PrintFormToPdf(dir.path(), args, &error), c.code) << args.join(' ').toStdString();
        if (c.printed)
            EXPECT_NE(FindWord(PdfWords(out), c.printed), nullptr) << c.printed;
        else
            EXPECT_FALSE(QFile::exists(out));
    }
}

TEST_F(PitBPrint, MainWindowPreviewsTheSpousesChosenAttachment) {
    const int id = Couple();
    AddSpouseAttachments(id);
    RegisterFormPrinters(*dm);
    TMainForm form(*dm);
    form.show();
    ASSERT_EQ(form.CurrentId(), id);
    QString title;
    QTimer::singleShot(0, [&] {
        form.AttachmentChooser()->List()->setCurrentRow(1);
        form.AttachmentChooser()->accept();
        QTimer::singleShot(0, [&title] {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(preview, nullptr);
            title = preview->windowTitle();
            preview->reject();
        });
    });
    ASSERT_TRUE(form.Row(1 + kRowPitBSpouse).preview->isEnabled());
    form.Row(1 + kRowPitBSpouse).preview->trigger();
    EXPECT_EQ(title, "PIT/B");
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('|').toStdString();
    for (int code : printouts::Registered()) // they print from this test's store
        commands::RegisterPrinter(code, nullptr);
}

} // namespace
