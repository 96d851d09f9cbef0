#pragma once

#include <QString>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QWidget;
class TPitPage;

// A form's full-print pages joined into one report: drawn on any paged
// device (printer, PDF), previewed, printed or saved as PDF.
namespace report {

// Draws the pages, one paper page each, starting a new page between them.
void Render(const std::vector<TPitPage *> &pages, QPagedPaintDevice &device, QPainter &painter);
// Writes the pages to a PDF file; false when the file cannot be written.
bool SavePdf(const std::vector<TPitPage *> &pages, const QString &path, const QString &title = {});
void Preview(const std::vector<TPitPage *> &pages, QWidget *parent, const QString &title);
// Prints on the current printer, one copy, without a dialog.
bool Print(const std::vector<TPitPage *> &pages, const QString &title);

} // namespace report
