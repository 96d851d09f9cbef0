#include "print/common/canvas.h"

#include <QHash>
#include <QPaintDevice>

#include <algorithm>
#include <functional>
#include <map>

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

void PitCanvas::DrawWrappedText(const QRect &box, int flags, const QString &text) {
    painter_.setPen(Qt::black);
    painter_.drawText(box, flags | Qt::TextWordWrap, text);
}

void PitCanvas::FitWrapped(const QRect &box, int flags, const QString &text) {
    // A page's labels are the same for every taxpayer of a run: the size found
    // for a label in its box, font and resolution is kept for the next page.
    thread_local QHash<QString, qreal> fitted;
    const QString key = QString("%1|%2|%3|%4|%5|")
                            .arg(font_.key())
                            .arg(box.width())
                            .arg(box.height())
                            .arg(flags)
                            .arg(painter_.device()->logicalDpiY()) +
                        text;
    if (const auto it = fitted.constFind(key); it != fitted.cend()) {
        if (*it != font_.pointSizeF()) {
            QFont size = font_;
            size.setPointSizeF(*it);
            SetFont(size);
        }
        return;
    }
    auto fits = [&] {
        const QRect needed = painter_.boundingRect(box, flags | Qt::TextWordWrap, text);
        return needed.height() <= box.height() && needed.width() <= box.width();
    };
    while (!fits() && font_.pointSizeF() > kSmallestWrapped) {
        QFont smaller = font_;
        smaller.setPointSizeF(std::max(kSmallestWrapped, font_.pointSizeF() - 0.25));
        SetFont(smaller);
    }
    fitted.insert(key, font_.pointSizeF());
}

bool PitCanvas::FitFont(const QString &text, int width, int height) {
    auto fits = [&] { return TextWidth(text) <= width && (height <= 0 || TextHeight() <= height); };
    // Far too wide for any size down to the smallest: straight there, without
    // measuring a long text at every size between.
    const double start = font_.pointSizeF();
    if (start > kSmallestFit && double(TextWidth(text)) * kSmallestFit / start > 2.0 * width) {
        QFont smallest = font_;
        smallest.setPointSizeF(kSmallestFit);
        SetFont(smallest);
    }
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

namespace {

// The first i of [lo, hi] for which holds(i) is true, hi + 1 when none; holds
// turns from false to true once. The search starts at a guess and widens its
// steps from there, so a good guess costs few calls of holds.
qsizetype FirstHolding(qsizetype lo, qsizetype hi, qsizetype guess,
                       const std::function<bool(qsizetype)> &holds) {
    if (lo > hi)
        return lo;
    guess = std::clamp(guess, lo, hi);
    qsizetype no = lo - 1, yes = hi + 1; // holds(no) false, holds(yes) true
    if (holds(guess)) {
        yes = guess;
        for (qsizetype step = 1; yes > lo; step *= 2) {
            const qsizetype at = std::max(lo, yes - step);
            if (!holds(at)) {
                no = at;
                break;
            }
            yes = at;
        }
    } else {
        no = guess;
        for (qsizetype step = 1; no < hi; step *= 2) {
            const qsizetype at = std::min(hi, no + step);
            if (holds(at)) {
                yes = at;
                break;
            }
            no = at;
        }
    }
    while (yes - no > 1) {
        const qsizetype mid = no + (yes - no) / 2;
        (holds(mid) ? yes : no) = mid;
    }
    return yes;
}

} // namespace

void PitCanvas::DrawTextClipped(int x, int y, const QString &text, const QColor &color,
                                const QRect &clip) {
    // Characters that do not wholly fit are left out, not only hidden: the
    // text of a PDF (searched, copied) then keeps to the box as well.
    const QFontMetrics metrics(font_, painter_.device());
    const int left = clip.left(), right = clip.right() + 1;
    const qsizetype n = text.size();
    const int width = metrics.horizontalAdvance(text);
    // Where character i starts: the advance of the text before it. Measuring
    // it is as long as the text, so it is measured only where the search for
    // the box's edges looks, guessed from the advances of single characters.
    std::map<qsizetype, int> measured{{0, x}, {n, x + width}};
    auto start = [&](qsizetype i) {
        auto it = measured.find(i);
        if (it == measured.end())
            it = measured.emplace(i, x + metrics.horizontalAdvance(text.left(i))).first;
        return it->second;
    };
    qsizetype from = 0, to = n;
    if (x < left || x + width > right) {
        // the first character that starts inside the box, counted from the end
        qsizetype guess = 0;
        if (x < left) {
            guess = n;
            for (int at = x + width; guess > 0 && at >= left; --guess)
                at -= metrics.horizontalAdvance(text[guess - 1]);
        }
        from = FirstHolding(0, n - 1, guess, [&](qsizetype i) { return start(i) >= left; });
        // the last character that ends inside it, counted from the first
        guess = from;
        for (int at = start(from); guess < n && at <= right; ++guess)
            at += metrics.horizontalAdvance(text[guess]);
        to = FirstHolding(from + 1, n, guess, [&](qsizetype i) { return start(i) > right; }) - 1;
    }
    painter_.save();
    painter_.setClipRect(clip, Qt::IntersectClip);
    DrawText(start(from), y, text.mid(from, to - from), color);
    painter_.restore();
}
