#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>

// A page being drawn: the painter and the conversion from millimetres to its
// device units. Print controls and page layouts draw through it, so the same
// page goes to the screen, a printer, a PDF file or an image.
class PitCanvas {
  public:
    PitCanvas(QPainter &painter, double dpiX, double dpiY)
        : painter_(painter), dpiX_(dpiX), dpiY_(dpiY) {}
    virtual ~PitCanvas() = default;

    int X(double mm) const { return qRound(mm * dpiX_ / 25.4); }
    int Y(double mm) const { return qRound(mm * dpiY_ / 25.4); }
    QRect Rect(double left, double top, double width, double height) const;
    double DpiX() const { return dpiX_; }
    double DpiY() const { return dpiY_; }

    QPainter &Painter() { return painter_; }
    void SetFont(const QFont &font);
    const QFont &Font() const { return font_; }
    int TextWidth(const QString &text) const;
    int TextHeight() const; // the height of a line of the current font

    // A value that does not fit its box takes a smaller font, half a point at
    // a time down to kSmallestFit; what is still too wide is cut at the box.
    static constexpr double kSmallestFit = 6.0;
    // Shrinks the current font until the text is at most width wide and, when
    // height is above 0, a line at most height high; false if it still is not.
    bool FitFont(const QString &text, int width, int height = 0);
    // Shrinks the current font, a quarter point at a time down to
    // kSmallestWrapped, until the text wrapped at its words fits the box: a
    // text of the form that wraps on one device and not on another (their
    // widths differ with the resolution) never runs out of its frame.
    static constexpr double kSmallestWrapped = 4.5;
    void FitWrapped(const QRect &box, int flags, const QString &text);
    // Text with its top at y, cut off outside clip: the characters that do not
    // wholly fit are left out.
    void DrawTextClipped(int x, int y, const QString &text, const QColor &color, const QRect &clip);

    // Drawing operations; a recording canvas overrides them to keep a log.
    virtual void DrawRect(const QRect &r, const QPen &pen, const QBrush &brush);
    virtual void DrawLine(int x1, int y1, int x2, int y2, const QPen &pen);
    // Text with its top at y; opaque text is drawn on the background colour.
    virtual void DrawText(int x, int y, const QString &text, const QColor &color,
                          const QColor *opaqueBackground = nullptr);
    // Text wrapped at the words to the box's width and aligned in it (flags
    // of Qt::Alignment); lines that do not fit the box's height overflow it.
    virtual void DrawWrappedText(const QRect &box, int flags, const QString &text);

  private:
    QPen DevicePen(const QPen &pen) const;
    QPainter &painter_;
    double dpiX_, dpiY_;
    QFont font_;
};
