#include "app/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QPixmap Canvas() {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void Page(QPainter &p, QRectF r) {
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    for (qreal y = r.top() + 3; y < r.bottom() - 1; y += 3)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

} // namespace

QIcon OverprintIcon() {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Page(p, QRectF(5.5, 1.5, 9, 9));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(90, 110, 140));
    p.drawRoundedRect(QRectF(1.5, 9.5, 17, 7), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 14.5, 9, 4));
    p.setPen(QColor(120, 220, 120));
    p.drawPoint(QPointF(16, 11.5));
    return QIcon(pixmap);
}

QIcon PreviewIcon() {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Page(p, QRectF(1.5, 1.5, 12, 16));
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(200, 230, 255, 200));
    p.drawEllipse(QRectF(8, 8, 7, 7));
    p.setPen(QPen(QColor(40, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 14.5), QPointF(18, 18));
    return QIcon(pixmap);
}

QIcon ProgramIcon() {
    QPixmap pixmap(64, 64);
    pixmap.fill(QColor(0, 90, 160));
    QPainter p(&pixmap);
    p.setPen(Qt::white);
    p.setFont(QFont("Liberation Sans", 18, QFont::Bold));
    p.drawText(pixmap.rect(), Qt::AlignCenter, "PIT");
    return QIcon(pixmap);
}

QIcon AlignmentIcon(Qt::Alignment alignment) {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    const int lengths[] = {16, 10, 14, 8};
    for (int i = 0; i < 4; ++i) {
        const int length = lengths[i];
        const int x = alignment & Qt::AlignHCenter ? (20 - length) / 2
                      : alignment & Qt::AlignRight ? 18 - length
                                                   : 2;
        p.drawLine(x, 4 + i * 4, x + length, 4 + i * 4);
    }
    return QIcon(pixmap);
}

QIcon BulletsIcon() {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(QPointF(4, 5 + i * 5), 1.6, 1.6);
        p.setPen(QPen(QColor(40, 40, 40), 2));
        p.drawLine(8, 5 + i * 5, 18, 5 + i * 5);
    }
    return QIcon(pixmap);
}

QIcon LetterIcon(const QString &letter, const QFont &font) {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setPen(QColor(30, 30, 30));
    QFont f = font;
    f.setPixelSize(15);
    p.setFont(f);
    p.drawText(pixmap.rect(), Qt::AlignCenter, letter);
    return QIcon(pixmap);
}
