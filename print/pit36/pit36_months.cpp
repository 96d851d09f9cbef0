// PIT-36 page 5: parts L, M and N.1, the monthly amounts; and the monthly
// tables that page 6 shares.
#include "forms/pit36/pit36.h"
#include "print/common/pagefill.h"
#include "print/pit36/pit36pages.h"

using namespace pagefill;

namespace {

constexpr double kNameWidth = 22.0;
constexpr double kCellWidth = (kBandWidth - kNameWidth) / 6;
constexpr double kHeadHeight = 6.0, kValueHeight = 8.6;

QString Title(const char *letter) {
    return QString::fromUtf8(Pit36Section(letter));
}

} // namespace

namespace pit36print {

double AddMonths(TPitPage &page, const TPit36 &model, int first, std::pair<int, int> persons,
                 bool quarters, double top) {
    const char *names[] = {"podatnik", "małżonek"};
    for (int half = 0; half < 2; ++half) {
        page.AddFrame({0, top, kNameWidth, kHeadHeight, true});
        for (int i = 0; i < 6; ++i) {
            const int month = half * 6 + i;
            QString head = QString("%1. ").arg(month + 1) + QString::fromUtf8(kMonthNames[month]);
            if (quarters && month % 3 == 2)
                head += QString::fromUtf8(" / %1 kwartał")
                            .arg(QStringList{"I", "II", "III", "IV"}[month / 3]);
            const double left = kNameWidth + i * kCellWidth;
            page.AddFrame({left, top, kCellWidth, kHeadHeight, true});
            page.AddText(
                {left, top, kCellWidth, head, 6, true, true, Qt::AlignCenter, kHeadHeight});
        }
        top += kHeadHeight;
        for (int person = persons.first; person <= persons.second; ++person) {
            Label(page, 1.0, top, kNameWidth - 1.5, kValueHeight, QString::fromUtf8(names[person]),
                  6.5, true);
            page.AddFrame({0, top, kNameWidth, kValueHeight, true});
            for (int i = 0; i < 6; ++i)
                AmountBox(page, model, first + (person - persons.first) * 12 + half * 6 + i,
                          kNameWidth + i * kCellWidth, top, kCellWidth, kValueHeight);
            top += kValueHeight;
        }
    }
    return top;
}

} // namespace pit36print

TPit36_5Prev::TPit36_5Prev(const TPit36 &model) : TPit36Page(model) {
    double top = 0;
    for (const auto &[letter, first] : {std::pair{"L", 201}, {"M", 225}}) {
        Section(*this, top, Title(letter), 9.0);
        Label(*this, 1.5, top + 9.0, 188, 5.0,
              QString::fromUtf8("Kwoty należy wpisać po zaokrągleniu do pełnych złotych."), 6.5);
        top = pit36print::AddMonths(*this, model_, first, {0, 1}, false, top + 14.0) + 3.0;
    }
    Section(*this, top, Title("N"), 6.0);
    Label(*this, 1.5, top + 6.0, 188, 8.0,
          QString::fromUtf8("Podatnicy wpłacający zaliczki kwartalnie wpisują je w kolumnach "
                            "miesięcy kończących kwartał. Kwoty należy wpisać po zaokrągleniu do "
                            "pełnych złotych."),
          6.5);
    Label(*this, 1.5, top + 14.0, 188, 5.5, Title("N.1"), 7.5, true);
    pit36print::AddMonths(*this, model_, 249, {0, 0}, true, top + 19.5);
    Footer(151.9, 277.0, 5);
}

void TPit36_5Prev::BeforePrint() {
    FillAmounts(*this, model_, 201, 260);
}
