// The pages of every form, full and overprinted, checked against each other
// and against their own frames.
#include "print/common/overprint.h"
#include "print/common/report.h"
#include "tests/print/fullforms.h"
#include "tests/support/pdf_words.h"
#include "tests/support/recording_canvas.h"

#include <QLineF>
#include <QLocale>
#include <QRectF>
#include <algorithm>
#include <iterator>

namespace {

using PrintedPages = FullFormsTest;

QString Upper(const QString &text) {
    return QLocale(QLocale::Polish).toUpper(text);
}

QRectF WordBox(const PdfWord &w) {
    return QRectF(QPointF(w.left, w.top), QPointF(w.right, w.bottom));
}

// A word's letters, from the top of its line to its baseline: what hangs
// below it (a comma, the tail of "ą") may cross the line it stands on. The
// fonts' descent is a fifth of the line.
QRectF Letters(const PdfWord &w) {
    return QRectF(QPointF(w.left, w.top), QPointF(w.right, w.bottom - 0.19 * (w.bottom - w.top)));
}

QRectF PaperRect(const TPitPage &page, const TQRCustomPit &c) {
    return QRectF(page.MarginLeft + c.Left, page.MarginTop + c.Top, c.Width, c.Height);
}

QString Describe(const QRectF &r) {
    return QString("(%1, %2)-(%3, %4)")
        .arg(r.left(), 0, 'f', 1)
        .arg(r.top(), 0, 'f', 1)
        .arg(r.right(), 0, 'f', 1)
        .arg(r.bottom(), 0, 'f', 1);
}

// The box of a position on the full page: a framed box itself, or the framed
// box that holds its comb, date or lines.
QRectF BoxOf(const TPitPage &page, const TQRCustomPit &control) {
    const QRectF own = PaperRect(page, control);
    if (dynamic_cast<const TQRCustomBox *>(&control))
        return own;
    QRectF best;
    for (const auto &c : page.Controls()) {
        if (!dynamic_cast<const TQRCustomBox *>(c.get()))
            continue;
        const QRectF box = PaperRect(page, *c);
        if (box.adjusted(-0.05, -0.05, 0.05, 0.05).contains(own) &&
            (best.isNull() || box.width() * box.height() < best.width() * best.height()))
            best = box;
    }
    return best.isNull() ? own : best;
}

// Each position of an overprint page alone on a sheet: the words of sheet i
// are those of item i.
std::vector<PdfWord> EachItemAlone(TDM &dm, const OverprintPage &page, const QString &path) {
    std::vector<OverprintSheet> sheets;
    for (const OverprintItem &item : page.items) {
        auto alone = std::make_shared<OverprintPage>(
            OverprintPage{page.formCode, page.page, page.upperCase, {item}});
        sheets.push_back({"", [&dm, alone](PitCanvas &canvas, QPoint offset) {
                              DrawOverprint(dm, *alone, canvas, offset);
                          }});
    }
    EXPECT_TRUE(SaveOverprintPdf(dm, path, "", sheets));
    return PdfWords(path);
}

// What lies inside a box on the paper: a value stays clear of the box's
// sides and may stand on its bottom line (see Letters).
constexpr double kClear = 0.2, kTouch = 0.3;
// A mark stands over its check square when its middle is on the square.
constexpr double kOnSquare = 0.8;

// With no corrections and no margins each overprinted value lies inside the
// box that the full page has for its position, and the full page shows the
// same value in that box: a value printed onto the pre-printed form lands
// where the form asks for it.
TEST_F(PrintedPages, EveryOverprintedValueLiesInTheBoxOfItsPositionOnTheFullPage) {
    for (int formCode : printouts::Registered()) {
        const QString symbol = FormSymbols[formCode];
        SCOPED_TRACE(symbol.toStdString());
        auto printout = Printout(formCode);
        ASSERT_NE(printout, nullptr);
        const QString fullPath = dir.filePath("full.pdf");
        ASSERT_TRUE(SavePrintoutPdf(*dm, *printout, fullPath, false));
        const std::vector<PdfWord> full = PdfWords(fullPath);
        for (int p = 1; p <= printout->OverprintPageCount(); ++p) {
            const TPitPage &page = *printout->pages[p - 1];
            const OverprintPage overprint = printout->overprint(p);
            const auto words = EachItemAlone(*dm, overprint, dir.filePath("items.pdf"));
            int shown = 0;
            for (size_t i = 0; i < overprint.items.size(); ++i) {
                const OverprintItem &item = overprint.items[i];
                const QString name =
                    item.box.isEmpty() ? "F" + QString::number(item.pole) : item.box;
                const QString where =
                    QString("page %1, position %2 (%3)").arg(p).arg(item.pole).arg(name);
                std::vector<PdfWord> mine;
                for (const PdfWord &w : words)
                    if (w.page == int(i) + 1)
                        mine.push_back(w);
                if (mine.empty())
                    continue; // not printed
                ++shown;
                const TQRCustomPit *control = page.Find(name);
                if (!control) {
                    ADD_FAILURE() << where.toStdString() << ": no such box on the full page";
                    continue;
                }
                if (dynamic_cast<const TQRCheckBox *>(control)) {
                    const QRectF square =
                        PaperRect(page, *control)
                            .adjusted(-kOnSquare, -kOnSquare, kOnSquare, kOnSquare);
                    for (const PdfWord &w : mine)
                        EXPECT_TRUE(w.text == "X" && square.contains(WordBox(w).center()))
                            << where.toStdString() << ": " << w.text.toStdString() << " at "
                            << Describe(WordBox(w)).toStdString() << ", square "
                            << Describe(PaperRect(page, *control)).toStdString();
                    continue;
                }
                const QRectF box = BoxOf(page, *control);
                const QRectF inside = box.adjusted(kClear, -kTouch, -kClear, kTouch);
                for (const PdfWord &w : mine) {
                    EXPECT_TRUE(inside.contains(Letters(w)))
                        << where.toStdString() << ": \"" << w.text.toStdString() << "\" at "
                        << Describe(WordBox(w)).toStdString() << " outside its box "
                        << Describe(box).toStdString();
                    bool alsoInFull = false;
                    for (const PdfWord &f : full)
                        alsoInFull = alsoInFull || (f.page == p && inside.contains(Letters(f)) &&
                                                    Upper(f.text) == Upper(w.text));
                    EXPECT_TRUE(alsoInFull) << where.toStdString() << ": \"" << w.text.toStdString()
                                            << "\" is not in that box on the full page";
                }
            }
            EXPECT_GT(shown, 0) << "page " << p << " overprints nothing";
        }
    }
}

// Whether the segment passes through the inside of the rectangle.
bool Crosses(const RecordingCanvas::Line &l, const QRectF &r) {
    const QLineF line(l.x1, l.y1, l.x2, l.y2);
    if (r.contains(line.p1()) || r.contains(line.p2()))
        return true;
    const QLineF edges[] = {{r.topLeft(), r.topRight()},
                            {r.topRight(), r.bottomRight()},
                            {r.bottomRight(), r.bottomLeft()},
                            {r.bottomLeft(), r.topLeft()}};
    for (const QLineF &edge : edges)
        if (line.intersects(edge) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// The lines of a page: its frames' sides and the lines drawn alone.
std::vector<RecordingCanvas::Line> Lines(const RecordingCanvas &rec) {
    std::vector<RecordingCanvas::Line> lines = rec.lines;
    for (const RecordingCanvas::Rect &rect : rec.rects) {
        const QRect &r = rect.r;
        lines.push_back({r.left(), r.top(), r.right(), r.top()});
        lines.push_back({r.right(), r.top(), r.right(), r.bottom()});
        lines.push_back({r.right(), r.bottom(), r.left(), r.bottom()});
        lines.push_back({r.left(), r.bottom(), r.left(), r.top()});
    }
    return lines;
}

// No text of a page (a part's heading, a row's wording, a caption, a value)
// has a line of the form running through its letters: each stays inside its
// frame, whatever the form fills in, on the screen (96 dpi), in a PDF file
// (300 dpi) and on a printer (600 dpi), where a text may wrap differently.
TEST_F(PrintedPages, NoLineOfAPageRunsThroughItsTexts) {
    for (int formCode : printouts::Registered()) {
        const QString symbol = FormSymbols[formCode];
        SCOPED_TRACE(symbol.toStdString());
        auto printout = Printout(formCode);
        ASSERT_NE(printout, nullptr);
        report::Prepare(printout->Pages(), report::CurrentLook());
        for (double dpi : {96.0, 300.0, 600.0}) {
            const int clear = qRound(0.1 * dpi / 25.4); // letters may come this close to a line
            auto mm = [dpi](double dots) { return QString::number(dots * 25.4 / dpi, 'f', 1); };
            for (size_t p = 0; p < printout->pages.size(); ++p) {
                RecordingCanvas rec(dpi, true);
                printout->pages[p]->Render(rec.Canvas());
                const auto lines = Lines(rec);
                for (const RecordingCanvas::Text &t : rec.texts) {
                    if (t.ink.width() <= 2 * clear || t.ink.height() <= 2 * clear)
                        continue; // a dash or a point has no inside
                    const QRectF letters = QRectF(t.ink).adjusted(clear, clear, -clear, -clear);
                    for (const RecordingCanvas::Line &l : lines)
                        if (Crosses(l, letters)) {
                            ADD_FAILURE()
                                << dpi << " dpi, page " << p + 1 << ": \"" << t.text.toStdString()
                                << "\" at (" << mm(t.ink.left()).toStdString() << ", "
                                << mm(t.ink.top()).toStdString() << ")-("
                                << mm(t.ink.right()).toStdString() << ", "
                                << mm(t.ink.bottom()).toStdString() << ") crossed by the line ("
                                << mm(l.x1).toStdString() << ", " << mm(l.y1).toStdString() << ")-("
                                << mm(l.x2).toStdString() << ", " << mm(l.y2).toStdString() << ")";
                            break;
                        }
                }
            }
        }
    }
}

// The words of a page but those inside the rectangles, as "text@left,top", sorted.
std::vector<std::string> WordsBut(const std::vector<PdfWord> &words, int page,
                                  const std::vector<QRectF> &left) {
    std::vector<std::string> out;
    for (const PdfWord &w : words) {
        bool skipped = false;
        for (const QRectF &r : left)
            skipped = skipped || r.contains(WordBox(w).center());
        if (w.page == page && !skipped)
            out.push_back(QString("%1@%2,%3")
                              .arg(w.text)
                              .arg(w.left, 0, 'f', 1)
                              .arg(w.top, 0, 'f', 1)
                              .toStdString());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The full print writes every text in capitals, as the forms ask: two
// couples whose texts differ only in their letters' case print the same
// pages. Only the boxes that a form's page table prints as stored differ.
TEST_F(PrintedPages, FullPrintShowsEveryTextInCapitals) {
    const struct {
        int formCode, page;
        const char *box;
    } asStored[] = {{kPit37, 1, "F20"}, {kPit37, 1, "F33"}};
    for (int formCode : printouts::Registered()) {
        const QString symbol = FormSymbols[formCode];
        SCOPED_TRACE(symbol.toStdString());
        const QString main = MainFor(formCode);
        auto lower = Printout(formCode, TaxpayerWithPrefix(main, QString::fromUtf8("łza ")));
        auto upper = Printout(formCode, TaxpayerWithPrefix(main, QString::fromUtf8("ŁZA ")));
        ASSERT_TRUE(lower && upper);
        const QString lowerPath = dir.filePath("lower.pdf"), upperPath = dir.filePath("upper.pdf");
        ASSERT_TRUE(SavePrintoutPdf(*dm, *lower, lowerPath, false));
        ASSERT_TRUE(SavePrintoutPdf(*dm, *upper, upperPath, false));
        const auto lowerWords = PdfWords(lowerPath), upperWords = PdfWords(upperPath);
        EXPECT_NE(FindWord(upperWords, QString::fromUtf8("ŁZA")), nullptr);
        for (size_t p = 1; p <= lower->pages.size(); ++p) {
            std::vector<QRectF> left;
            for (const auto &s : asStored)
                if (s.formCode == formCode && s.page == int(p))
                    left.push_back(
                        PaperRect(*lower->pages[p - 1], *lower->pages[p - 1]->Find(s.box)));
            const auto a = WordsBut(lowerWords, int(p), left);
            const auto b = WordsBut(upperWords, int(p), left);
            std::vector<std::string> differ;
            std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(),
                                          std::back_inserter(differ));
            EXPECT_TRUE(differ.empty()) << "page " << p << ": " << ::testing::PrintToString(differ);
        }
    }
}

} // namespace
