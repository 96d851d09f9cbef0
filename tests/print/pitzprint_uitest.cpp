#include "app/globals.h"
#include "app/headless.h"
#include "forms/pitz/pitz.h"
#include "print/common/pdfcommand.h"
#include "print/common/printout.h"
#include "print/pitz/pitzpages.h"
#include "tests/support/attachment_fixture.h"

#include <QFile>
#include <set>

namespace {

using namespace pitzlayout;

class PitZPrint : public AttachmentPrintTest {
  protected:
    // A couple with the spouse's PIT/Z: both parts, the year of the exemption.
    int Couple(const char *glowny) {
        const int id = AddTaxpayer({{"Nazwisko", "Kowalski"},
                                    {"Imie", "Jan"},
                                    {"Glowny", glowny},
                                    {"Sposob", 1},
                                    {"PitZMal", 1},
                                    {"MNazwisko", QString::fromUtf8("Żółć")},
                                    {"MImie", "Anna"},
                                    {"MNIP", "123-456-32-18"}});
        Insert("PitZ", {{"PodatId", id},
                        {"Rodz", "M"},
                        {"P7", Zl(100000)},
                        {"P8", Zl(75000)},
                        {"P15", Zl(40000)},
                        {"P16", Zl(0)},
                        {"P19", Zl(1)}, // saved under PIT-36, recomputed
                        {"P24", Zl(80000)},
                        {"P25", Zl(90000)},
                        {"P28", 2005},
                        {"P29", Zl(6000)}});
        return id;
    }
    std::vector<PdfWord> RenderOf(int id, bool overprint) {
        auto printout = (*printouts::Find(kPitZ))(*dm, PrintTarget{id, 1, 1});
        EXPECT_NE(printout, nullptr);
        if (!printout)
            return {};
        const QString path = dir.filePath("pitz.pdf");
        EXPECT_TRUE(SavePrintoutPdf(*dm, *printout, path, overprint));
        return PdfWords(path);
    }
};

// The box of a row of `count` amounts.
QRectF Box(int count, int i, double top) {
    return PaperBox(Left(count, i), top, Width(count, i), kBoxHeight);
}

// The words inside a box joined: the digits of a year stand apart.
QString TextIn(const std::vector<PdfWord> &words, int page, const QRectF &box) {
    QString text;
    for (const PdfWord &w : WordsIn(words, page, box))
        if (!w.text.endsWith('.') && w.text.front().isDigit())
            text += w.text;
    return text;
}

TEST_F(PitZPrint, ValuesLandInTheBoxesOfTheirPositionsInFullPrintAndOverprint) {
    const int id = Couple("PIT-36");
    const struct {
        int page;
        const char *text;
        QRectF box;
        const char *what;
    } values[] = {
        {1, "000,00", Box(4, 0, kPartBTops[0]), "7"},
        {1, "000,00", Box(4, 2, kPartBTops[0]), "9 = 7 - 8"},
        {1, "0,00", Box(4, 1, kPartBTops[2]), "16 entered as 0"},
        {1, "000,00", Box(5, 0, kPartBTops[3]), "19 = 7, not as stored"},
        {1, "000,00", Box(5, 4, kPartBTops[3]), "23 the exempt income"},
        {2, "000,00", Box(4, 3, kC1Top), "27 the loss"},
        {2, "000,00", PaperBox(95.05, kC2Top, 95.05, kBoxHeight), "29"},
        {2, "000,00", PaperBox(118, kLinesTop, 72, kBoxHeight), "30 = 27 - 29"},
        {2, "0,00", PaperBox(118, kLinesTop + kBoxHeight, 72, kBoxHeight), "31 with 29"},
        {2, "000,00", Box(4, 3, kC3Top), "36 = 30"},
    };
    for (bool overprint : {false, true}) {
        SCOPED_TRACE(overprint ? "overprint" : "full");
        const auto words = RenderOf(id, overprint);
        EXPECT_NE(FindWordIn(words, QString::fromUtf8("ŻÓŁĆ"), 1, PaperBox(7.1, 62, 91.5, 8.6)),
                  nullptr);
        for (const auto &v : values)
            EXPECT_NE(FindWordIn(words, v.text, v.page, v.box), nullptr) << v.what;
        EXPECT_EQ(TextIn(words, 1, Box(5, 0, kPartBTops[3])), "100000,00");
        EXPECT_EQ(TextIn(words, 2, PaperBox(0, kC2Top, 95, kBoxHeight)), "2005");
        // never entered, nothing derived: no amount
        EXPECT_TRUE(TextIn(words, 1, Box(4, 0, kPartBTops[1])).isEmpty()); // 11
        EXPECT_TRUE(TextIn(words, 2, Box(4, 2, kC1Top)).isEmpty());        // 26
        EXPECT_TRUE(TextIn(words, 2, Box(4, 2, kC3Top)).isEmpty());        // 35
    }
    const auto full = RenderOf(id, false);
    EXPECT_NE(FindWord(full, "PIT/Z", 1), nullptr);
    EXPECT_NE(FindWord(full, "/2", 2), nullptr);
}

TEST_F(PitZPrint, PartBOfAPit36LFilerIsBlankOnPaper) {
    const int id = Couple("PIT-36L");
    for (bool overprint : {false, true}) {
        SCOPED_TRACE(overprint ? "overprint" : "full");
        const auto words = RenderOf(id, overprint);
        for (int r = 0; r < 4; ++r)
            for (int i = 0; i < (r == 3 ? 5 : 4); ++i)
                EXPECT_TRUE(TextIn(words, 1, Box(r == 3 ? 5 : 4, i, kPartBTops[r])).isEmpty())
                    << "row " << r << " box " << i;
        EXPECT_NE(FindWordIn(words, "000,00", 2, Box(4, 0, kC1Top)), nullptr); // part C prints
    }
}

TEST_F(PitZPrint, EveryOverprintedPositionHasACorrectionRow) {
    const int id = Couple("PIT-36");
    TPitZ m(dm.get());
    ASSERT_TRUE(m.Load(id, 1));
    std::set<int> poles;
    for (int page : {1, 2})
        for (const OverprintItem &item : PitZOverprint(m, page).items)
            poles.insert(item.pole);
    EXPECT_EQ(poles.size(), 36u);
    for (int pole : poles)
        EXPECT_EQ(Count("Korekta", "Pit='PIT/Z' AND Pole=? AND KorX=0 AND KorY=0", {pole}), 1)
            << pole;
}

TEST_F(PitZPrint, PdfCommandPrintsEitherPersonsForm) {
    const int id = Couple("PIT-36");
    const QString out = dir.filePath("cmd.pdf");
    const struct {
        QStringList args;
        int code;
        const char *printed;
    } cases[] = {
        {{"--rodz", "M"}, headless::kDone, "ANNA"},
        {{"--rodz", "M", "--overprint"}, headless::kDone, "ANNA"},
        {{}, headless::kNotFound, nullptr}, // the taxpayer has none
    };
    dm.reset(); // the command opens the store itself
    for (const auto &c : cases) {
        QFile::remove(out);
        const QStringList args =
            QStringList{"--podatnik", QString::number(id), "--out", out, "--form", "PIT/Z"} +
            c.args;
        QString error;
        EXPECT_EQ(PrintFormToPdf(dir.path(), args, &error), c.code) << args.join(' ').toStdString();
        if (c.printed)
            EXPECT_NE(FindWord(PdfWords(out), c.printed), nullptr) << c.printed;
        else
            EXPECT_FALSE(QFile::exists(out));
    }
}

} // namespace
