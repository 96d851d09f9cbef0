#include "app/globals.h"
#include "print/common/qrpit.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

namespace {

Money M(const char *text) {
    return *Money::Parse(text);
}

template <typename Control> Control Make(double width, double height) {
    Control c;
    c.Left = 10;
    c.Top = 20;
    c.Width = width;
    c.Height = height;
    return c;
}

TEST(PrintControls, AmountBoxesPrintPolishNumbersOrNothing) {
    struct Case {
        const char *value;
        bool intValue, printZero, printZL;
        QString printed; // "" when nothing is printed
    } cases[] = {
        {"1234567.89", false, true, false, "1 234 567,89"},
        {"1234567.89", true, true, false, "1 234 568"},
        {"2.50", true, true, false, "2"},
        {"3.50", true, true, false, "4"},
        {"0", false, true, false, "0,00"},
        {"0", true, true, false, "0"},
        {"0", false, false, false, ""},
        {"1234.05", false, true, true, QString::fromUtf8("1 234 zł, 05 gr")},
    };
    for (const Case &c : cases) {
        RecordingCanvas rec;
        auto box = Make<TQRCurrBox>(40, 9);
        box.Caption = "35.";
        box.Value = M(c.value);
        box.IntValue = c.intValue;
        box.PrintZero = c.printZero;
        box.PrintZL = c.printZL;
        box.Print(rec.Canvas(), 0, 0, true);
        ASSERT_EQ(rec.rects.size(), 1u); // the frame
        const QString expected = c.printed.isEmpty() ? "35.|" : "35.|" + c.printed;
        EXPECT_EQ(rec.AllText(), expected) << c.value;
        if (!c.printed.isEmpty()) {
            // right-aligned: the text ends one caption 'M' short of the right edge
            const RecordingCanvas::Text *t = rec.Find(c.printed);
            const QRect frame = rec.rects[0].r;
            EXPECT_LT(t->x, frame.right());
            EXPECT_GT(t->x, frame.left() + frame.width() / 4);
        }
    }
}

TEST(PrintControls, NothingBeforeTheFinalPass) {
    RecordingCanvas rec;
    auto box = Make<TQRCurrBox>(40, 9);
    box.Print(rec.Canvas(), 0, 0, false);
    EXPECT_TRUE(rec.rects.empty() && rec.texts.empty() && rec.lines.empty());
}

TEST(PrintControls, CombsCentreOneCharacterPerCell) {
    RecordingCanvas rec;
    auto month = Make<TQRMonth>(11, 5);
    month.SetMonth(3);
    month.Print(rec.Canvas(), 0, 0, true);
    EXPECT_EQ(rec.AllText(), "0|3");
    EXPECT_EQ(rec.lines.size(), 1u + 3u); // base line and three ticks

    RecordingCanvas year;
    auto y = Make<TQRYear>(22, 5);
    y.SetYear(0);
    y.Print(year.Canvas(), 0, 0, true);
    EXPECT_EQ(year.AllText(), " | | | ");
    y.SetYear(1900); // refused: the year stays 0
    EXPECT_EQ(y.Year(), 0);

    RecordingCanvas nip;
    auto n = Make<TQRNIP>(65, 5);
    n.NIP = "526-000-12-46";
    n.Print(nip.Canvas(), 0, 0, true);
    EXPECT_EQ(nip.texts.size(), 13u);
    EXPECT_EQ(nip.texts[3].text, "-");
    const int cell = nip.Canvas().Rect(10, 20, 65, 5).width() / 13;
    // digits of the same width stand one cell pitch apart
    EXPECT_EQ(nip.texts[1].x - nip.texts[0].x, cell);
    EXPECT_EQ(nip.texts[12].x - nip.texts[11].x, cell);
}

TEST(PrintControls, DateCombAndLowCombs) {
    RecordingCanvas rec;
    auto date = Make<TQRDate>(48, 5);
    date.Date = QDate(1961, 3, 5);
    date.Print(rec.Canvas(), 0, 0, true);
    EXPECT_EQ(rec.AllText(), "0|5|0|3|1|9|6|1");
    EXPECT_EQ(rec.lines.size(), 3u + 11u);

    RecordingCanvas empty;
    date.Date = QDate();
    date.Print(empty.Canvas(), 0, 0, true);
    EXPECT_TRUE(empty.texts.empty());

    RecordingCanvas low;
    auto plotek = Make<TQRPlotek>(21, 1);
    plotek.Text = "1234";
    plotek.Print(low.Canvas(), 0, 0, true);
    EXPECT_TRUE(low.texts.empty()); // lower than a line of text: lines only
    EXPECT_EQ(low.lines.size(), 1u + 5u);
}

TEST(PrintControls, PropertyGuards) {
    TQRMonth m;
    m.SetMonth(100);
    EXPECT_EQ(m.Month(), 1);
    TQRPlotek p;
    p.SetIlosc(0);
    p.SetIlosc(101);
    EXPECT_EQ(p.Ilosc(), 4);
    TQRPitFooter f;
    f.SetPageNo(5);
    f.SetFormularz(fmPit37);
    EXPECT_EQ(f.PageNo(), 3);
    f.SetPageNo(0);
    EXPECT_EQ(f.PageNo(), 3);
    f.SetFormularz(fmPit36);
    EXPECT_EQ(f.PageCount(), 4);
    f.SetVersion("12");
    EXPECT_EQ(f.PageCount(), 6);
    EXPECT_EQ(f.Symbol(), "PIT-36");
}

TEST(PrintControls, FooterShowsSymbolVersionPageAndCount) {
    RecordingCanvas rec;
    auto footer = Make<TQRPitFooter>(38, 6);
    footer.SetFormularz(fmPit37);
    footer.SetVersion("12");
    footer.SetPageNo(1);
    footer.Print(rec.Canvas(), 0, 0, true);
    EXPECT_EQ(rec.AllText(), "PIT-37|1|(12)|/3");
    const QRect r = rec.rects[0].r;
    const int divider = r.left() + (r.width() * 2) / 3;
    EXPECT_LT(rec.Find("PIT-37")->x, divider);
    EXPECT_GT(rec.Find("1")->x, divider);
    EXPECT_GT(rec.Find("(12)")->x, rec.Find("PIT-37")->x);
    EXPECT_GT(rec.Find("(12)")->y,
              rec.Find("PIT-37")->y); // the small text sits on the same bottom line
}

TEST(PrintControls, CheckBoxCrossedWhenChecked) {
    RecordingCanvas rec;
    auto box = Make<TQRCheckBox>(3, 3);
    box.Print(rec.Canvas(), 0, 0, true);
    EXPECT_TRUE(rec.lines.empty());
    box.Checked = true;
    box.Print(rec.Canvas(), 0, 0, true);
    EXPECT_EQ(rec.lines.size(), 2u);
}

} // namespace
