#pragma once

#include "app/money.h"

#include <QColor>
#include <QFlags>
#include <QLineEdit>
#include <optional>

// The amount input of every form editor: a right-aligned edit of one Money
// value with optional limits and an empty state distinct from zero.
class TAmtEditCalc : public QLineEdit {
    Q_OBJECT
  public:
    enum CheckOption {
        coCheckLowLimit = 0x1,
        coCheckHighLimit = 0x2,
        coCheckOnChange = 0x4,
        coCheckOnExit = 0x8,
        coCropBeyondLimit = 0x10,
    };
    Q_DECLARE_FLAGS(CheckOptions, CheckOption)

    // The error text shown when an unreadable amount is left.
    static const QString kInvalidText;

    explicit TAmtEditCalc(QWidget *parent = nullptr);

    // The amount cropped to the enabled limits.
    Money Value() const;
    void SetValue(Money value);
    // The amount read from the text as it stands now.
    Money ValueReal() const;

    Money LowLimit() const { return low_; }
    Money HighLimit() const { return high_; }
    void SetLowLimit(Money limit);
    void SetHighLimit(Money limit);
    CheckOptions GetCheckOptions() const { return options_; }
    void SetCheckOptions(CheckOptions options);

    bool IsEmpty() const;
    void SetIsEmpty(bool empty);

    QColor Color() const { return color_; }
    QColor ColorAbove() const { return colorAbove_; }
    QColor ColorBelow() const { return colorBelow_; }
    void SetColor(const QColor &c);
    void SetColorAbove(const QColor &c);
    void SetColorBelow(const QColor &c);
    // The background colour now shown.
    QColor ShownColor() const;

    QString DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString &format);

    // Leaves the field as losing the focus would: reads the text and, when
    // it is unreadable with coCheckOnExit set, reports it and answers false.
    // Editors call it before saving so the focused field is committed.
    bool CommitEdit();
    // False while the text being typed is no amount (also after leaving it
    // was refused): such a field must not be saved.
    bool Readable() const;
    // Between entering the field and leaving it: a dialog opened meanwhile
    // does not end the editing, and what was typed stays.
    bool Editing() const { return editing_; }
    // Whether the text differs from what the field showed when it was
    // entered (or last set while focused): only a changed text is written.
    bool Changed() const { return editing_ && text() != enteredText_; }

  signals:
    // The user left the control with a readable amount that he changed.
    void Exited();
    // The user left the control with a readable amount, changed or not.
    void Left();

  protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

  private:
    struct Reading {
        Money value;
        bool ok = true;
    };
    // The amounts the control reads at all; a text beyond them is no amount.
    static constexpr Money kMin = -kAmountLimit;
    static constexpr Money kMax = kAmountLimit;
    static bool InRange(Money m) { return kMin <= m && m <= kMax; }

    Reading Parse(const QString &text) const;
    Money Crop(Money v) const;
    void ShowEditText();
    void ShowDisplayText();
    void Paint(const QColor &c);
    void OnTextEdited();
    QString EditText() const;

    Money value_;
    Money low_ = kMin;
    Money high_ = kMax;
    CheckOptions options_;
    QColor color_;
    QColor colorAbove_{0, 255, 255};
    QColor colorBelow_{0, 255, 0};
    QString displayFormat_;
    QColor shown_;
    bool empty_ = true;
    bool editing_ = false;
    QString enteredText_; // the text shown on entering the field
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TAmtEditCalc::CheckOptions)

// Formats an amount with one section of a number format such as "#,##0.00";
// an empty format gives the amount as money, "1 302,00 zł".
QString FormatAmount(Money value, const QString &format);
