#include "app/money.h"
#include "print/common/canvas.h"
#include "print/common/overprint.h"
#include "print/common/page.h"
#include "print/common/prn.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/store_fixture.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr double kDpi = 150;

int Dots(double mm) {
    return qRound(mm * kDpi / 25.4);
}

// A4 page at kDpi, white.
QImage Paper() {
    QImage image(Dots(210), Dots(297), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Whether anything is drawn in the rectangle (millimetres on the paper).
bool Inked(const QImage &image, double left, double top, double width, double height) {
    for (int y = Dots(top); y < Dots(top + height); ++y)
        for (int x = Dots(left); x < Dots(left + width); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                return true;
    return false;
}

void Draw(TPitPage &page, QImage &image) {
    QPainter painter(&image);
    PitCanvas canvas(painter, kDpi, kDpi);
    page.Render(canvas);
}

// A value longer than its box takes a smaller font and never reaches the
// next box: a long surname and the largest amount.
TEST(LongValues, StayInsideTheirBoxes) {
    const QString longName = QString(80, QChar('W'));
    const struct {
        double width;
        QString text;
        bool amount;
    } cases[] = {
        {91.5, longName, false},
        {91.5, QString::fromUtf8("BRZĘCZYSZCZYKIEWICZ-KONSTANTYNOPOLITAŃCZYKOWIANECZKA"), false},
        {27.8, "999 999 999 999,99", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TPitPage page;
        page.MarginLeft = 0;
        page.MarginTop = 0;
        if (c.amount) {
            auto *box = page.Add<TQRCurrBox>(20, 50, c.width, 9, "F35");
            box->Caption = "35.";
            box->Value = *Money::Parse("999999999999.99");
        } else {
            auto *box = page.Add<TQRTextBox>(20, 50, c.width, 8.6, "F9");
            box->Caption = "9. Nazwisko";
            box->Text = c.text;
        }
        QImage image = Paper();
        Draw(page, image);
        EXPECT_TRUE(Inked(image, 21, 54, c.width - 2, 4)); // the value is there
        // nothing beyond the box's right frame line, nor below its bottom one
        EXPECT_FALSE(Inked(image, 20 + c.width + 0.4, 49, 30, 11));
        EXPECT_FALSE(Inked(image, 20, 59 + 0.4, c.width, 3));
    }
}

// On a pre-printed form a long value keeps to the room of its box.
TEST(LongValues, OverprintKeepsToTheRoomOfThePosition) {
    const QString longName = QString(80, QChar('W'));
    for (bool right : {false, true}) {
        SCOPED_TRACE(right ? "right-aligned" : "left-aligned");
        QImage image = Paper();
        QPainter painter(&image);
        PitCanvas canvas(painter, kDpi, kDpi);
        QFont font("Arial");
        font.setPointSize(12);
        canvas.SetFont(font);
        TPrn prn(canvas);
        prn.SetMaxWidth(prn.MmToDotsX(40));
        if (right)
            prn.PrintRight(prn.MmToDotsX(100), prn.MmToDotsY(50), longName);
        else
            prn.PrintLeft(prn.MmToDotsX(60), prn.MmToDotsY(50), longName);
        painter.end();
        EXPECT_TRUE(Inked(image, 61, 49, 38, 8));
        EXPECT_FALSE(Inked(image, 0, 40, 59.8, 20));
        EXPECT_FALSE(Inked(image, 100.2, 40, 100, 20));
        EXPECT_EQ(canvas.Font().pointSize(), 12); // the next position has its own font
    }
}

// A value cut at its box keeps exactly the characters that wholly fit, as
// measuring the text before each character finds them, whether the value
// overflows the box on the right, on the left (right-aligned) or on both
// sides (centred), and however long it is.
TEST(LongValues, AreCutAtTheFirstAndLastCharacterThatWhollyFit) {
    const QString polish = QString::fromUtf8("Brzęczyszczykiewicz-Wólka ŻÓŁW 12/3 ");
    const QString kerned = "AVAWAVTo.To.Yo LT\"AV\"Wa ";
    const QString texts[] = {
        "Kowalski",
        polish.repeated(3),
        kerned.repeated(4),
        QString(80, QChar('W')),
        QString(10, QChar('i')) + QString(30, QChar('W')) + QString(10, QChar('i')),
    };
    RecordingCanvas recording;
    PitCanvas &canvas = recording.Canvas();
    QFont font("Arial");
    font.setPointSizeF(PitCanvas::kSmallestFit);
    canvas.SetFont(font);
    const QRect clip(1000, 500, 500, 60);
    for (const QString &text : texts) {
        const int width = canvas.TextWidth(text);
        for (const int x : {clip.left(), clip.left() + 7, clip.right() + 1 - width,
                            clip.left() + (clip.width() - width) / 2}) {
            SCOPED_TRACE(QString("%1 at %2").arg(text).arg(x).toStdString());
            auto start = [&](qsizetype i) { return x + canvas.TextWidth(text.left(i)); };
            qsizetype from = 0, to = text.size();
            while (from < to && start(from) < clip.left())
                ++from;
            while (to > from && start(to) > clip.right() + 1)
                --to;
            recording.texts.clear();

            canvas.DrawTextClipped(x, 510, text, Qt::black, clip);

            ASSERT_EQ(recording.texts.size(), 1u);
            EXPECT_EQ(recording.texts[0].text, text.mid(from, to - from));
            EXPECT_EQ(recording.texts[0].x, start(from));
            const bool overflows = x < clip.left() || x + width > clip.right() + 1;
            EXPECT_EQ(recording.texts[0].text.size() < text.size(), overflows);
        }
    }
}

} // namespace
