#include "print/common/canvas.h"

#include <algorithm>

QRect PitCanvas::Rect(double left, double top, double width, double height) const {
    const int x0 = X(left), y0 = Y(top);
    return QRect(QPoint(x0, y0), QPoint(X(left + width), Y(top + height)));
}

void PitCanvas::SetFont(const QFont &font) {
    font_ = QFont(font, painter_.device());
    painter_.setFont(font_);
}

int PitCanvas::TextWidth(const QString &text) const {
    return QFontMetrics(font_, painter_.device()).horizontalAdvance(text);
}

int PitCanvas::TextHeight() const {
    return QFontMetrics(font_, painter_.device()).height();
}

QPen PitCanvas::DevicePen(const QPen &pen) const {
    // a pen of width 1 is the forms' thin line, about 0.17 mm whatever the resolution
    QPen scaled = pen;
    scaled.setWidth(std::max(1, qRound(pen.widthF() * 2 * dpiX_ / 300)));
    return scaled;
}

void PitCanvas::DrawRect(const QRect &r, const QPen &pen, const QBrush &brush) {
    painter_.setPen(DevicePen(pen));
    painter_.setBrush(brush);
    // the rectangle's corners are the given points, inclusive
    painter_.drawRect(QRect(r.topLeft(), QSize(r.width() - 1, r.height() - 1)));
}

void PitCanvas::DrawLine(int x1, int y1, int x2, int y2, const QPen &pen) {
    painter_.setPen(DevicePen(pen));
    painter_.drawLine(x1, y1, x2, y2);
}

void PitCanvas::DrawText(int x, int y, const QString &text, const QColor &color,
                         const QColor *opaqueBackground) {
    const QFontMetrics metrics(font_, painter_.device());
    if (opaqueBackground)
        painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                          *opaqueBackground);
    painter_.setPen(color);
    painter_.drawText(x, y + metrics.ascent(), text);
}

bool PitCanvas::FitFont(const QString &text, int width, int height) {
    auto fits = [&] { return TextWidth(text) <= width && (height <= 0 || TextHeight() <= height); };
    while (!fits()) {
        const double size = font_.pointSizeF();
        if (size <= kSmallestFit)
            return false;
        QFont smaller = font_;
        smaller.setPointSizeF(std::max(kSmallestFit, size - 0.5));
        SetFont(smaller);
    }
    return true;
}

void PitCanvas::DrawTextClipped(int x, int y, const QString &text, const QColor &color,
                                const QRect &clip) {
    // Characters that do not wholly fit are left out, not only hidden: the
    // text of a PDF (searched, copied) then keeps to the box as well.
    const QFontMetrics metrics(font_, painter_.device());
    const int left = clip.left(), right = clip.right() + 1;
    qsizetype from = 0, to = text.size();
    if (x < left || x + metrics.horizontalAdvance(text) > right) {
        auto start = [&](qsizetype i) { return x + metrics.horizontalAdvance(text.left(i)); };
        while (from < to && start(from) < left)
            ++from;
        while (to > from && start(to) > right)
            --to;
    }
    painter_.save();
    painter_.setClipRect(clip, Qt::IntersectClip);
    DrawText(x + metrics.horizontalAdvance(text.left(from)), y, text.mid(from, to - from), color);
    painter_.restore();
}
