#include "print/przelew/przelewslip.h"

#include "app/dm.h"
#include "app/globals.h"
#include "print/common/canvas.h"
#include "print/common/overprint.h"

#include <QPainter>
#include <QPrinter>

namespace {

QFont SlipFont(int points) {
    QFont font("Arial");
    font.setPointSize(points);
    return font;
}

void DrawPart(TPrnExt &prn, PitCanvas &canvas, const TPrzelew &p, double left, double top) {
    for (const SlipField &f : SlipFields(p)) {
        if (!f.mark) {
            prn.TextInCells(f.text, left + f.x, top + f.y);
            continue;
        }
        canvas.SetFont(SlipFont(14));
        prn.MarkAt(left + f.x, top + f.y);
        canvas.SetFont(SlipFont(10));
    }
}

} // namespace

QString SlipAmount(Money amount) {
    QString digits;
    for (QChar c : FormatMoney2(amount))
        if (c.isDigit() || c == ',' || c == '.')
            digits += c;
    return digits.leftJustified(12, '-');
}

QString SlipKontoNad(const QString &entered) {
    QString out = QString(entered).remove(' ').remove('-').toUpper();
    if (entered.size() > 2 && entered.startsWith("  "))
        out.prepend("  ");
    return out;
}

std::vector<SlipField> SlipFields(const TPrzelew &p) {
    return {
        {1, 4.5, 2.5, p.nazwaA.toUpper()},
        {2, 4.5, 11, p.nazwaB.toUpper()},
        {3, 4.5, 19, p.kontoUS.toUpper()},
        {5, 79, 27.5, SlipAmount(p.kwota)},
        {6, 4.5, 36, SlipKontoNad(p.kontoNad)},
        {7, 4.5, 45, p.nadawca1.toUpper()},
        {8, 4.5, 53, p.nadawca2.toUpper()},
        {9, 4.5, 61.5, p.identyfikator.toUpper()},
        {10, 79, 61.5, p.typ},
        {11, 99, 61.5, p.okres},
        {12, 4.5, 70, p.symbol.toUpper()},
        {13, 34, 70, p.identyf.toUpper()},
        p.wplata ? SlipField{16, 48.5, 27.7, "X", true} : SlipField{15, 43, 27.5, "X", true},
    };
}

void TPrnExt::TextAt(const QString &text, double xMm, double yMm) {
    const int x = canvas_.X(xMm) - offset_.x();
    const int y = canvas_.Y(yMm) - offset_.y();
    if (x < 0 || y < 0)
        return;
    canvas_.DrawText(x, y, text, Qt::black);
}

void TPrnExt::TextInCells(const QString &text, double xMm, double yMm) {
    for (qsizetype i = 0; i < text.size(); ++i)
        TextAt(text.mid(i, 1), xMm + i * kSlipCell, yMm);
}

void DrawPrzelew(TDM &dm, const TPrzelew &p, PitCanvas &canvas, QPoint printableOffset) {
    const double left = kSlipLeft + dm.MarginLeft(kPrzelew, 1);
    const double top = kSlipTop + dm.MarginTop(kPrzelew, 1);
    canvas.SetFont(SlipFont(10));
    TPrnExt prn(canvas, printableOffset);
    DrawPart(prn, canvas, p, left, top);
    DrawPart(prn, canvas, p, left, top + kSlipSecondPart);
}

bool PrintPrzelew(TDM &dm, const TPrzelew &p, int copies, QPrinter &printer, QString *error) {
    const OverprintSheet sheet{FormTitles[kPrzelew], [&](PitCanvas &canvas, QPoint offset) {
                                   DrawPrzelew(dm, p, canvas, offset);
                               }};
    return PrintOverprintSheets(dm, printer, FormTitles[kPrzelew],
                                std::vector<OverprintSheet>(std::max(copies, 0), sheet), error);
}

void RenderPrzelewPage(TDM &dm, const TPrzelew &p, QPrinter &printer) {
    QPainter painter(&printer);
    // the painter's origin may sit at the printable area; draw from the paper's corner
    const QRect paper = printer.pageLayout().fullRectPixels(printer.logicalDpiX());
    const QRect paint = printer.pageLayout().paintRectPixels(printer.logicalDpiX());
    painter.translate(paper.topLeft() - paint.topLeft());
    PitCanvas canvas(painter, printer.logicalDpiX(), printer.logicalDpiY());
    DrawPrzelew(dm, p, canvas, QPoint(0, 0));
}

bool SavePrzelewPdf(TDM &dm, const TPrzelew &p, const QString &path, QString *error) {
    const OverprintSheet sheet{FormTitles[kPrzelew], [&](PitCanvas &canvas, QPoint offset) {
                                   DrawPrzelew(dm, p, canvas, offset);
                               }};
    return SaveOverprintPdf(dm, path, FormTitles[kPrzelew], {sheet}, error);
}
