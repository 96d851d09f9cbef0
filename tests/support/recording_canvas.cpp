#include "tests/support/recording_canvas.h"

class RecordingCanvas::Recorder : public PitCanvas {
  public:
    Recorder(RecordingCanvas &owner, QPainter &painter, double dpi)
        : PitCanvas(painter, dpi, dpi), owner_(owner) {}
    void DrawRect(const QRect &r, const QPen &pen, const QBrush &brush) override {
        owner_.rects.push_back({r, brush.style() == Qt::NoBrush ? QColor() : brush.color()});
        PitCanvas::DrawRect(r, pen, brush);
    }
    void DrawLine(int x1, int y1, int x2, int y2, const QPen &pen) override {
        owner_.lines.push_back({x1, y1, x2, y2});
        PitCanvas::DrawLine(x1, y1, x2, y2, pen);
    }
    void DrawText(int x, int y, const QString &text, const QColor &color,
                  const QColor *background) override {
        const QFontMetrics metrics(Font(), Painter().device());
        owner_.texts.push_back(
            {x, y, text, metrics.tightBoundingRect(text).translated(x, y + metrics.ascent())});
        PitCanvas::DrawText(x, y, text, color, background);
    }
    void DrawWrappedText(const QRect &box, int flags, const QString &text) override {
        // the lines' extent, from the capitals of the first to the baseline of the last
        const QFontMetrics metrics(Font(), Painter().device());
        const QRect lines = Painter().boundingRect(box, flags | Qt::TextWordWrap, text);
        owner_.texts.push_back(
            {box.left(), box.top(), text,
             lines.adjusted(0, metrics.ascent() - metrics.capHeight(), 0, -metrics.descent())});
        PitCanvas::DrawWrappedText(box, flags, text);
    }

  private:
    RecordingCanvas &owner_;
};

RecordingCanvas::RecordingCanvas(double dpi, bool onPdf) {
    if (onPdf) {
        pdfFile_.open(QIODevice::WriteOnly);
        pdf_ = std::make_unique<QPdfWriter>(&pdfFile_);
        pdf_->setResolution(int(dpi));
        pdf_->setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        painter_.begin(pdf_.get());
    } else {
        image_ = QImage(int(210 / 25.4 * dpi), int(297 / 25.4 * dpi), QImage::Format_RGB32);
        const int dotsPerMeter = int(dpi / 0.0254 + 0.5);
        image_.setDotsPerMeterX(dotsPerMeter);
        image_.setDotsPerMeterY(dotsPerMeter);
        image_.fill(Qt::white);
        painter_.begin(&image_);
    }
    canvas_ = std::make_unique<Recorder>(*this, painter_, dpi);
}

QString RecordingCanvas::AllText() const {
    QStringList parts;
    for (const Text &t : texts)
        parts << t.text;
    return parts.join("|");
}

const RecordingCanvas::Text *RecordingCanvas::Find(const QString &text) const {
    for (const Text &t : texts)
        if (t.text == text)
            return &t;
    return nullptr;
}
