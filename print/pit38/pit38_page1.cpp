// PIT-38 page 1: the head of the form, parts A (office and purpose), B (the
// identity and address), C (the income of art.30b) and D up to position 33.
#include "forms/pit38/pit38.h"
#include "print/common/pagefill.h"
#include "print/pit38/pit38pages.h"

using namespace pagefill;

namespace {

QString Title(const char *letter) {
    return QString::fromUtf8(Pit38Section(letter));
}

const BasisRow kBasis[] = {
    {"Podstawa prawna:",
     "Art. 45 ust. 1a pkt 1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób "
     "fizycznych (Dz. U. z 2000 r. Nr 14, poz. 176, z późn. zm.), zwanej dalej „ustawą”."},
    {"Składający:",
     "Formularz przeznaczony jest dla podatników, którzy w roku podatkowym uzyskali dochody "
     "(ponieśli straty), o których mowa w art. 30b ustawy, a także dla podatników obowiązanych "
     "do wykazania podatku, o którym mowa w art. 30e ustawy, oraz zryczałtowanego podatku "
     "dochodowego niepobranego przez płatnika."},
    {"Termin składania:", "Do dnia 30 kwietnia roku następującego po roku podatkowym."},
    {"Miejsce składania:",
     "Urząd skarbowy, którym kieruje naczelnik urzędu skarbowego właściwy według miejsca "
     "zamieszkania podatnika w ostatnim dniu roku podatkowego."},
};

// The income table: the sources in column a, then b to e.
constexpr double kSourceWidth = 58.1;
constexpr double kColWidth = (kBandWidth - kSourceWidth) / 4;
const char *const kColumns[] = {"Źródła przychodów", "Przychód", "Koszty uzyskania przychodów",
                                "Dochód (b - c)", "Strata (c - b)"};

constexpr double kBasisRow = 8.2;
constexpr double kPartC = 151.0;

} // namespace

void TPit38Page::Footer(double left, double top, int pageNo) {
    PitFooter(*this, left, top, fmPit38, "4", pageNo);
}

TPit38_1Prev::TPit38_1Prev(const TPit38 &model) : TPit38Page(model) {
    PersonReturnHead(*this, "PIT-38");
    LegalBasis(*this, kBasis, {kBasisRow * 4 + 1.6, 44.0 + 0.8, kBasisRow, 6.5, kBasisRow});
    PersonReturnParts(*this, Title("A"), Title("B"));
    double top = AddIncome(kPartC);
    Section(*this, top, Title("D"), 6.0);
    top += 6.0;
    for (int n = 28; n <= 33; ++n, top += 9.0)
        pit38print::AddLine(*this, model_, n, top, 9.0);
    Footer(151.7, 275.4, 1);
}

// Rows 1 (PIT-8C) and 2 (other revenue) with revenue and costs, row 3 the
// totals with the income or the loss; gives the bottom.
double TPit38_1Prev::AddIncome(double top) {
    Section(*this, top, Title("C"), 6.0);
    Label(*this, 1.5, top + 6.0, 188, 5.0,
          QString::fromUtf8("Należy wypełnić na podstawie informacji PIT-8C lub na podstawie "
                            "własnych dokumentów."),
          6.5);
    top += 11.0;
    const char *letters = "abcde";
    for (int c = 0; c < 5; ++c) {
        const double left = c == 0 ? 0 : kSourceWidth + (c - 1) * kColWidth;
        const double width = c == 0 ? kSourceWidth : kColWidth;
        AddFrame({left, top, width, 8.0, true});
        AddText({left + 0.8, top, width - 1.6, QString::fromUtf8(kColumns[c]), 6.5, true, true,
                 Qt::AlignCenter, 8.0});
        AddFrame({left, top + 8.0, width, 4.5, true});
        AddText({left, top + 8.3, width, QString(letters[c]), 7, false, true, Qt::AlignHCenter, 0});
    }
    top += 12.5;
    const char *rows[] = {"1. Przychody wykazane w części E informacji PIT-8C", "2. Inne przychody",
                          "3. Razem (suma kwot z wierszy 1 i 2)"};
    int n = 20;
    for (int r = 0; r < 3; ++r) {
        const double height = r == 0 ? 9.0 : 8.0;
        AddFrame({0, top, kSourceWidth, height, true});
        Label(*this, 1.0, top, kSourceWidth - 1.5, height, QString::fromUtf8(rows[r]), 6.5, r == 2);
        for (int c = 0; c < 4; ++c) {
            const double left = kSourceWidth + c * kColWidth;
            if (r < 2 && c >= 2)
                AddCaptionBox(left, top, kColWidth, height, QString(), true);
            else
                AmountBox(*this, model_, n++, left, top, kColWidth, height);
        }
        top += height;
    }
    return top + 1.0;
}

void TPit38_1Prev::BeforePrint() {
    FillPersonReturnHead(*this, model_);
    FillAmounts(*this, model_, 20, 33);
}
