#pragma once

#include "print/common/page.h"

#include <QString>
#include <QStringList>

class TFormModel;

// Shared steps of the page fills and layouts of the forms.
namespace pagefill {

// A label of the official form wrapped in its box.
void Label(TPitPage &page, double left, double top, double width, double height,
           const QString &text, double size = 6.5, bool bold = false, bool shaded = true);
// A section heading ("A. MIEJSCE I CEL SKŁADANIA ZEZNANIA") on a shaded strip.
void Section(TPitPage &page, double top, const QString &text, double height = 5.0);
// An amount box named "F" + position, captioned "35.", in whole zlotys when
// the form's table says so.
TQRCurrBox *AmountBox(TPitPage &page, const TFormModel &model, int n, double left, double top,
                      double width, double height);
// A framed text value with its caption.
TQRTextBox *TextBox(TPitPage &page, double left, double top, double width, double height,
                    const QString &caption, TTextAlignment align = taLeftJustify);
// Every amount box of the page takes the model's value when the model prints
// the position, and prints nothing otherwise (a printed 0 shows 0,00).
void FillAmounts(const TPitPage &page, const TFormModel &model, int first, int last);
QString Upper(const QString &text);
QString Lines(const QStringList &lines); // joined with line breaks, upper case

} // namespace pagefill
