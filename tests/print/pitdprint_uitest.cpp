#include "app/globals.h"
#include "tests/support/attachment_fixture.h"

namespace {

using PitDPrint = AttachmentPrintTest;

TEST_F(PitDPrint, ValuesLandInTheBoxesOfTheirPositionsInFullPrintAndOverprint) {
    const int id = Taxpayer(0);
    AddPitD(id);
    const struct {
        int page;
        QString text;
        QRectF box;
        const char *what;
    } values[] = {
        {1, "KOWALSKI", PaperBox(7.1, 61.5, 91.5, 8.6), "4 surname"},
        {1, QString::fromUtf8("ŁÓDŹ"), PaperBox(7.1, 95.0, 78.3, 8.6), "14 town"},
        {1, "90-001", PaperBox(84.9, 95.0, 32.0, 8.6), "15 postal code"},
        {1, "KOWALSKA", PaperBox(7.1, 109.7, 91.5, 8.6), "17 spouse, filing alone"},
        {1, "800,00", PaperBox(118, 169.3, 72, 9.5), "30"},
        {1, "0,00", PaperBox(118, 178.8, 72, 9.5), "31 entered as 0"},
        {1, "800,00", PaperBox(118, 188.3, 72, 9.5), "32 = 30 - 31"},
        {1, "600,00", PaperBox(118, 225.8, 36, 9.5), "35"},
        {1, "200,00", PaperBox(153.7, 225.8, 36.2, 9.5), "36"},
        {2, "REMONT", PaperBox(7.1, 12.0, 183, 13), "37 kind, upper case"},
        {2, "250,00", PaperBox(118, 25.5, 72, 9.5), "38"},
        {2, "250,00", PaperBox(118, 44.5, 72, 9.5), "40 = 38 + 39"},
        {2, "900,00", PaperBox(118, 117.5, 72, 11), "47"},
        {2, "900,00", PaperBox(118, 144.5, 72, 9.5), "49 = 47 + 48"},
        {2, "50,00", PaperBox(118, 201.5, 36, 9.5), "54"},
    };
    for (bool overprint : {false, true}) {
        const auto words = Render(kPitD, id, 1, overprint);
        for (const auto &v : values)
            EXPECT_NE(FindWordIn(words, v.text, v.page, v.box), nullptr)
                << v.what << (overprint ? " overprint" : " full");
        // 33 was never entered: its box holds no amount
        for (const PdfWord &w : WordsIn(words, 1, PaperBox(118, 216.3, 36, 9.5)))
            EXPECT_FALSE(w.text.contains(',')) << w.text.toStdString();
    }
    const auto full = Render(kPitD, id, 1, false);
    EXPECT_NE(FindWord(full, "(19)", 1), nullptr);
    EXPECT_NE(FindWord(full, "/2", 2), nullptr);
}

TEST_F(PitDPrint, WithoutTheSpousesDataTheSpousePartStaysEmpty) {
    const int id = Taxpayer(0, false);
    AddPitD(id);
    const QRectF spouseBlock = PaperBox(7.1, 109.7, 183, 42.2); // positions 17 to 29
    const QRectF spouseNip = PaperBox(95.0, 8.2, 95.1, 9.0);    // position 2
    for (bool overprint : {false, true}) {
        const auto words = Render(kPitD, id, 1, overprint);
        EXPECT_NE(FindWord(words, "KOWALSKI", 1), nullptr);
        for (const char *value : {"KOWALSKI", "JAN", "90-001"})
            EXPECT_EQ(FindWordIn(words, value, 1, spouseBlock), nullptr) << value;
        if (overprint) { // the overprint puts nothing at all there
            EXPECT_TRUE(WordsIn(words, 1, spouseBlock).empty());
            EXPECT_TRUE(WordsIn(words, 1, spouseNip).empty());
        }
    }
}

} // namespace
