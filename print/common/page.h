#pragma once

#include "print/common/canvas.h"
#include "print/common/qrpit.h"

#include <QString>
#include <memory>
#include <vector>

// Printed element that is part of the official form itself: a frame or a
// text (a section title, a row label, an instruction).
struct StaticFrame {
    double left, top, width, height;
    bool shaded = false; // grey on the official form (when shading is on)
};
struct StaticText {
    double left, top, width;
    QString text;
    double pointSize = 7;
    bool bold = false;
    bool shaded = false; // a shaded label: its background goes grey with shading
    Qt::Alignment align = Qt::AlignLeft;
    double height = 0; // for wrapped texts: the box they wrap in (0: one line)
};

constexpr QRgb kShadeColour = qRgb(235, 235, 235);

// One full-print page of a form: the official layout (static frames and
// texts) and the print controls that carry the values. A page of A4 paper,
// the band placed at its margins.
class TPitPage {
  public:
    virtual ~TPitPage() = default;

    double MarginLeft = 10, MarginTop = 4;

    template <typename Control>
    Control *Add(double left, double top, double width, double height, const QString &name = {}) {
        auto control = std::make_unique<Control>();
        control->Left = left;
        control->Top = top;
        control->Width = width;
        control->Height = height;
        control->Name = name;
        Control *raw = control.get();
        controls_.push_back(std::move(control));
        return raw;
    }
    void AddFrame(const StaticFrame &frame) { frames_.push_back(frame); }
    void AddText(const StaticText &text) { texts_.push_back(text); }
    // A box control that carries nothing but the form's caption (an office
    // box, a heading); shaded ones go grey with shading.
    TQRTextBox *AddCaptionBox(double left, double top, double width, double height,
                              const QString &caption, bool shaded);

    TQRCustomPit *Find(const QString &name) const;
    const std::vector<std::unique_ptr<TQRCustomPit>> &Controls() const { return controls_; }
    TQRCurrBox *Amount(int position) const; // the box "F" + position, or nullptr

    // Copies the values into the controls (the page fill): shading, print
    // font and the form's values.
    virtual void BeforePrint() {}
    // Sets the print font on every value control and the shading colour.
    void ApplyPrintSettings(const QString &fontName, int fontSize, bool shading);

    void Render(PitCanvas &canvas);

  protected:
    std::vector<std::unique_ptr<TQRCustomPit>> controls_;
    std::vector<StaticFrame> frames_;
    std::vector<StaticText> texts_;
    std::vector<TQRCustomPit *> shadedControls_;
    std::vector<TQRCustomPit *> captionBoxes_; // drawn under the form's texts
    bool shading_ = false;
};
