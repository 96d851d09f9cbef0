// PIT-36L page 3: the rest of part I (61, 62), the amount to pay or the
// overpayment (J), the months (K to M), the attachments (N), the other
// information (O), the public-benefit organisation (P), the signatures (Q) and
// the office's notes (R).
#include "forms/common/months.h"
#include "forms/pit36l/pit36l.h"
#include "print/common/pagefill.h"
#include "print/pit36l/pit36lpages.h"

using namespace pagefill;
using pit36lprint::AddLines;
using pit36lprint::Title;

namespace {

constexpr double kLineHeight = 8.6;
constexpr double kMonthWidth = kBandWidth / 6;
constexpr double kCountWidth = kBandWidth / 6;
const char *const kQuarters[] = {"I", "II", "III", "IV"};

// The head of a month's box; in the advances (M) the last month of a quarter
// also stands for the quarter.
QString MonthHead(int month, bool quarters) {
    QString head = QString("%1. %2").arg(month).arg(QString::fromUtf8(kMonthNames[month - 1]));
    if (quarters && month % 3 == 0)
        head += QString::fromUtf8(" / %1 kw.").arg(kQuarters[month / 3 - 1]);
    return head;
}

} // namespace

TPit36L_3Prev::TPit36L_3Prev(const TPit36L &model) : TPit36LPage(model) {
    Section(*this, 0, Title("I") + QString::fromUtf8(" (ciąg dalszy)"), 6.0);
    double top = AddLines(*this, model_, 61, 62, 6.0, kLineHeight);
    Section(*this, top, Title("J"), 6.0);
    top = AddLines(*this, model_, 63, 64, top + 6.0, kLineHeight);
    top = AddMonths(top, "K", 65);
    top = AddMonths(top, "L", 77);
    top = AddMonths(top, "M", 89);
    AddClosing(AddAttachments(top));
    Footer(151.9, 277.0, 3);
}

// Twelve positions from `first` under the months' names, in two rows of six.
double TPit36L_3Prev::AddMonths(double top, const char *letter, int first) {
    Section(*this, top, Title(letter), 6.0);
    top += 6.0;
    const bool quarters = first == 89;
    for (int half = 0; half < 2; ++half, top += 13.1) {
        for (int i = 0; i < 6; ++i) {
            const int month = half * 6 + i + 1;
            const double left = i * kMonthWidth;
            AddFrame({left, top, kMonthWidth, 4.5, true});
            AddText({left, top, kMonthWidth, MonthHead(month, quarters), 6.5, true, true,
                     Qt::AlignCenter, 4.5});
            AmountBox(*this, model_, first + month - 1, left, top + 4.5, kMonthWidth, 8.6);
        }
    }
    return top;
}

// The counts of the attachments (101 to 104) and of the documents 105 and 106.
double TPit36L_3Prev::AddAttachments(double top) {
    Section(*this, top, Title("N"), 6.0);
    Label(*this, 1.5, top + 6.0, 188, 5.0,
          QString::fromUtf8("Należy podać liczbę załączników dołączonych do zeznania."), 6.5);
    top += 11.0;
    const char *heads[] = {"PIT/B",
                           "PIT/Z",
                           "PIT/ZG",
                           "NIP-1 lub NIP-3",
                           "Sprawozdanie finansowe",
                           "Uzgodnienie metody ustalania cen transakcyjnych"};
    for (int i = 0; i < 6; ++i) {
        const double left = i * kCountWidth;
        AddFrame({left, top, kCountWidth, 9.0, true});
        AddText({left + 0.5, top, kCountWidth - 1, QString::fromUtf8(heads[i]), 6.5, true, true,
                 Qt::AlignCenter, 9.0});
        TextBox(*this, left, top + 9.0, kCountWidth, 8.6, QString::number(101 + i) + ".", taCenter)
            ->Name = "F" + QString::number(101 + i);
    }
    return top + 17.6;
}

// The other information, the public-benefit organisation, the signatures and
// the office's boxes.
void TPit36L_3Prev::AddClosing(double top) {
    Section(*this, top, Title("O"), 6.0);
    top += 6.0;
    TextBox(*this, 0, top, kBandWidth, 9.0,
            QString::fromUtf8("107. Inne informacje, w tym ułatwiające kontakt z podatnikiem"))
        ->Name = "F107";
    top = PublicBenefit(*this, model_, top + 9.0, Title("P"), 108, 51, 5.0);
    Section(*this, top, Title("Q"), 6.0);
    top += 6.0;
    AddCaptionBox(0, top, 95.0, 11.0, "111. Podpis podatnika", false);
    TextBox(*this, 95.0, top, 95.1, 11.0,
            QString::fromUtf8("112. Imię i nazwisko oraz podpis pełnomocnika"))
        ->Name = "F112";
    top += 11.0;
    Section(*this, top, Title("R"), 6.0);
    top += 6.0;
    AddCaptionBox(0, top, 95.0, 11.0, "113. Identyfikator przyjmującego formularz", true);
    AddCaptionBox(95.0, top, 95.1, 11.0, QString::fromUtf8("114. Podpis przyjmującego formularz"),
                  true);
    PenaltyNote(*this, top + 11.5, 7.0);
}

void TPit36L_3Prev::BeforePrint() {
    FillAmounts(*this, model_, 61, 100);
    FillAmounts(*this, model_, 110, 110);
    for (int n = 101; n <= 106; ++n)
        SetText(*this, n, pit36lprint::Count(model_, n));
    for (int n : {107, 108, 109, 112})
        SetText(*this, n, Upper(model_.Text(n)));
}
