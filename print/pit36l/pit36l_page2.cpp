// PIT-36L page 2: the loss of relief (F), the tax (G), the tax due and the
// advances (H) and part I up to the tax paid abroad (60).
#include "forms/pit36l/pit36l.h"
#include "print/common/pagefill.h"
#include "print/pit36l/pit36lpages.h"

using namespace pagefill;
using pit36lprint::AddLines;
using pit36lprint::Title;

namespace {

constexpr double kLineHeight = 8.6;

} // namespace

TPit36L_2Prev::TPit36L_2Prev(const TPit36L &model) : TPit36LPage(model) {
    const struct {
        const char *letter;
        int first, last;
    } parts[] = {{"F", 36, 41}, {"G", 42, 44}, {"H", 45, 54}, {"I", 55, 60}};
    double top = 0;
    for (const auto &part : parts) {
        Section(*this, top, Title(part.letter), 6.0);
        top = AddLines(*this, model_, part.first, part.last, top + 6.0, kLineHeight);
    }
    Footer(151.9, 277.0, 2);
}

void TPit36L_2Prev::BeforePrint() {
    FillAmounts(*this, model_, 36, 60);
}
