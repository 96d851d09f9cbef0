#pragma once

#include "app/money.h"
#include "print/common/canvas.h"

#include <QBrush>
#include <QDate>
#include <QFont>
#include <QPen>
#include <QString>
#include <QStringList>

// Print controls: the boxes, combs, check squares and footers of the official
// forms, each drawing its frame and caption together with its value. Sizes
// and positions are millimetres on the page.
class TQRCustomPit {
  public:
    TQRCustomPit(double width, double height);
    virtual ~TQRCustomPit() = default;

    QString Name; // amount boxes are named "F" + position number
    double Left = 0, Top = 0, Width, Height;
    QPen Pen{Qt::black, 1};
    QBrush Brush{Qt::white};
    QFont Font{"Arial", 11};

    // Draws the control in the report's final pass only; the band offset (mm)
    // is added to its position.
    void Print(PitCanvas &canvas, double bandX, double bandY, bool finalPass);

  protected:
    virtual void Draw(PitCanvas &canvas, const QRect &r) = 0;
    // A character centred in the cell [left, left + width), top at y.
    void CentreChar(PitCanvas &canvas, int left, int width, int y, QChar c);
    // A comb of n cells: base line and ticks of a third of the height.
    void DrawComb(PitCanvas &canvas, const QRect &r, int n, const QString &text);
};

class TQRMonth : public TQRCustomPit {
  public:
    TQRMonth() : TQRCustomPit(11, 5) {}
    int Month() const { return month_; }
    void SetMonth(int month); // below 100 only
    bool PrintZero = true;

  protected:
    void Draw(PitCanvas &canvas, const QRect &r) override;

  private:
    int month_ = 1;
};

class TQRYear : public TQRCustomPit {
  public:
    TQRYear() : TQRCustomPit(22, 5) {}
    int Year() const { return year_; }
    void SetYear(int year); // 0 or 1901 to 2099 only

  protected:
    void Draw(PitCanvas &canvas, const QRect &r) override;

  private:
    int year_ = 2000;
};

class TQRDate : public TQRCustomPit {
  public:
    TQRDate() : TQRCustomPit(48, 5) {}
    QDate Date; // a null date prints the empty comb

  protected:
    void Draw(PitCanvas &canvas, const QRect &r) override;
};

class TQRNIP : public TQRCustomPit {
  public:
    TQRNIP() : TQRCustomPit(65, 5) {}
    QString NIP;

  protected:
    void Draw(PitCanvas &canvas, const QRect &r) override;
};

class TQRPlotek : public TQRCustomPit {
  public:
    TQRPlotek() : TQRCustomPit(21, 5) {}
    QString Text;
    int Ilosc() const { return ilosc_; }
    void SetIlosc(int cells); // 1 to 100 only

  protected:
    void Draw(PitCanvas &canvas, const QRect &r) override;

  private:
    int ilosc_ = 4;
};

class TQRCheckBox : public TQRCustomPit {
  public:
    TQRCheckBox() : TQRCustomPit(3, 3) {}
    bool Checked = false;

  protected:
    void Draw(PitCanvas &canvas, const QRect &r) override;
};

enum THorAlignment { haLeft, haCenter, haRight };
enum TVertAlignment { vaTop, vaCenter, vaBottom };

class TQRCell : public TQRCustomPit {
  public:
    TQRCell() : TQRCustomPit(50, 9) {}
    QString Caption;
    THorAlignment HorAlignment = haLeft;
    TVertAlignment VertAlignment = vaTop;

  protected:
    void Draw(PitCanvas &canvas, const QRect &r) override;
};

enum TTextAlignment { taLeftJustify, taRightJustify, taCenter };

// A framed box with its small caption; the base of the value boxes.
class TQRCustomBox : public TQRCustomPit {
  public:
    TQRCustomBox();
    QString Caption;
    QFont CaptionFont{"Arial", 7};
    QChar ZnakOdstepuGora = 'M'; // its width indents the caption and a left text
    QChar ZnakOdstepuDol = 'M';  // its width is the right indent of an amount

  protected:
    void Draw(PitCanvas &canvas, const QRect &r) override;
    // The value's room: below the caption, indented from the frame.
    QRect ValueArea(PitCanvas &canvas, const QRect &r) const;
    // The value in the value font, smaller when it does not fit (see
    // PitCanvas::FitFont) and cut at the value's room.
    void DrawValue(PitCanvas &canvas, const QRect &r, const QString &text, TTextAlignment align);
};

class TQRTextBox : public TQRCustomBox {
  public:
    QString Text;
    TTextAlignment TextAlignment = taLeftJustify;

  protected:
    void Draw(PitCanvas &canvas, const QRect &r) override;
};

// A whole-zloty amount.
class TQRIntBox : public TQRCustomBox {
  public:
    Money Value;
    bool PrintZL = false;
    bool PrintZero = true;

  protected:
    void Draw(PitCanvas &canvas, const QRect &r) override;
};

// An amount with grosze, or in whole zlotys.
class TQRCurrBox : public TQRCustomBox {
  public:
    Money Value;
    bool IntValue = false;
    bool PrintZL = false;
    bool PrintZero = true;
    QString Text() const; // what the box prints

  protected:
    void Draw(PitCanvas &canvas, const QRect &r) override;
};

// Lines of text one under another, without a frame (inside a caption box).
class TQRMemo : public TQRCustomPit {
  public:
    TQRMemo() : TQRCustomPit(50, 9) {}
    QStringList Lines;

  protected:
    void Draw(PitCanvas &canvas, const QRect &r) override;
};

enum TFormularz {
    fmPit4,
    fmPit4R,
    fmPit5,
    fmPit5L,
    fmPit5A,
    fmPit5X,
    fmPit13,
    fmPit28,
    fmPit36,
    fmPit36L,
    fmPit37,
    fmPit38,
    fmPitB,
    fmPitD,
    fmPit2K,
    fmPitM,
    fmPitO,
    fmPit28A,
    fmPit28B,
    fmNip1,
    fmNip2,
    fmNip3,
    fmNip1A,
    fmNip2A,
    fmNipB,
    fmNipC,
    fmNipD,
    fmVat7,
    fmVatR,
    fmVatRUE,
    fmVatUE,
    fmVatUEA,
    fmVatUEB,
    fmIft1,
    fmCit2,
    fmSSER,
    fmVZM1,
    fmVZM1A,
    fmVZM1B
};

// The footer: form symbol and version, page number and page count.
class TQRPitFooter : public TQRCustomPit {
  public:
    TQRPitFooter() : TQRCustomPit(38, 6) {}
    TFormularz Formularz() const { return formularz_; }
    void SetFormularz(TFormularz f); // also lowers PageNo to the page count
    int PageNo() const { return pageNo_; }
    void SetPageNo(int page); // above 0 only
    QString Version() const { return version_; }
    void SetVersion(const QString &version);
    QString Symbol() const;
    int PageCount() const { return pageCount_; }

  protected:
    void Draw(PitCanvas &canvas, const QRect &r) override;

  private:
    int CountFor(TFormularz f) const;
    TFormularz formularz_ = fmPit28;
    int pageNo_ = 1;
    QString version_ = "9";
    int pageCount_ = 4;
};
