#include "forms/common/krata.h"

#include <QPainter>
#include <QResizeEvent>

TKrata::TKrata(QWidget *parent) : QWidget(parent) {
    brush_ = palette().color(QPalette::Button);
    resize(66, 46);
}

void TKrata::SetBrush(const QColor &c) {
    brush_ = c;
    update();
}

void TKrata::SetCaption(const QString &caption) {
    Caption = caption;
    updateGeometry();
    update();
}

int TKrata::CaptionWidth() const {
    if (Caption.isEmpty())
        return 0;
    return Inset() + MargLeft + fontMetrics().horizontalAdvance(Caption) + PenWidth + 2;
}

QSize TKrata::minimumSizeHint() const {
    const QSize hint = QWidget::minimumSizeHint();
    return {std::max(hint.width(), CaptionWidth()), std::max(hint.height(), 0)};
}

QRect TKrata::ContentRect() const {
    const int captionHeight = Caption.isEmpty() ? 0 : fontMetrics().height() + MargTop;
    return rect().adjusted(PenWidth + 2, PenWidth + captionHeight, -PenWidth - 2, -PenWidth - 1);
}

void TKrata::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setPen(QPen(PenColor, PenWidth));
    p.setBrush(brush_);
    const QRect r = rect().adjusted(Inset(), Inset(), -Inset() - 1, -Inset() - 1);
    p.drawRect(r);
    const int rowHeight = height() / std::max(1, Rows);
    for (int i = 1; i < Rows; ++i)
        p.drawLine(r.left(), i * rowHeight, r.right(), i * rowHeight);
    PaintColumns(p, r);
    if (!Caption.isEmpty()) {
        p.setFont(font());
        p.drawText(QPoint(Inset() + MargLeft, Inset() + MargTop + fontMetrics().ascent()), Caption);
    }
}

TKrataN::TKrataN(int cols, QWidget *parent) : TKrata(parent), widths_(cols - 1, 33) {
    resize(33 * cols, 46);
}

void TKrataN::SetEqual(bool equal) {
    equal_ = equal;
    if (equal)
        for (int &w : widths_)
            w = width() / Cols();
    update();
}

void TKrataN::SetColWidth(int i, int width) {
    widths_[i] = width;
    update();
}

std::vector<int> TKrataN::Dividers() const {
    std::vector<int> xs;
    int x = 0;
    for (std::size_t i = 0; i < widths_.size(); ++i) {
        x = equal_ ? static_cast<int>(i + 1) * (width() / Cols()) : x + widths_[i];
        xs.push_back(x);
    }
    return xs;
}

void TKrataN::PaintColumns(QPainter &p, const QRect &r) {
    for (int x : Dividers())
        p.drawLine(x, r.top(), x, r.bottom());
}

void TKrataN::resizeEvent(QResizeEvent *e) {
    TKrata::resizeEvent(e);
    if (equal_)
        SetEqual(true);
}
