#pragma once

#include <QRect>
#include <QString>

// Where a form editor window was last placed, per user, under
// Vostrel / <application> / <window name>: Left, Top, Width, Height.
// Left and top are never below 0.
class TWindow {
  public:
    explicit TWindow(QString application = "Ulvo 2007") : application_(std::move(application)) {}

    QString WindowName;
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width = 0, Height = 0;
    void SetLeft(int left) { left_ = left < 0 ? 0 : left; }
    void SetTop(int top) { top_ = top < 0 ? 0 : top; }
    void SetBounds(const QRect &r);
    QRect Bounds() const { return {left_, top_, Width, Height}; }

    // Reads the stored placement; false (and nothing changed) when there is none.
    bool LoadPlacement();
    // False, after a warning, when the placement cannot be written.
    bool SavePlacement() const;

  private:
    QString application_;
    int left_ = 0, top_ = 0;
};
