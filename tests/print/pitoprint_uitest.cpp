#include "app/globals.h"
#include "tests/support/attachment_fixture.h"

namespace {

using PitOPrint = AttachmentPrintTest;

struct Placed {
    int page;
    QString text;
    QRectF box; // the position's box on the full page, on the paper
    const char *what;
};

// The values of attachment 1 filed jointly, each in the box of its position.
const std::vector<Placed> &JointValues() {
    static const std::vector<Placed> values = {
        {1, "KOWALSKI", PaperBox(7.1, 61.5, 91.5, 8.6), "5 surname"},
        {1, "JAN", PaperBox(98.3, 61.5, 91.5, 8.8), "6 first name"},
        {1, "KOWALSKA", PaperBox(7.1, 84.6, 91.5, 8.6), "9 spouse's surname"},
        {1, "1", PaperBox(115, 27.5, 30, 7.9), "4 attachment number"},
        {1, "100,00", PaperBox(118, 114.2, 36, 8.5), "13"},
        {1, "200,00", PaperBox(153.7, 114.2, 36.2, 8.5), "14 spouse"},
        {1, "0,00", PaperBox(118, 149.2, 36, 8.5), "21 entered as 0"},
        {1, "ABOLICYJNA", PaperBox(16, 166.2, 102, 12), "25 kind, upper case"},
        {1, "300,00", PaperBox(118, 166.2, 36, 12), "26"},
        {1, "400,00", PaperBox(118, 178.2, 36, 8.5), "28 total"},
        {1, "200,00", PaperBox(153.7, 178.2, 36.2, 8.5), "29 spouse's total"},
        {1, "2", PaperBox(72, 218.2, 46, 10), "34 children, whole"},
        {1, "555,00", PaperBox(118, 218.2, 36, 10), "35"},
        {1, "555,00", PaperBox(118, 240.2, 36, 8.5), "40 total"},
        {2, "FUNDACJA", PaperBox(7.1, 22.5, 183, 8.6), "42 donee"},
        {2, QString::fromUtf8("ŁÓDŹ"), PaperBox(92.1, 31.1, 98, 8.6), "45 town"},
        {2, "150,00", PaperBox(118, 62.4, 36, 8.6), "51"},
    };
    return values;
}

TEST_F(PitOPrint, ValuesLandInTheBoxesOfTheirPositionsInFullPrintAndOverprint) {
    const int id = Taxpayer(1);
    AddPitO(id);
    for (bool overprint : {false, true}) {
        const auto words = Render(kPitO, id, 1, overprint);
        for (const Placed &v : JointValues())
            EXPECT_NE(FindWordIn(words, v.text, v.page, v.box), nullptr)
                << v.what << (overprint ? " overprint" : " full");
        // 34 is a count: never an amount with grosze
        EXPECT_EQ(FindWord(words, "2,00"), nullptr);
        // 15 was never entered: its box holds no amount (21, entered as 0, shows 0,00)
        for (const PdfWord &w : WordsIn(words, 1, PaperBox(118, 122.7, 36, 8.5)))
            EXPECT_FALSE(w.text.contains(',')) << w.text.toStdString();
    }
    const auto full = Render(kPitO, id, 1, false);
    EXPECT_NE(FindWord(full, "(14)", 1), nullptr);
    EXPECT_NE(FindWord(full, "/2", 2), nullptr);
}

TEST_F(PitOPrint, TheSpouseShowsOnlyOnAJointReturn) {
    const int id = Taxpayer(0);
    AddPitO(id);
    for (bool overprint : {false, true}) {
        const auto words = Render(kPitO, id, 1, overprint);
        EXPECT_NE(FindWord(words, "KOWALSKI", 1), nullptr);
        for (const char *spouse : {"KOWALSKA", "ANNA", "200,00"})
            EXPECT_EQ(FindWord(words, spouse), nullptr) << spouse;
    }
}

TEST_F(PitOPrint, ALaterAttachmentCarriesItsNumberAndDoneesAlone) {
    const int id = Taxpayer(1);
    AddPitO(id);
    for (bool overprint : {false, true}) {
        const auto words = Render(kPitO, id, 2, overprint);
        EXPECT_NE(FindWordIn(words, "2", 1, PaperBox(115, 27.5, 30, 7.9)), nullptr);
        EXPECT_NE(FindWordIn(words, "CARITAS", 2, PaperBox(7.1, 78.0, 183, 8.6)), nullptr);
        EXPECT_NE(FindWordIn(words, "77,00", 2, PaperBox(118, 117.9, 36, 8.6)), nullptr);
        // parts B and C, and the other relief's kind, belong to attachment 1
        for (const char *first : {"100,00", "555,00", "ABOLICYJNA", "FUNDACJA"})
            EXPECT_EQ(FindWord(words, first), nullptr) << first;
    }
}

} // namespace
