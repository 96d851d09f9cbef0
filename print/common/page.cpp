#include "print/common/page.h"

#include <algorithm>

TQRTextBox *TPitPage::AddCaptionBox(double left, double top, double width, double height,
                                    const QString &caption, bool shaded) {
    auto *box = Add<TQRTextBox>(left, top, width, height);
    box->Caption = caption;
    captionBoxes_.push_back(box);
    if (shaded)
        shadedControls_.push_back(box);
    return box;
}

TQRCustomPit *TPitPage::Find(const QString &name) const {
    for (const auto &c : controls_)
        if (c->Name.compare(name, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

TQRCurrBox *TPitPage::Amount(int position) const {
    return dynamic_cast<TQRCurrBox *>(Find("F" + QString::number(position)));
}

void TPitPage::ApplyPrintSettings(const QString &fontName, int fontSize, bool shading) {
    shading_ = shading;
    for (auto &c : controls_) {
        if (dynamic_cast<TQRCell *>(c.get()))
            continue; // cells carry the form's own texts
        c->Font.setFamily(fontName);
        c->Font.setPointSize(fontSize);
    }
    const QColor fill = shading ? QColor(kShadeColour) : QColor(Qt::white);
    for (TQRCustomPit *c : shadedControls_)
        c->Brush = fill;
}

void TPitPage::Render(PitCanvas &canvas) {
    const QColor shade = shading_ ? QColor(kShadeColour) : QColor(Qt::white);
    const QPen pen(Qt::black, 1);
    for (const StaticFrame &f : frames_)
        canvas.DrawRect(canvas.Rect(MarginLeft + f.left, MarginTop + f.top, f.width, f.height), pen,
                        f.shaded ? QBrush(shade) : QBrush(Qt::NoBrush));
    for (TQRCustomPit *c : captionBoxes_)
        c->Print(canvas, MarginLeft, MarginTop, true);
    for (const StaticText &t : texts_) {
        QFont font("Arial");
        font.setPointSizeF(t.pointSize);
        font.setBold(t.bold);
        canvas.SetFont(font);
        const QRect box = canvas.Rect(MarginLeft + t.left, MarginTop + t.top, t.width,
                                      t.height > 0 ? t.height : 0);
        if (t.height > 0) {
            if (t.shaded && shading_)
                canvas.Painter().fillRect(box.adjusted(1, 1, -1, -1), shade);
            canvas.FitWrapped(box, int(t.align), t.text);
            canvas.DrawWrappedText(box, int(t.align), t.text);
            continue;
        }
        int x = box.left();
        if (t.align & Qt::AlignHCenter)
            x += (box.width() - canvas.TextWidth(t.text)) / 2;
        else if (t.align & Qt::AlignRight)
            x = box.right() - canvas.TextWidth(t.text);
        canvas.DrawText(x, box.top(), t.text, Qt::black, t.shaded ? &shade : nullptr);
    }
    for (auto &c : controls_)
        if (std::find(captionBoxes_.begin(), captionBoxes_.end(), c.get()) == captionBoxes_.end())
            c->Print(canvas, MarginLeft, MarginTop, true);
}
