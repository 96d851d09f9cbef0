// PIT-36 pages 3 and 4: the lines of parts D.3 to K, each with the form's
// wording and one amount across both columns or the taxpayer's and the
// spouse's under "podatnik" and "małżonek".
#include "forms/pit36/pit36.h"
#include "print/common/pagefill.h"
#include "print/pit36/pit36pages.h"

#include <algorithm>

using namespace pagefill;

namespace {

constexpr double kSectionHeight = 6.0, kHeadHeight = 5.0;

} // namespace

namespace pit36print {

void AddLines(TPitPage &page, const TPit36 &model, int pageNo) {
    const double lineHeight = pageNo == 3 ? 9.4 : 8.4;
    double top = 0;
    for (const Pit36LinePart &part : Pit36LineParts(pageNo)) {
        Section(page, top, Pit36PartTitle(part), kSectionHeight);
        top += kSectionHeight;
        if (std::any_of(part.lines.begin(), part.lines.end(), Pit36PairLine)) {
            PairHeads(page, top, kHeadHeight);
            top += kHeadHeight;
        }
        for (int n : part.lines) {
            const QString label = QString::fromUtf8(Pit36LineText(n));
            if (n == 133) // the sources of the losses stand in the line beside its text
                TextBox(page, 58.0, top, kPairLeft[0] - 58.0, lineHeight, "Rodzaj źródła")->Name =
                    "F" + QString::number(TPit36::kStraty);
            if (Pit36PairLine(n))
                PairRow(page, model, n, top, lineHeight, n == 133 ? label + "," : label);
            else
                AmountRow(page, model, n, top, lineHeight, label);
            top += lineHeight;
        }
    }
}

} // namespace pit36print

TPit36_3Prev::TPit36_3Prev(const TPit36 &model) : TPit36Page(model) {
    pit36print::AddLines(*this, model_, 3);
    Footer(151.9, 277.0, 3);
}

void TPit36_3Prev::BeforePrint() {
    SetText(*this, TPit36::kStraty, Upper(model_.Text(TPit36::kStraty)));
    FillAmounts(*this, model_, 127, 164);
}

TPit36_4Prev::TPit36_4Prev(const TPit36 &model) : TPit36Page(model) {
    pit36print::AddLines(*this, model_, 4);
    Footer(151.9, 277.0, 4);
}

void TPit36_4Prev::BeforePrint() {
    FillAmounts(*this, model_, 165, 200);
}
