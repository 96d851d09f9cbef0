// PIT-38 page 2: the rest of part D (34, 35), the other taxes and the
// settlement (E), the months (F), the attachments and other information (G),
// the public-benefit organisation (H), the signatures (I) and the office's
// notes (J).
#include "forms/pit38/pit38.h"
#include "print/common/pagefill.h"
#include "print/pit38/pit38pages.h"

#include <QLocale>

using namespace pagefill;

namespace {

QString Title(const char *letter) {
    return QString::fromUtf8(Pit38Section(letter));
}

constexpr double kLineHeight = 8.6;
constexpr double kMonthWidth = kBandWidth / 6;
constexpr double kCountWidth = 30.0;

} // namespace

TPit38_2Prev::TPit38_2Prev(const TPit38 &model) : TPit38Page(model) {
    Section(*this, 0, Title("D") + QString::fromUtf8(" (ciąg dalszy)"), 6.0);
    double top = 6.0;
    for (int n = 34; n <= 35; ++n, top += kLineHeight)
        pit38print::AddLine(*this, model_, n, top, kLineHeight);
    Section(*this, top, Title("E"), 6.0);
    top += 6.0;
    Label(*this, 1.5, top, 188, 5.0,
          QString::fromUtf8("Kwoty należy wpisać po zaokrągleniu do pełnych złotych."), 6.5);
    top += 5.0;
    for (int n = 36; n <= 44; ++n, top += kLineHeight)
        pit38print::AddLine(*this, model_, n, top, kLineHeight);
    top = AddMonths(top);
    top = AddAttachments(top);
    AddClosing(top);
    Footer(151.9, 277.0, 2);
}

// Positions 45 to 56 under the months' names, in two rows of six.
double TPit38_2Prev::AddMonths(double top) {
    Section(*this, top, Title("F"), 6.0);
    top += 6.0;
    const QLocale polish(QLocale::Polish);
    for (int half = 0; half < 2; ++half) {
        for (int i = 0; i < 6; ++i) {
            const int month = half * 6 + i + 1;
            const double left = i * kMonthWidth;
            AddFrame({left, top, kMonthWidth, 5.0, true});
            AddText({left, top, kMonthWidth,
                     QString("%1. %2").arg(month).arg(polish.standaloneMonthName(month)), 6.5, true,
                     true, Qt::AlignCenter, 5.0});
            AmountBox(*this, model_, 44 + month, left, top + 5.0, kMonthWidth, 8.6);
        }
        top += 13.6;
    }
    return top;
}

// The counts of NIP-3 (57) and PIT/ZG (58) and the other information (59).
double TPit38_2Prev::AddAttachments(double top) {
    Section(*this, top, Title("G"), 6.0);
    Label(*this, 1.5, top + 6.0, 188, 5.0,
          QString::fromUtf8("Należy podać liczbę załączników dołączonych do zeznania."), 6.5);
    top += 11.0;
    const char *symbols[] = {"NIP-3", "PIT/ZG"};
    for (int i = 0; i < 2; ++i) {
        const double left = i * kCountWidth;
        AddFrame({left, top, kCountWidth, 5.0, true});
        AddText({left, top, kCountWidth, symbols[i], 7, true, true, Qt::AlignCenter, 5.0});
        TextBox(*this, left, top + 5.0, kCountWidth, 9.0, QString::number(57 + i) + ".", taCenter)
            ->Name = "F" + QString::number(57 + i);
    }
    top += 14.0;
    TextBox(*this, 0, top, kBandWidth, 9.0,
            QString::fromUtf8("59. Inne informacje, w tym ułatwiające kontakt z podatnikiem"))
        ->Name = "F59";
    return top + 9.5;
}

// The public-benefit organisation, the signatures and the office's boxes.
void TPit38_2Prev::AddClosing(double top) {
    top = PublicBenefit(*this, model_, top, Title("H"), 60, 34, 5.5) + 0.5;
    Section(*this, top, Title("I"), 6.0);
    top += 6.0;
    AddCaptionBox(0, top, 95.0, 11.0, "63. Podpis podatnika", false);
    TextBox(*this, 95.0, top, 95.1, 11.0,
            QString::fromUtf8("64. Imię i nazwisko oraz podpis pełnomocnika"))
        ->Name = "F64";
    top += 11.5;
    Section(*this, top, Title("J"), 6.0);
    top += 6.0;
    AddCaptionBox(0, top, 95.0, 12.0, "65. Identyfikator przyjmującego formularz", true);
    AddCaptionBox(95.0, top, 95.1, 12.0, QString::fromUtf8("66. Podpis przyjmującego formularz"),
                  true);
    PenaltyNote(*this, top + 12.5, 8.0);
}

void TPit38_2Prev::BeforePrint() {
    FillAmounts(*this, model_, 34, 56);
    FillAmounts(*this, model_, 62, 62);
    for (int n = 57; n <= 58; ++n)
        SetText(*this, n,
                model_.GetDruk(n) ? QString::number(model_.AttachmentCount(n)) : QString());
    for (int n : {59, 60, 61, 64})
        SetText(*this, n, Upper(model_.Text(n)));
}
