#include "print/common/pagefill.h"

#include "forms/common/formmodel.h"

#include <QLocale>

namespace pagefill {

void Label(TPitPage &page, double left, double top, double width, double height,
           const QString &text, double size, bool bold, bool shaded) {
    StaticText t{left,  top, width, text, size, bold, shaded, Qt::AlignLeft | Qt::AlignVCenter,
                 height};
    page.AddText(t);
}

void Section(TPitPage &page, double top, const QString &text, double height) {
    page.AddFrame({0, top, 190.1, height, true});
    page.AddText({1.5, top, 188, text, 8, true, true, Qt::AlignLeft | Qt::AlignVCenter, height});
}

TQRCurrBox *AmountBox(TPitPage &page, const TFormModel &model, int n, double left, double top,
                      double width, double height) {
    auto *box = page.Add<TQRCurrBox>(left, top, width, height, "F" + QString::number(n));
    box->Caption = QString::number(n) + ".";
    const Position *p = model.Def().Find(n);
    box->IntValue = p && p->Has(kWhole);
    return box;
}

TQRTextBox *TextBox(TPitPage &page, double left, double top, double width, double height,
                    const QString &caption, TTextAlignment align) {
    auto *box = page.Add<TQRTextBox>(left, top, width, height);
    box->Caption = caption;
    box->TextAlignment = align;
    return box;
}

void FillAmounts(const TPitPage &page, const TFormModel &model, int first, int last) {
    for (int n = first; n <= last; ++n) {
        TQRCurrBox *box = page.Amount(n);
        if (!box)
            continue;
        const bool printed = model.GetDruk(n);
        box->PrintZero = printed;
        box->Value = printed ? model.GetPole(n) : Money();
    }
}

QString Upper(const QString &text) {
    return QLocale(QLocale::Polish).toUpper(text);
}

QString Lines(const QStringList &lines) {
    return Upper(lines.join('\n'));
}

} // namespace pagefill
