#include "print/common/report.h"

#include "app/globals.h"
#include "app/messages.h"
#include "app/outputfile.h"
#include "print/common/page.h"

#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace report {

PrintLook CurrentLook() {
    return {Settings().PrintFontName, Settings().PrintFontSize, Settings().PrintShading};
}

void Prepare(const std::vector<TPitPage *> &pages, const PrintLook &look) {
    for (TPitPage *page : pages) {
        page->BeforePrint();
        page->ApplyPrintSettings(look.fontName, look.fontSize, look.shading);
    }
}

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

bool WritePdf(const QString &path, const QString &dataFolder, const QString &title,
              const std::function<void(QPdfWriter &, QPainter &)> &draw, QString *error) {
    outputfile::TOutputFile file(path, dataFolder);
    bool written = file.Open();
    if (written) {
        QPdfWriter writer(&file.Device());
        writer.setResolution(300);
        writer.setTitle(title);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        written = painter.begin(&writer);
        if (written) {
            draw(writer, painter);
            written = painter.end();
        }
        // a document that could not be drawn whole never replaces the old file
        if (!written)
            file.Cancel();
    }
    written = written && file.Commit();
    if (!written && error)
        *error = file.Error();
    return written;
}

bool SavePdf(const std::vector<TPitPage *> &pages, const QString &path, const QString &dataFolder,
             const QString &title, QString *error) {
    Prepare(pages, CurrentLook());
    return WritePdf(
        path, dataFolder, title,
        [&](QPdfWriter &writer, QPainter &painter) { Render(pages, writer, painter); }, error);
}

void SetUpPrinter(QPrinter &printer, const QString &title, bool duplex) {
    printer.setDocName(title);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setCopyCount(1);
    printer.setDuplex(duplex ? QPrinter::DuplexLongSide : QPrinter::DuplexNone);
}

namespace {

// The preview's print dialog chose a PDF file: the printer is not drawing the
// preview's pages (whose engine records pictures).
bool PrintsToFile(QPrinter &printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
           printer.paintEngine()->type() != QPaintEngine::Picture;
}

} // namespace

bool PaintRequested(const std::vector<TPitPage *> &pages, QPrinter &printer, const QString &title,
                    const QString &dataFolder, QString *error) {
    // a file is written like every PDF of the program, through the output guard
    if (PrintsToFile(printer))
        return WritePdf(
            printer.outputFileName(), dataFolder, title,
            [&](QPdfWriter &writer, QPainter &painter) { Render(pages, writer, painter); }, error);
    QPainter painter(&printer);
    Render(pages, printer, painter);
    return true;
}

void Preview(const std::vector<TPitPage *> &pages, QWidget *parent, const QString &title,
             bool duplex, const QString &dataFolder) {
    Prepare(pages, CurrentLook());
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, title, duplex);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&](QPrinter *p) {
        QString error;
        if (!PaintRequested(pages, *p, title, dataFolder, &error))
            ShowError(error);
    });
    dialog.resize(900, 1000);
    dialog.exec();
}

bool Print(const std::vector<TPitPage *> &pages, const QString &title, bool duplex) {
    Prepare(pages, CurrentLook());
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, title, duplex);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    Render(pages, printer, painter);
    return painter.end();
}

} // namespace report
