#include "print/common/prn.h"

#include "app/globals.h"
#include "print/common/canvas.h"

#include <algorithm>
#include <cmath>

namespace {

QString Digits(const QString &text) {
    QString out;
    for (QChar c : text)
        if (c >= '0' && c <= '9')
            out += c;
    return out;
}

// resolution × millimetres / 25.4, an exact half to the even neighbour
int ToDots(double dpi, double mm) {
    return int(std::nearbyint(dpi * mm / 25.4));
}

} // namespace

int TPrn::MmToDotsX(double mm) const {
    return ToDots(canvas_.DpiX(), mm);
}
int TPrn::MmToDotsY(double mm) const {
    return ToDots(canvas_.DpiY(), mm);
}

QString TPrn::Converted(const QString &text) const {
    return caseMode_ == 1 ? text.toUpper() : caseMode_ == 2 ? text.toLower() : text;
}

void TPrn::PrintFitted(int x, int y, const QString &text, bool rightAligned) {
    if (maxWidth_ <= 0) {
        canvas_.DrawText(rightAligned ? x - canvas_.TextWidth(text) : x, y, text, Qt::black);
        return;
    }
    const QFont font = canvas_.Font();
    canvas_.FitFont(text, maxWidth_);
    const QRect room(rightAligned ? x - maxWidth_ : x, y - canvas_.TextHeight(), maxWidth_,
                     3 * canvas_.TextHeight());
    canvas_.DrawTextClipped(rightAligned ? x - canvas_.TextWidth(text) : x, y, text, Qt::black,
                            room);
    canvas_.SetFont(font);
}

void TPrn::PrintLeft(int x, int y, const QString &text) {
    PrintFitted(x, y, Converted(text), false);
}

void TPrn::PrintRight(int x, int y, const QString &text) {
    PrintFitted(x, y, Converted(text), true);
}

void TPrn::PrintMark(int x, int y) {
    canvas_.DrawText(x, y, "X", Qt::black);
}

void TPrn::PrintAt(int x, int y, const QString &text, const double *offsets, int count,
                   bool rightAligned) {
    for (int i = 0; i < count && i < text.size(); ++i) {
        const int cx = x + MmToDotsX(offsets[i]);
        const QString c(text[i]);
        canvas_.DrawText(rightAligned ? cx - canvas_.TextWidth(c) : cx, y, c, Qt::black);
    }
}

void TPrn::PrintNip(int x, int y, const QString &text) {
    static const double offsets[] = {0, 5, 11, 18, 23, 29, 36, 41, 48, 53};
    const QString digits = Digits(text);
    if (digits.size() == 10)
        PrintAt(x, y, digits, offsets, 10, true);
}

void TPrn::PrintNip13(int x, int y, const QString &text) {
    static const double offsets[] = {0, 5, 10, 16, 21, 26, 32, 37, 42, 48, 53, 58, 63};
    PrintAt(x, y, text.left(13), offsets, 13, true);
}

void TPrn::PrintDate(int x, int y, const QDate &date) {
    static const double offsets[] = {0, 5, 12, 18, 25, 30, 35, 41};
    if (date.isValid())
        PrintAt(x, y, date.toString("ddMMyyyy"), offsets, 8, false);
}

void TPrn::PrintYear(int x, int y, int year) {
    static const double offsets[] = {0, 5.25, 10.5, 15.75};
    const QString text = QString::number(year);
    if (text.size() == 4)
        PrintAt(x, y, text, offsets, 4, false);
}

void TPrn::PrintTwoDigits(int x, int y, int number) {
    static const double offsets[] = {0, 5};
    if (number >= 0 && number <= 99)
        PrintAt(x, y, QString::number(number).rightJustified(2, '0'), offsets, 2, false);
}

void TPrn::PrintLines(int x, int y, const QStringList &lines, int maxHeight) {
    const int step = canvas_.TextHeight();
    // a line may reach half a line below the room, as in full print
    for (int k = 0; k < lines.size() && (maxHeight <= 0 || (k + 1) * step <= maxHeight + step / 2);
         ++k)
        PrintLeft(x, y + k * step, lines[k]);
}

void TPrn::PrintCells14(int x, int y, const QString &text) {
    static const double offsets[] = {0, 5, 11, 16, 21, 26, 32, 37, 42, 48, 53, 58, 63, 69};
    PrintAt(x, y, text, offsets, 14, false);
}

void TPrn::PrintCells11(int x, int y, const QString &text) {
    static const double offsets[] = {0, 5, 11, 16, 21, 26, 32, 37, 42, 48, 53};
    PrintAt(x, y, text, offsets, 11, false);
}

void TPrn::PrintCells5(int x, int y, const QString &text) {
    static const double offsets[] = {0, 5, 14, 19, 28};
    PrintAt(x, y, text, offsets, 5, false);
}

void TPrn::PrintSpaced13(int x, int y, const QString &text) {
    for (int i = 0; i < 13 && i < text.size(); ++i)
        canvas_.DrawText(x + MmToDotsX(i * 69.0 / 13), y, QString(text[i]), Qt::black);
}

void TPrn::PrintSpaced(int x, int y, const QString &text) {
    const QString t = Converted(text);
    for (int i = 0; i < t.size(); ++i)
        canvas_.DrawText(x + MmToDotsX(i * 58.0 / 11), y, QString(t[i]), Qt::black);
}

void TPrn::PrintComb(int x, int y, const QString &text, double cellMm) {
    const QString t = Converted(text);
    const int cell = MmToDotsX(cellMm);
    for (int i = 0; i < t.size(); ++i) {
        const QString c(t[i]);
        const int inset = std::max(0, (cell - canvas_.TextWidth(c)) / 2);
        canvas_.DrawText(x + MmToDotsX(i * cellMm) + inset, y, c, Qt::black);
    }
}

void TPrn::PrintAmount(int x, int y, Money value, bool wholeZloty) {
    PrintRight(x, y, wholeZloty ? FormatMoney0(value) : FormatMoney2(value));
}
