#pragma once

#include "print/przelew/przelew.h"

#include <QPoint>
#include <QString>
#include <vector>

class PitCanvas;
class QPrinter;
class TDM;

// One field of a part of the slip: its number, its place within the part
// (millimetres) and its text; a mark is the "X" of the operation.
struct SlipField {
    int pole;
    double x, y;
    QString text;
    bool mark = false;
};

// The first part's corner on the sheet, the second part's distance below it,
// the width of a box.
constexpr double kSlipLeft = 65, kSlipTop = 87, kSlipSecondPart = 106.5, kSlipCell = 4.98;

// The fields of one part in the order they are printed.
std::vector<SlipField> SlipFields(const TPrzelew &p);
// The amount as its twelve boxes take it: 1234,56 followed by five "-".
QString SlipAmount(Money amount);
// Field 6: separators dropped, two leading blanks kept, upper case.
QString SlipKontoNad(const QString &entered);

// Prints text on the canvas at millimetre positions, less the printable
// area's offset; a character that would fall left of or above it is skipped.
class TPrnExt {
  public:
    TPrnExt(PitCanvas &canvas, QPoint printableOffset)
        : canvas_(canvas), offset_(printableOffset) {}
    void TextAt(const QString &text, double xMm, double yMm);
    void MarkAt(double xMm, double yMm) { TextAt("X", xMm, yMm); }
    // Each character in a box of its own, kSlipCell apart.
    void TextInCells(const QString &text, double xMm, double yMm);

  private:
    PitCanvas &canvas_;
    QPoint offset_;
};

// Both parts of one sheet, moved by the margins of the transfer form.
void DrawPrzelew(TDM &dm, const TPrzelew &p, PitCanvas &canvas, QPoint printableOffset);
// The copies of the sheet: each a print job of its own on a printer, the
// pages of one file when the printer prints to a PDF file; false on failure
// (with the reason in *error where there is one).
bool PrintPrzelew(TDM &dm, const TPrzelew &p, int copies, QPrinter &printer,
                  QString *error = nullptr);
// The sheet on the preview's or a PDF's page (no printable-area offset).
void RenderPrzelewPage(TDM &dm, const TPrzelew &p, QPrinter &printer);
// The sheet as a PDF file, written whole or not at all.
bool SavePrzelewPdf(TDM &dm, const TPrzelew &p, const QString &path, QString *error = nullptr);
