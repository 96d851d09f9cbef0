#include "app/globals.h"
#include "app/headless.h"
#include "forms/pitm/pitm.h"
#include "print/common/pdfcommand.h"
#include "print/common/printout.h"
#include "print/pitm/pitmpages.h"
#include "tests/support/attachment_fixture.h"

#include <QFile>
#include <set>

namespace {

class PitMPrint : public AttachmentPrintTest {
  protected:
    // A couple filing PIT-36 with a PIT/M of the spouse: a pension with its
    // advance, rental income, and the income of one parent only.
    int Couple() {
        const int id = AddTaxpayer({{"Nazwisko", "Kowalski"},
                                    {"Imie", "Jan"},
                                    {"NIP", "526-000-12-46"},
                                    {"Glowny", "PIT-36"},
                                    {"Sposob", 1},
                                    {"PitMMal", 1},
                                    {"MNazwisko", QString::fromUtf8("Żółć")},
                                    {"MImie", "Anna"},
                                    {"MNIP", "123-456-32-18"},
                                    {"MPesel", "82031505824"},
                                    {"MDataUr", "1982-03-15"}});
        Insert("PitM", {{"PodatId", id},
                        {"Rodz", "M"},
                        {"P7", Zl(1000)},
                        {"P9", Zl(150.6)},
                        {"P10", Zl(1200)},
                        {"P11", Zl(300)},
                        {"P14", Zl(0)},
                        {"P29_1", 1},
                        {"P29_2", 0}});
        return id;
    }
    std::vector<PdfWord> RenderOf(int id, int role, bool overprint) {
        auto printout = (*printouts::Find(kPitM))(*dm, PrintTarget{id, role, 1});
        EXPECT_NE(printout, nullptr);
        if (!printout)
            return {};
        const QString path = dir.filePath("pitm.pdf");
        EXPECT_TRUE(SavePrintoutPdf(*dm, *printout, path, overprint));
        return PdfWords(path);
    }
};

// The boxes of the table of sources: columns b to f, rows 1 to 5.
QRectF Cell(int column, int row) {
    const double lefts[] = {51.1, 78.6, 106.1, 133.6, 161.1};
    const double widths[] = {27.5, 27.5, 27.5, 27.5, 29.0};
    return PaperBox(lefts[column], 115.7 + 10.0 * row, widths[column], 10.0);
}

TEST_F(PitMPrint, ValuesLandInTheBoxesOfTheirPositionsInFullPrintAndOverprint) {
    const int id = Couple();
    const struct {
        QString text;
        QRectF box;
        const char *what;
    } values[] = {
        {QString::fromUtf8("ŻÓŁĆ"), PaperBox(7.1, 62.0, 91.5, 8.6), "3 her surname, upper case"},
        {"ANNA", PaperBox(98.3, 62.0, 91.5, 8.8), "4 her first name"},
        {"1 000,00", Cell(0, 0), "7"},
        {"1 000,00", Cell(2, 0), "8 = 7"},
        {"151", Cell(4, 0), "9 in whole zlotys"},
        {"900,00", Cell(2, 1), "12 = 10 - 11"},
        {"0", Cell(4, 1), "14 entered as 0"},
        {"2 200,00", Cell(0, 4), "25"},
        {"151", Cell(4, 4), "28 in whole zlotys"},
        {"950,00", PaperBox(118, 182.7, 72, 10), "30 half of 27"},
        {"75,30", PaperBox(118, 192.7, 72, 10), "31 half of 28, with grosze"},
    };
    for (bool overprint : {false, true}) {
        const auto words = RenderOf(id, 1, overprint);
        for (const auto &v : values)
            EXPECT_NE(FindWordIn(words, v.text.split(' ').last(), 1, v.box), nullptr)
                << v.what << (overprint ? " overprint" : " full");
        // 13 is no loss and 16 was never entered: their boxes hold no amount
        for (const QRectF &box : {Cell(3, 1), Cell(1, 2)})
            for (const PdfWord &w : WordsIn(words, 1, box))
                EXPECT_FALSE(w.text.contains(',')) << w.text.toStdString();
    }
    // the one square of position 29 that is set: crossed on the page, marked in overprint
    const auto marks = RenderOf(id, 1, true);
    EXPECT_NE(FindWordIn(marks, "X", 1, QRectF(47, 178, 9, 10)), nullptr);
    EXPECT_EQ(FindWordIn(marks, "X", 1, QRectF(107, 178, 9, 10)), nullptr);
    TPitM m(dm.get());
    ASSERT_TRUE(m.Load(id, 1));
    TPitMPrev page(m);
    page.BeforePrint();
    EXPECT_TRUE(static_cast<TQRCheckBox *>(page.Find("F29_1"))->Checked);
    EXPECT_FALSE(static_cast<TQRCheckBox *>(page.Find("F29_2"))->Checked);
    const auto full = RenderOf(id, 1, false);
    EXPECT_NE(FindWord(full, "PIT/M", 1), nullptr);
    EXPECT_NE(FindWord(full, "(4)", 1), nullptr);
    EXPECT_NE(FindWord(full, "/1", 1), nullptr);
}

TEST_F(PitMPrint, EveryOverprintedPositionHasACorrectionRow) {
    const int id = Couple();
    TPitM m(dm.get());
    ASSERT_TRUE(m.Load(id, 1));
    m.SetField(15, Money::Zloty(1)); // every cell of the table filled in
    m.SetField(20, Money::Zloty(1));
    std::set<int> poles;
    for (bool both : {true, false}) {
        m.SetP29(1, both);
        for (const OverprintItem &item : PitMOverprint(m, 1).items)
            poles.insert(item.pole);
    }
    EXPECT_EQ(poles.size(), 6u + 22u + 2u + 2u); // identity, the table, 30 and 31, the squares
    for (int pole : poles)
        EXPECT_EQ(Count("Korekta", "Pit='PIT/M' AND Pole=? AND KorX=0 AND KorY=0", {pole}), 1)
            << pole;
}

TEST_F(PitMPrint, PdfCommandPrintsEitherParentsForm) {
    const int id = Couple();
    const QString out = dir.filePath("cmd.pdf");
    const struct {
        QStringList args;
        int code;
        const char *printed;
    } cases[] = {
        {{"--rodz", "M"}, headless::kDone, "ANNA"},
        {{"--rodz", "M", "--overprint"}, headless::kDone, "ANNA"},
        {{}, headless::kNotFound, nullptr}, // the taxpayer has none
        {{"--zal", "2"}, headless::kUsage, nullptr},
    };
    dm.reset(); // the command opens the store itself
    for (const auto &c : cases) {
        QFile::remove(out);
        const QStringList args =
            QStringList{"--podatnik", QString::number(id), "--out", out, "--form", "PIT/M"} +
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
