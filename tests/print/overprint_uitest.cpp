#include "app/globals.h"
#include "print/common/overprint.h"
#include "print/common/prn.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/store_fixture.h"

namespace {

using Overprint = StoreTest;

OverprintPage TwoPositions() {
    OverprintPage page{kPit37, 1, false, {}};
    for (int pole : {35, 36})
        page.items.push_back({pole, 100.0, 50.0 + pole, [pole](TPrn &prn, int x, int y) {
                                  prn.PrintLeft(x, y, QString("P%1").arg(pole));
                              }});
    return page;
}

TEST_F(Overprint, MarginsMoveThePageCorrectionsOnePosition) {
    Insert("Margin", {{"SymbolPit", "PIT-37"}, {"Strona", 1}, {"Lewy", 3}, {"Gorny", 0}});
    ASSERT_TRUE(dm->Exec("UPDATE Korekta SET KorX=-2 WHERE Pit='PIT-37' AND Pole=35"));
    RecordingCanvas rec(254); // 10 dots per millimetre
    DrawOverprint(*dm, TwoPositions(), rec.Canvas(), QPoint(0, 0));
    EXPECT_EQ(rec.Find("P35")->x, 1010); // 100 mm - 2 + 3
    EXPECT_EQ(rec.Find("P36")->x, 1030);
    EXPECT_EQ(rec.Find("P36")->y, 860);
}

TEST_F(Overprint, PositionsAreMeasuredFromThePaperEdge) {
    RecordingCanvas rec(254);
    DrawOverprint(*dm, TwoPositions(), rec.Canvas(), QPoint(42, 37)); // printable area offset
    EXPECT_EQ(rec.Find("P35")->x, 1000 - 42);
    EXPECT_EQ(rec.Find("P35")->y, 850 - 37);
}

TEST_F(Overprint, PositionsTheModelDoesNotPrintAreSkipped) {
    OverprintPage page = TwoPositions();
    page.items[0].printed = [] { return false; };
    RecordingCanvas rec(254);
    DrawOverprint(*dm, page, rec.Canvas(), QPoint());
    EXPECT_EQ(rec.AllText(), "P36");
    EXPECT_EQ(OverprintJobTitle(kPit37, 1), "PIT-37 - Strona 1");
}

TEST(Prn, CombsOfDigitsAndTheirGuards) {
    struct Case {
        std::function<void(TPrn &)> print;
        QString printed;
    } cases[] = {
        {[](TPrn &p) { p.PrintNip(0, 0, "526-000-12-46"); }, "5|2|6|0|0|0|1|2|4|6"},
        {[](TPrn &p) { p.PrintNip(0, 0, "526-000-12-4"); }, ""},
        {[](TPrn &p) { p.PrintDate(0, 0, QDate(1961, 3, 5)); }, "0|5|0|3|1|9|6|1"},
        {[](TPrn &p) { p.PrintDate(0, 0, QDate()); }, ""},
        {[](TPrn &p) { p.PrintYear(0, 0, 2007); }, "2|0|0|7"},
        {[](TPrn &p) { p.PrintYear(0, 0, 207); }, ""},
        {[](TPrn &p) { p.PrintTwoDigits(0, 0, 7); }, "0|7"},
        {[](TPrn &p) { p.PrintTwoDigits(0, 0, 100); }, ""},
        {[](TPrn &p) { p.PrintCells5(0, 0, "1234567"); }, "1|2|3|4|5"},
        {[](TPrn &p) {
             p.SetUpperCase();
             p.PrintLeft(0, 0, QString::fromUtf8("łódź"));
         },
         QString::fromUtf8("ŁÓDŹ")},
        {[](TPrn &p) { p.PrintAmount(500, 0, *Money::Parse("12345.5"), true); }, "12 346"},
        {[](TPrn &p) { p.PrintAmount(500, 0, *Money::Parse("12344.5"), true); }, "12 344"},
    };
    for (const Case &c : cases) {
        RecordingCanvas rec(254);
        TPrn prn(rec.Canvas());
        c.print(prn);
        EXPECT_EQ(rec.AllText(), c.printed);
    }
}

TEST(Prn, NipDigitsStandAtTheirOffsets) {
    RecordingCanvas rec(254);
    TPrn prn(rec.Canvas());
    EXPECT_EQ(prn.MmToDotsX(0.25), 2); // 2.5 dots: halves go to the even neighbour
    EXPECT_EQ(prn.MmToDotsX(0.35), 4); // 3.5 dots
    prn.PrintNip(100, 0, "1234567890");
    const int offsets[] = {0, 5, 11, 18, 23, 29, 36, 41, 48, 53};
    for (int i = 0; i < 10; ++i) {
        const auto &t = rec.texts[i];
        EXPECT_EQ(t.x + rec.Canvas().TextWidth(t.text), 100 + offsets[i] * 10); // right-aligned
    }
}

} // namespace
