// PIT-36 pages 3 and 4: the lines of parts D.3 to K, each with the form's
// wording and one amount across both columns or the taxpayer's and the
// spouse's under "podatnik" and "małżonek".
#include "forms/pit36/pit36.h"
#include "print/common/pagefill.h"
#include "print/pit36/pit36pages.h"

using namespace pagefill;

namespace {

// A part's title (with the column heads when it has pairs), or one line.
struct Item {
    const char *section; // a part's letter, or nullptr for a line
    int n;               // the line's first position; for a part, whether it has pairs
    bool pair;
};

Item Part(const char *letter, bool pairs = true) {
    return {letter, 0, pairs};
}
Item P(int n) {
    return {nullptr, n, true};
}
Item S(int n) {
    return {nullptr, n, false};
}

const std::vector<Item> &Page3() {
    static const std::vector<Item> items = {
        Part("D.3"), P(127), P(129), Part("E"), P(131),    P(133), P(135),    P(137), P(139),
        S(141),      P(142), S(144), S(145),    S(146),    P(147), Part("F"), P(149), P(151),
        P(153),      P(155), P(157), P(159),    Part("G"), S(161), P(162),    S(164)};
    return items;
}

const std::vector<Item> &Page4() {
    static const std::vector<Item> items = {
        Part("G"), S(165), S(166), P(167),           S(169),    Part("H"), P(170), P(172),
        S(174),    S(175), S(176), S(177),           Part("I"), P(178),    S(180), S(181),
        S(182),    S(183), S(184), Part("J"),        P(185),    P(187),    P(189), P(191),
        P(193),    P(195), P(197), Part("K", false), S(199),    S(200)};
    return items;
}

constexpr double kSectionHeight = 6.0, kHeadHeight = 5.0;

} // namespace

namespace pit36print {

void AddLines(TPitPage &page, const TPit36 &model, int pageNo) {
    const std::vector<Item> &items = pageNo == 3 ? Page3() : Page4();
    const double lineHeight = pageNo == 3 ? 9.4 : 8.4;
    double top = 0;
    for (const Item &item : items) {
        if (item.section) {
            QString title = QString::fromUtf8(Pit36Section(item.section));
            if (pageNo == 4 && std::string(item.section) == "G")
                title += QString::fromUtf8(" (ciąg dalszy)");
            Section(page, top, title, kSectionHeight);
            top += kSectionHeight;
            if (item.pair) {
                PairHeads(page, top, kHeadHeight);
                top += kHeadHeight;
            }
            continue;
        }
        const QString label = QString::fromUtf8(Pit36LineText(item.n));
        if (item.n == 133) // the sources of the losses stand in the line beside its text
            TextBox(page, 58.0, top, kPairLeft[0] - 58.0, lineHeight, "Rodzaj źródła")->Name =
                "F" + QString::number(TPit36::kStraty);
        if (item.pair)
            PairRow(page, model, item.n, top, lineHeight, item.n == 133 ? label + "," : label);
        else
            AmountRow(page, model, item.n, top, lineHeight, label);
        top += lineHeight;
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
