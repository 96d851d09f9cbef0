#pragma once

#include "print/common/canvas.h"

#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

// A canvas on an A4 image at a given resolution that keeps every drawing call.
class RecordingCanvas {
  public:
    struct Text {
        int x, y;
        QString text;
    };
    struct Line {
        int x1, y1, x2, y2;
    };
    struct Rect {
        QRect r;
        QColor fill;
    };

    explicit RecordingCanvas(double dpi = 300);
    PitCanvas &Canvas() { return *canvas_; }
    std::vector<Text> texts;
    std::vector<Line> lines;
    std::vector<Rect> rects;
    QString AllText() const; // the texts in drawing order, separated by "|"
    const Text *Find(const QString &text) const;

  private:
    class Recorder;
    QImage image_;
    QPainter painter_;
    std::unique_ptr<PitCanvas> canvas_;
};
