// PIT-36 page 2: part D.1 and D.2, the income tables of the taxpayer and the
// spouse with the sources as rows and the columns a to f.
#include "forms/pit36/pit36.h"
#include "print/common/pagefill.h"
#include "print/pit36/pit36pages.h"

using namespace pagefill;

namespace {

constexpr double kLefts[] = {51.1, 78.6, 106.1, 133.6, 161.1};
constexpr double kWidths[] = {27.8, 27.8, 27.8, 27.8, 28.8};
constexpr double kRowHeights[] = {11.0, 8.2, 8.2, 8.2, 8.2, 8.2, 8.2, 8.2};
constexpr double kExemptHeight = 6.5, kTotalHeight = 7.0;

QString Title(const char *letter) {
    return QString::fromUtf8(Pit36Section(letter));
}

} // namespace

TPit36_2Prev::TPit36_2Prev(const TPit36 &model) : TPit36Page(model) {
    Section(*this, 0, Title("D"), 6.0);
    Label(*this, 1.5, 6.0, 188, 6.5,
          QString::fromUtf8("Należy wypełnić na podstawie informacji otrzymanych od płatników "
                            "lub na podstawie własnych dokumentów. Kwoty zaliczek (kolumna f) "
                            "należy wpisać po zaokrągleniu do pełnych złotych."),
          6.5, false, true);
    AddColumnHeads(12.5);
    Label(*this, 1.5, 31.6, 188, 5.5, Title("D.1"), 7.5, true);
    const double end = AddPerson(41, 37.1);
    Label(*this, 1.5, end, 188, 5.5,
          Title("D.2") + QString::fromUtf8("   Należy wypełnić w przypadku wspólnego "
                                           "opodatkowania dochodów małżonków."),
          7.5, true);
    AddPerson(84, end + 5.5);
    Footer(0.0, 277.0, 2);
}

void TPit36_2Prev::AddColumnHeads(double top) {
    const char *letters = "abcdef";
    AddFrame({0, top, 51.1, 19.1, true});
    Label(*this, 1.5, top, 48, 13.0, QString::fromUtf8(kPit36IncomeColumns[0]), 7, true);
    for (int c = 0; c < 5; ++c) {
        AddFrame({kLefts[c], top, kWidths[c], 14.0, true});
        Label(*this, kLefts[c] + 0.8, top, kWidths[c] - 1.6, 14.0,
              QString::fromUtf8(kPit36IncomeColumns[c + 1]), 6.5, true);
    }
    for (int c = 0; c < 6; ++c) {
        const double left = c == 0 ? 0 : kLefts[c - 1];
        const double width = c == 0 ? 51.1 : kWidths[c - 1];
        AddFrame({left, top + 14.0, width, 5.1, true});
        AddText(
            {left, top + 14.4, width, QString(letters[c]), 7, false, true, Qt::AlignHCenter, 0});
    }
}

// The rows of one person from its first position (41 or 84): the eight
// sources, the exempt income under the business row and the totals; gives the
// bottom of the table.
double TPit36_2Prev::AddPerson(int first, double top) {
    int n = first;
    for (int r = 0; r < 8; ++r) {
        const double height = kRowHeights[r];
        AddFrame({0, top, 51.1, height, true});
        Label(*this, 1.0, top, 49.5, height,
              QString("%1. ").arg(r + 1) + QString::fromUtf8(kPit36Sources[r]), 6);
        const bool pension = r == 1;
        for (int c = 0; c < 5; ++c) {
            if (pension && (c == 1 || c == 3)) {
                AddCaptionBox(kLefts[c], top, kWidths[c], height, QString(), true);
                continue;
            }
            AmountBox(*this, model_, n++, kLefts[c], top, kWidths[c], height);
        }
        top += height;
        if (r == 2) { // the exempt income of the business, in column d
            const int exempt = n++;
            AddFrame({0, top, 106.1, kExemptHeight, true});
            Label(*this, 1.0, top, 104, kExemptHeight, QString::fromUtf8(kPit36Exempt), 6);
            AmountBox(*this, model_, exempt, kLefts[2], top, kWidths[2], kExemptHeight);
            for (int c = 3; c < 5; ++c)
                AddCaptionBox(kLefts[c], top, kWidths[c], kExemptHeight, QString(), true);
            top += kExemptHeight;
        }
    }
    AddFrame({0, top, 51.1, kTotalHeight, true});
    Label(*this, 1.0, top, 49.5, kTotalHeight, "9. " + QString::fromUtf8(kPit36Sources[8]), 6.5,
          true);
    for (int c = 0; c < 5; ++c) {
        if (c == 3) {
            AddCaptionBox(kLefts[c], top, kWidths[c], kTotalHeight, QString(), true);
            continue;
        }
        AmountBox(*this, model_, n++, kLefts[c], top, kWidths[c], kTotalHeight);
    }
    return top + kTotalHeight;
}

void TPit36_2Prev::BeforePrint() {
    FillAmounts(*this, model_, 41, 126);
}
