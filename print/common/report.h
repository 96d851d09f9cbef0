#pragma once

#include <QString>
#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class QWidget;
class TPitPage;

// A form's full-print pages joined into one report: drawn on any paged
// device (printer, PDF), previewed, printed or saved as PDF.
namespace report {

// The print font and shading of the full print. Taken from the settings once,
// on the thread that owns them, and handed to workers, which never read the
// settings themselves.
struct PrintLook {
    QString fontName;
    int fontSize = 10;
    bool shading = false;
};
PrintLook CurrentLook();
// Fills the pages' values and gives them the look; before they are drawn.
void Prepare(const std::vector<TPitPage *> &pages, const PrintLook &look);

// Draws the pages, one paper page each, starting a new page between them.
void Render(const std::vector<TPitPage *> &pages, QPagedPaintDevice &device, QPainter &painter);
// Writes an A4 PDF file of 300 dpi through the output guard (never onto the
// store of dataFolder, whole or not at all, private); draw paints the pages.
// False, with the reason in *error, when the file cannot be written (the old
// file, if any, is kept).
bool WritePdf(const QString &path, const QString &dataFolder, const QString &title,
              const std::function<void(QPdfWriter &, QPainter &)> &draw, QString *error = nullptr);
// Writes the pages to a PDF file; false (and why) when the file cannot be written.
bool SavePdf(const std::vector<TPitPage *> &pages, const QString &path, const QString &dataFolder,
             const QString &title = {}, QString *error = nullptr);
// The printer of a full print: A4, one copy, the job named title; a form
// printed on both sides of the sheet asks for long-edge duplex.
void SetUpPrinter(QPrinter &printer, const QString &title, bool duplex);
// What the preview window draws on its printer: the preview's pages, or,
// printed from it to a PDF file, the file through the output guard (never
// onto the store of dataFolder). False (and why) when the file is not written.
bool PaintRequested(const std::vector<TPitPage *> &pages, QPrinter &printer, const QString &title,
                    const QString &dataFolder, QString *error);
// The preview window (see PaintRequested).
void Preview(const std::vector<TPitPage *> &pages, QWidget *parent, const QString &title,
             bool duplex, const QString &dataFolder);
// Prints on the current printer, one copy, without a dialog.
bool Print(const std::vector<TPitPage *> &pages, const QString &title, bool duplex = false);

} // namespace report
