// The second page of PIT/O (14): the donees of part D and what each was given.
#include "forms/pito/pito.h"
#include "print/common/pagefill.h"
#include "print/pito/pitopages.h"

using namespace pagefill;

namespace {

QString Utf8(const char *text) {
    return QString::fromUtf8(text);
}

// The donees' blocks: D.1 and D.2.
constexpr double kDoneeTops[] = {16.5, 72.0};
constexpr int kDoneeFirst[] = {42, 53};

} // namespace

TPitO_2Prev::TPitO_2Prev(const TPitO &model) : model_(model) {
    Section(*this, 0, Utf8("D. INFORMACJA O PRZEKAZANYCH DAROWIZNACH ORAZ O OBDAROWANYCH"), 6.5);
    Label(*this, 1.5, 6.5, 188, 10,
          Utf8("Należy wypełnić w przypadku darowizn, o których mowa w części B w wierszu 1. W "
               "przypadku większej liczby obdarowanych należy wypełnić kolejny załącznik PIT/O."),
          6.5);
    AddDonee(kDoneeFirst[0], kDoneeTops[0], Utf8("D.1. DANE OBDAROWANEGO"));
    AddDonee(kDoneeFirst[1], kDoneeTops[1], Utf8("D.2. DANE OBDAROWANEGO"));
    LabelFooter(*this, 151.9, 270.7, "PIT/O", "14", 2, 2);
}

// One donee from `first`: full name, country, country code, town, street,
// house and flat number, postal code, post office; then the amounts given.
void TPitO_2Prev::AddDonee(int first, double top, const QString &title) {
    Label(*this, 1.5, top, 188, 6.0, title, 7.5, true);
    AddFrame({0, top + 6.0, 7.1, 34.4, true});
    struct Cell {
        int offset;
        double left, row, width;
        const char *caption;
        TTextAlignment align;
    } cells[] = {
        {0, 7.1, 0, 183.0, "Nazwa pełna", taLeftJustify},
        {1, 7.1, 1, 60.0, "Kraj", taLeftJustify},
        {2, 67.1, 1, 25.0, "Kod kraju", taCenter},
        {3, 92.1, 1, 98.0, "Miejscowość", taLeftJustify},
        {4, 7.1, 2, 120.0, "Ulica", taLeftJustify},
        {5, 127.1, 2, 31.5, "Nr domu", taCenter},
        {6, 158.6, 2, 31.5, "Nr lokalu", taCenter},
        {7, 7.1, 3, 40.0, "Kod pocztowy", taCenter},
        {8, 47.1, 3, 143.0, "Poczta", taLeftJustify},
    };
    for (const Cell &c : cells) {
        const int n = first + c.offset;
        TextBox(*this, c.left, top + 6.0 + c.row * 8.6, c.width, 8.6,
                QString::number(n) + ". " + Utf8(c.caption), c.align)
            ->Name = "F" + QString::number(n);
    }
    PairHeads(*this, top + 40.4, 5.5);
    PairRow(*this, model_, first + 9, top + 45.9, 8.6, Utf8("Kwota przekazanej darowizny"));
}

void TPitO_2Prev::BeforePrint() {
    for (int first : kDoneeFirst) {
        for (int offset = 0; offset < 9; ++offset) {
            const int n = first + offset;
            // the country code is not kept
            SetText(*this, n, offset == 2 ? QString() : Upper(model_.Text(n)));
        }
        FillAmounts(*this, model_, first + 9, first + 10);
    }
}
