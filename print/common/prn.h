#pragma once

#include "app/money.h"

#include <QDate>
#include <QFont>
#include <QStringList>

class PitCanvas;

// Writes the values of one overprint page straight onto the printer canvas.
// x and y are device dots measured on the canvas; the offsets of the combs
// are millimetres added to x after conversion.
class TPrn {
  public:
    explicit TPrn(PitCanvas &canvas) : canvas_(canvas) {}

    int MmToDotsX(double mm) const;
    int MmToDotsY(double mm) const;
    void SetUpperCase() { caseMode_ = 1; }
    // The room of the next left- or right-aligned texts, in dots (0: no limit).
    void SetMaxWidth(int dots) { maxWidth_ = dots; }

    void PrintLeft(int x, int y, const QString &text);
    void PrintRight(int x, int y, const QString &text);
    void PrintMark(int x, int y);
    void PrintNip(int x, int y, const QString &text);
    void PrintNip13(int x, int y, const QString &text);
    void PrintDate(int x, int y, const QDate &date);
    void PrintYear(int x, int y, int year);
    void PrintTwoDigits(int x, int y, int number);
    // Lines one under another; with maxHeight (dots) only those that fit in it.
    void PrintLines(int x, int y, const QStringList &lines, int maxHeight = 0);
    void PrintCells14(int x, int y, const QString &text);
    void PrintCells11(int x, int y, const QString &text);
    void PrintCells5(int x, int y, const QString &text);
    void PrintSpaced13(int x, int y, const QString &text);
    void PrintSpaced(int x, int y, const QString &text);
    // Every converted character centred in its cell of a comb from x whose
    // cells are cellMm wide.
    void PrintComb(int x, int y, const QString &text, double cellMm);
    // Amounts right-aligned at x: with grosze, or in whole zlotys.
    void PrintAmount(int x, int y, Money value, bool wholeZloty);

  private:
    QString Converted(const QString &text) const;
    void PrintAt(int x, int y, const QString &text, const double *offsets, int count,
                 bool rightAligned);
    // Text in the current font, smaller and cut when it is wider than the room.
    void PrintFitted(int x, int y, const QString &text, bool rightAligned);
    PitCanvas &canvas_;
    int caseMode_ = 0;
    int maxWidth_ = 0;
};
