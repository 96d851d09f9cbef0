#include "print/common/overprint.h"

#include "app/dm.h"
#include "app/globals.h"
#include "print/common/canvas.h"
#include "print/common/prn.h"

#include <QPainter>
#include <QPrinter>

void DrawOverprint(TDM &dm, const OverprintPage &page, PitCanvas &canvas, QPoint printableOffset) {
    QFont font(Settings().PrintFontName);
    font.setPointSize(Settings().PrintFontSize);
    canvas.SetFont(font);
    TPrn prn(canvas);
    if (page.upperCase)
        prn.SetUpperCase();
    const int dx = prn.MmToDotsX(dm.MarginLeft(page.formCode, page.page)) - printableOffset.x();
    const int dy = prn.MmToDotsY(dm.MarginTop(page.formCode, page.page)) - printableOffset.y();
    for (const OverprintItem &item : page.items) {
        if (item.printed && !item.printed())
            continue;
        const int x = prn.MmToDotsX(dm.FieldShiftX(page.formCode, item.pole) + item.x) + dx;
        const int y = prn.MmToDotsY(dm.FieldShiftY(page.formCode, item.pole) + item.y) + dy;
        prn.SetMaxWidth(item.maxWidth > 0 ? prn.MmToDotsX(item.maxWidth) : 0);
        item.print(prn, x, y);
        canvas.SetFont(font);
    }
}

QString OverprintJobTitle(int formCode, int page) {
    return TDM::FormSymbol(formCode) + " - Strona " + QString::number(page);
}

bool PrintOverprintPage(TDM &dm, const OverprintPage &page, QPrinter &printer) {
    return PrintOverprintSheet(
        printer, OverprintJobTitle(page.formCode, page.page),
        [&](PitCanvas &canvas, QPoint offset) { DrawOverprint(dm, page, canvas, offset); });
}

bool PrintOverprintSheet(QPrinter &printer, const QString &title,
                         const std::function<void(PitCanvas &, QPoint)> &draw) {
    printer.setDocName(title);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(false);
    const int dpi = printer.resolution();
    const QPoint offset = printer.pageLayout().paintRectPixels(dpi).topLeft() -
                          printer.pageLayout().fullRectPixels(dpi).topLeft();
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    PitCanvas canvas(painter, printer.logicalDpiX(), printer.logicalDpiY());
    draw(canvas, offset);
    return painter.end();
}
