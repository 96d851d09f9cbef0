#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

// The grid frame of the official forms: an outer frame with Rows-1
// horizontal lines, a caption at the margins and a brush colour.
class TKrata : public QWidget {
    Q_OBJECT
  public:
    explicit TKrata(QWidget *parent = nullptr);

    QString Caption;
    int Rows = 1;
    int MargLeft = 6;
    int MargTop = 1;
    int PenWidth = 1;
    QColor PenColor = Qt::black;

    QColor Brush() const { return brush_; }
    void SetBrush(const QColor &c);
    void SetCaption(const QString &caption);
    // The inner rectangle of the frame, below the caption line.
    QRect ContentRect() const;
    // The width that shows the whole caption.
    int CaptionWidth() const;
    // Never so narrow that the caption is cut.
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent *) override;
    virtual void PaintColumns(class QPainter &, const QRect &) {}
    int Inset() const { return PenWidth / 2; }

  private:
    QColor brush_;
};

// A grid frame of Cols columns: the dividers stand at multiples of
// width / Cols when Equal, else at the running sums of the column widths
// (the last column takes the rest).
class TKrataN : public TKrata {
    Q_OBJECT
  public:
    TKrataN(int cols, QWidget *parent = nullptr);
    int Cols() const { return static_cast<int>(widths_.size()) + 1; }
    bool Equal() const { return equal_; }
    void SetEqual(bool equal);
    // Width of column i (0 = WidthA), all but the last.
    int ColWidth(int i) const { return widths_[i]; }
    void SetColWidth(int i, int width);
    // The x of each divider, from the left edge.
    std::vector<int> Dividers() const;

  protected:
    void PaintColumns(QPainter &p, const QRect &r) override;
    void resizeEvent(QResizeEvent *e) override;

  private:
    std::vector<int> widths_;
    bool equal_ = false;
};

class TKrata2 : public TKrataN {
  public:
    explicit TKrata2(QWidget *parent = nullptr) : TKrataN(2, parent) {}
};
class TKrata3 : public TKrataN {
  public:
    explicit TKrata3(QWidget *parent = nullptr) : TKrataN(3, parent) {}
};
class TKrata4 : public TKrataN {
  public:
    explicit TKrata4(QWidget *parent = nullptr) : TKrataN(4, parent) {}
};
class TKrata5 : public TKrataN {
  public:
    explicit TKrata5(QWidget *parent = nullptr) : TKrataN(5, parent) {}
};
class TKrata6 : public TKrataN {
  public:
    explicit TKrata6(QWidget *parent = nullptr) : TKrataN(6, parent) {}
};
