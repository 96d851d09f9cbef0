// The second page of PIT/B: the second and third partnerships (C.2, C.3) and
// the totals of the person's attachments (D).
#include "forms/pitb/pitb.h"
#include "print/common/pagefill.h"
#include "print/pitb/pitbblocks.h"
#include "print/pitb/pitbpages.h"

using namespace pagefill;
using namespace pitbblocks;

namespace {

QString Utf8(const char *text) {
    return QString::fromUtf8(text);
}

} // namespace

TPitB_2Prev::TPitB_2Prev(const TPitB &model) : model_(model) {
    AddPartnership(*this, model_, 31, 0.0, "C.2");
    AddPartnership(*this, model_, 42, kC3Top, "C.3");
    AddTotals();
    LabelFooter(*this, 151.9, 270.7, "PIT/B", "11", 2, 2);
}

void TPitB_2Prev::AddTotals() {
    const double top = kTotalsTop;
    Section(*this, top, Utf8("D. ŁĄCZNA KWOTA PRZYCHODÓW, KOSZTÓW, DOCHODU / STRATY"), 6.0);
    Label(*this, 1.5, top + 6.0, 188, 7.0,
          Utf8("Należy wypełnić tylko w jednym załączniku, wykazując łączne kwoty ze wszystkich "
               "składanych załączników PIT/B."),
          6.5);
    // the rows read as the positions' captions
    for (int i = 0; i < 4; ++i)
        AmountRow(*this, model_, 53 + i, kTotalsFirstRow + kTotalsRowHeight * i, kTotalsRowHeight,
                  Utf8(model_.Def().Find(53 + i)->caption));
    Label(*this, 1.5, top + 50.0, 188, 8.0,
          Utf8("Kwoty wynikające z poz. od 53 do 56 należy wpisać odpowiednio do poz.49-52 lub "
               "92-95 zeznania PIT-36 albo do poz.23-26 zeznania PIT-36L"),
          6.5, false, false);
}

void TPitB_2Prev::BeforePrint() {
    FillPartnership(*this, model_, 31);
    FillPartnership(*this, model_, 42);
    FillAmounts(*this, model_, 31, 56);
}
