#pragma once

#include "print/common/canvas.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <vector>

// A canvas on an A4 page at a given resolution that keeps every drawing call:
// an image's, or with onPdf a PDF document's (whose texts take the widths
// they have in a PDF file and on a printer, wrapping where those do).
class RecordingCanvas {
  public:
    struct Text {
        int x, y;
        QString text;
        QRect ink; // where its letters stand (a wrapped text: its lines)
    };
    struct Line {
        int x1, y1, x2, y2;
    };
    struct Rect {
        QRect r;
        QColor fill;
    };

    explicit RecordingCanvas(double dpi = 300, bool onPdf = false);
    PitCanvas &Canvas() { return *canvas_; }
    std::vector<Text> texts;
    std::vector<Line> lines;
    std::vector<Rect> rects;
    QString AllText() const; // the texts in drawing order, separated by "|"
    const Text *Find(const QString &text) const;

  private:
    class Recorder;
    QImage image_;
    QBuffer pdfFile_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPainter painter_;
    std::unique_ptr<PitCanvas> canvas_;
};
