// PIT-38 page 1: the head of the form, parts A (office and purpose), B (the
// identity and address), C (the income of art.30b) and D up to position 33.
#include "forms/pit38/pit38.h"
#include "print/common/pagefill.h"
#include "print/pit38/pit38pages.h"

#include <utility>

using namespace pagefill;

namespace {

QString Title(const char *letter) {
    return QString::fromUtf8(Pit38Section(letter));
}

const std::pair<const char *, const char *> kBasis[] = {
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

constexpr double kBasisTop = 44.0, kBasisRow = 8.2;
constexpr double kPartA = 78.4, kPartB = 102.2, kPartC = 151.0;

} // namespace

void TPit38Page::Footer(double left, double top, int pageNo) {
    auto *footer = Add<TQRPitFooter>(left, top, 38, 6);
    footer->SetFormularz(fmPit38);
    footer->SetVersion("4");
    footer->SetPageNo(pageNo);
    footer->Font.setPointSize(11);
}

TPit38_1Prev::TPit38_1Prev(const TPit38 &model) : TPit38Page(model) {
    AddHead();
    Section(*this, kPartA, Title("A"), 6.0);
    AddFrame({0, kPartA + 6.0, 7.1, 17.8, true});
    TextBox(*this, 7.1, kPartA + 6.0, 183.0, 9.0,
            QString::fromUtf8("5. Urząd skarbowy, do którego adresowane jest zeznanie"))
        ->Name = "F5";
    const double purpose = kPartA + 15.0;
    AddCaptionBox(7.1, purpose, 183.0, 8.8,
                  QString::fromUtf8("6. Cel złożenia formularza (zaznaczyć właściwy kwadrat):"),
                  false);
    Add<TQRCheckBox>(67.7, purpose + 4.7, 2.6, 2.6, "F6_1");
    Label(*this, 71.0, purpose + 3.3, 34, 5, QString::fromUtf8("1. złożenie zeznania"), 7, false,
          false);
    Add<TQRCheckBox>(108.0, purpose + 4.7, 2.6, 2.6, "F6_2");
    Label(*this, 111.3, purpose + 3.3, 40, 5, QString::fromUtf8("2. korekta zeznania"), 7, false,
          false);

    Section(*this, kPartB, Title("B"), 6.0);
    AddFrame({0, kPartB + 6.0, 7.1, 42.2, true});
    PersonBoxes(*this, 7, kPartB + 6.0, true);
    double top = AddIncome(kPartC);
    Section(*this, top, Title("D"), 6.0);
    top += 6.0;
    for (int n = 28; n <= 33; ++n, top += 9.0)
        pit38print::AddLine(*this, model_, n, top, 9.0);
    Footer(151.7, 275.4, 1);
}

void TPit38_1Prev::AddHead() {
    PersonReturnHead(*this, "PIT-38");
    AddFrame({0, kBasisTop, kBandWidth, kBasisRow * 4 + 1.6, true});
    double top = kBasisTop + 0.8;
    for (const auto &[head, text] : kBasis) {
        Label(*this, 2.0, top, 28, 5, QString::fromUtf8(head), 7, true);
        Label(*this, 30.0, top, 158, kBasisRow, QString::fromUtf8(text), 6.5);
        top += kBasisRow;
    }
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
