#include "print/common/overprint.h"

#include "app/dm.h"
#include "app/globals.h"
#include "print/common/canvas.h"
#include "print/common/prn.h"
#include "print/common/report.h"

#include <QPainter>
#include <QPdfWriter>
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

bool PrintOverprintSheets(TDM &dm, QPrinter &printer, const QString &documentTitle,
                          const std::vector<OverprintSheet> &sheets, QString *error) {
    if (printer.outputFormat() != QPrinter::PdfFormat) {
        for (const OverprintSheet &sheet : sheets)
            if (!PrintOverprintSheet(printer, sheet.title, sheet.draw))
                return false;
        return true;
    }
    // jobs of their own would each write the same file anew: one file of all
    return SaveOverprintPdf(dm, printer.outputFileName(), documentTitle, sheets, error);
}

bool SaveOverprintPdf(TDM &dm, const QString &path, const QString &documentTitle,
                      const std::vector<OverprintSheet> &sheets, QString *error) {
    return report::WritePdf(
        path, dm.DataFolder(), documentTitle,
        [&](QPdfWriter &writer, QPainter &painter) {
            for (size_t i = 0; i < sheets.size(); ++i) {
                if (i > 0)
                    writer.newPage();
                PitCanvas canvas(painter, writer.logicalDpiX(), writer.logicalDpiY());
                sheets[i].draw(canvas, QPoint(0, 0));
            }
        },
        error);
}

std::vector<OverprintSheet> OverprintSheets(TDM &dm, const std::function<OverprintPage(int)> &page,
                                            const std::vector<int> &order) {
    std::vector<OverprintSheet> sheets;
    for (int n : order) {
        auto content = std::make_shared<OverprintPage>(page(n));
        sheets.push_back({OverprintJobTitle(content->formCode, n),
                          [&dm, content](PitCanvas &canvas, QPoint offset) {
                              DrawOverprint(dm, *content, canvas, offset);
                          }});
    }
    return sheets;
}
