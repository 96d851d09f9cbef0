#pragma once

#include <QPointer>
#include <QWidget>

// Keeps a window from repainting while an import fills the register; it
// repaints again when this goes out of scope, also after a failure.
class TFrozenView {
  public:
    explicit TFrozenView(QWidget *view) : view_(view), was_(view && view->updatesEnabled()) {
        if (view_)
            view_->setUpdatesEnabled(false);
    }
    ~TFrozenView() {
        if (view_)
            view_->setUpdatesEnabled(was_);
    }
    TFrozenView(const TFrozenView &) = delete;
    TFrozenView &operator=(const TFrozenView &) = delete;

  private:
    QPointer<QWidget> view_;
    bool was_;
};
