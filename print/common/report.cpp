#include "print/common/report.h"

#include "app/globals.h"
#include "print/common/page.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>

namespace report {

namespace {

void Prepare(const std::vector<TPitPage *> &pages) {
    for (TPitPage *page : pages) {
        page->BeforePrint();
        page->ApplyPrintSettings(Settings().PrintFontName, Settings().PrintFontSize,
                                 Settings().PrintShading);
    }
}

} // namespace

void Render(const std::vector<TPitPage *> &pages, QPagedPaintDevice &device, QPainter &painter) {
    const double dpiX = device.logicalDpiX(), dpiY = device.logicalDpiY();
    // the painter's origin may sit at the printable area; draw from the paper's corner
    const QRect paper = device.pageLayout().fullRectPixels(device.logicalDpiX());
    const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        painter.save();
        painter.translate(paper.topLeft() - paint.topLeft());
        PitCanvas canvas(painter, dpiX, dpiY);
        pages[i]->Render(canvas);
        painter.restore();
    }
}

bool WritePdf(const QString &path, const QString &title,
              const std::function<void(QPdfWriter &, QPainter &)> &draw) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setTitle(title);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        draw(writer, painter);
        if (!painter.end())
            return false;
    }
    return file.commit();
}

bool SavePdf(const std::vector<TPitPage *> &pages, const QString &path, const QString &title) {
    Prepare(pages);
    return WritePdf(path, title,
                    [&](QPdfWriter &writer, QPainter &painter) { Render(pages, writer, painter); });
}

void Preview(const std::vector<TPitPage *> &pages, QWidget *parent, const QString &title) {
    Prepare(pages);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&](QPrinter *p) {
        QPainter painter(p);
        Render(pages, *p, painter);
    });
    dialog.resize(900, 1000);
    dialog.exec();
}

bool Print(const std::vector<TPitPage *> &pages, const QString &title) {
    Prepare(pages);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setCopyCount(1);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    Render(pages, printer, painter);
    return painter.end();
}

} // namespace report
