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
// Prints the page as a print job of its own on the printer; false on failure.
bool PrintOverprintPage(TDM &dm, const OverprintPage &page, QPrinter &printer);
// One overprinted sheet as a print job named `title`: `draw` gets the canvas
// and the printable area's offset from the paper's corner. False when the
// printer cannot be started or finished.
bool PrintOverprintSheet(QPrinter &printer, const QString &title,
                         const std::function<void(PitCanvas &, QPoint)> &draw);
