// PIT-36L page 1: the head of the form, parts A (office and purpose), B (the
// identity and address), C (the additional information), D (the income of the
// business and of special agricultural production) and E (the deductions).
#include "forms/pit36l/pit36l.h"
#include "print/common/pagefill.h"
#include "print/pit36l/pit36lpages.h"

using namespace pagefill;
using pit36lprint::Title;

namespace {

const BasisRow kBasis[] = {
    {"Podstawa prawna:",
     "Art. 45 ust. 1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych "
     "(Dz. U. z 2000 r. Nr 14, poz. 176, z późn. zm.), zwanej dalej „ustawą”."},
    {"Składający:",
     "Formularz przeznaczony jest dla podatników osiągających dochody z pozarolniczej "
     "działalności gospodarczej lub działów specjalnych produkcji rolnej, opodatkowane według "
     "zasad określonych w art. 30c ustawy."},
    {"Termin składania:", "Do dnia 30 kwietnia roku następującego po roku podatkowym."},
    {"Miejsce składania:",
     "Urząd skarbowy, którym kieruje naczelnik urzędu skarbowego właściwy według miejsca "
     "zamieszkania podatnika w ostatnim dniu roku podatkowego."},
};

// The income table: the sources, then the five amount columns.
constexpr double kSourceWidth = 40.0;
constexpr double kColWidth = (kBandWidth - kSourceWidth) / 5;

constexpr double kBasisRow = 8.2;
constexpr double kPartC = 151.0;
constexpr double kLineHeight = 9.0;

} // namespace

void TPit36LPage::Footer(double left, double top, int pageNo) {
    PitFooter(*this, left, top, fmPit36L, "4", pageNo);
}

TPit36L_1Prev::TPit36L_1Prev(const TPit36L &model) : TPit36LPage(model) {
    PersonReturnHead(*this, "PIT-36L");
    LegalBasis(*this, kBasis, {kBasisRow * 4 + 1.6, 44.0 + 0.8, kBasisRow, 6.5, kBasisRow});
    PersonReturnParts(*this, Title("A"), Title("B"));
    AddDeductions(AddIncome(AddAdditional(kPartC)));
    Footer(151.7, 275.4, 1);
}

// The squares 20 and 21 and the year 22; gives the bottom.
double TPit36L_1Prev::AddAdditional(double top) {
    Section(*this, top, Title("C"), 6.0);
    top += 6.0;
    AddCaptionBox(0, top, kBandWidth, 8.0, QString(), false);
    Add<TQRCheckBox>(2.9, top + 2.7, 2.6, 2.6, "F20");
    Label(*this, 7.0, top, 180, 8.0,
          QString::fromUtf8("20. Podatnik był obowiązany do sporządzenia dokumentacji, o której "
                            "mowa w art. 25a ust. 1 ustawy (zaznaczyć, jeżeli tak)"),
          7, false, false);
    top += 8.0;
    AddCaptionBox(0, top, 128.0, 9.0, QString(), false);
    Add<TQRCheckBox>(2.9, top + 3.2, 2.6, 2.6, "F21");
    Label(*this, 7.0, top, 119, 9.0,
          QString::fromUtf8("21. Podatnik korzystał w latach poprzednich ze zwolnienia, o którym "
                            "mowa w art. 44 ust. 7a ustawy (zaznaczyć, jeżeli tak)"),
          7, false, false);
    AddCaptionBox(128.0, top, kBandWidth - 128.0, 9.0,
                  QString::fromUtf8("22. Rok, w którym podatnik korzystał ze zwolnienia"), false);
    Add<TQRYear>(150.0, top + 3.6, 22.7, 4.9, "F22");
    return top + 10.0;
}

// The column heads, then row a (23 to 27) and row b (28 to 32); gives the bottom.
double TPit36L_1Prev::AddIncome(double top) {
    Section(*this, top, Title("D"), 6.0);
    top += 6.0;
    for (int c = 0; c < 6; ++c) {
        const double left = c == 0 ? 0 : kSourceWidth + (c - 1) * kColWidth;
        const double width = c == 0 ? kSourceWidth : kColWidth;
        AddFrame({left, top, width, 8.0, true});
        AddText({left + 0.8, top, width - 1.6, QString::fromUtf8(Pit36LIncomeHead(c)), 6.5, true,
                 true, Qt::AlignCenter, 8.0});
        AddFrame({left, top + 8.0, width, 4.5, true});
        AddText(
            {left, top + 8.3, width, QString::number(c + 1), 7, false, true, Qt::AlignHCenter, 0});
    }
    top += 12.5;
    int n = 23;
    for (int r = 0; r < 2; ++r, top += kLineHeight) {
        AddFrame({0, top, kSourceWidth, kLineHeight, true});
        Label(*this, 1.0, top, kSourceWidth - 1.5, kLineHeight,
              QString::fromUtf8(Pit36LIncomeRow(r)), 6.5);
        for (int c = 0; c < 5; ++c)
            AmountBox(*this, model_, n++, kSourceWidth + c * kColWidth, top, kColWidth,
                      kLineHeight);
    }
    return top + 1.0;
}

// The past losses 33 with their sources, the contributions 34 and the income 35.
void TPit36L_1Prev::AddDeductions(double top) {
    Section(*this, top, Title("E"), 6.0);
    top += 6.0;
    Label(*this, 1.5, top, 40, kLineHeight, QString::fromUtf8(Pit36LLine(33)), 6.5);
    TextBox(*this, 42.0, top, kPairLeft[0] - 42.0, kLineHeight,
            QString::fromUtf8("Źródła strat (rok i źródło przychodów)"))
        ->Name = "F" + QString::number(TPit36L::kStraty);
    AmountBox(*this, model_, 33, kPairLeft[0], top, kSingleWidth, kLineHeight);
    pit36lprint::AddLines(*this, model_, 34, 35, top + kLineHeight, kLineHeight);
}

void TPit36L_1Prev::BeforePrint() {
    FillPersonReturnHead(*this, model_);
    static_cast<TQRCheckBox *>(Find("F20"))->Checked = model_.Flag(20);
    static_cast<TQRCheckBox *>(Find("F21"))->Checked = model_.Flag(21);
    auto *year = static_cast<TQRYear *>(Find("F22"));
    year->SetYear(0); // a year the comb cannot show leaves it empty
    if (model_.GetDruk(22))
        year->SetYear(model_.Rok());
    SetText(*this, TPit36L::kStraty, Upper(model_.Text(TPit36L::kStraty)));
    FillAmounts(*this, model_, 23, 35);
}
