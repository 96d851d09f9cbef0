#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

class PitCanvas;
class QPrinter;
class TDM;
class TPrn;

// One position of an overprint page: its place on the pre-printed form (mm
// from the paper's top left corner) and how its value is printed.
struct OverprintItem {
    int pole;    // the position (the key of its print correction)
    double x, y; // built-in place in millimetres
    std::function<void(TPrn &prn, int x, int y)> print;
    std::function<bool()> printed = nullptr; // the model's print decision; none: always
    // The room of a left- or right-aligned value on the form, in millimetres;
    // a longer value takes a smaller font and is cut there. 0: no limit.
    double maxWidth = 0;
    // The control of the full-print page that shows the position: "F" + pole
    // when empty; a check square's mark, whose pole is a number of its own,
    // names its square.
    QString box = {};
};

struct OverprintPage {
    int formCode;
    int page;
    bool upperCase = false;
    std::vector<OverprintItem> items;
};

// Prints the page's values on the canvas: the page moved by its margins, each
// position by its correction, the printable-area offset taken off.
void DrawOverprint(TDM &dm, const OverprintPage &page, PitCanvas &canvas, QPoint printableOffset);

// Job title of an overprint page: "PIT-37 - Strona 1".
QString OverprintJobTitle(int formCode, int page);
// One overprinted sheet as a print job named `title`: `draw` gets the canvas
// and the printable area's offset from the paper's corner. False when the
// printer cannot be started or finished.
bool PrintOverprintSheet(QPrinter &printer, const QString &title,
                         const std::function<void(PitCanvas &, QPoint)> &draw);

// One sheet of an overprint run: its job title and what it draws.
struct OverprintSheet {
    QString title;
    std::function<void(PitCanvas &, QPoint printableOffset)> draw;
};
// Prints the sheets in their order: on a printer each sheet is a job of its
// own; into a PDF file (the printer's "print to file") they are the pages of
// one file, written whole through a temporary file and never onto the
// store's own files. False, with the reason in *error where there is one.
bool PrintOverprintSheets(TDM &dm, QPrinter &printer, const QString &documentTitle,
                          const std::vector<OverprintSheet> &sheets, QString *error = nullptr);
// The sheets as the pages of one PDF file (no printable-area offset),
// written whole through a temporary file and never onto the store's own
// files; false, with the reason in *error, when it cannot be written.
bool SaveOverprintPdf(TDM &dm, const QString &path, const QString &documentTitle,
                      const std::vector<OverprintSheet> &sheets, QString *error = nullptr);
// The chosen pages of a form, each as often as the order says.
std::vector<OverprintSheet> OverprintSheets(TDM &dm, const std::function<OverprintPage(int)> &page,
                                            const std::vector<int> &order);
