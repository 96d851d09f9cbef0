// The lines of parts D and E of PIT-38 as the form words them.
#include "forms/pit38/pit38.h"
#include "print/common/pagefill.h"
#include "print/pit38/pit38pages.h"

#include <utility>

namespace {

const std::pair<int, const char *> kLines[] = {
    {28, "Straty z lat ubiegłych\nKwota odliczenia nie może przekroczyć kwoty z poz. 26."},
    {29, "Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)\nOd kwoty z poz. 26 "
         "należy odjąć kwotę z poz. 28."},
    {30, "Stawka podatku (%)"},
    {31, "Podatek od dochodów, o których mowa w art. 30b ust. 1 ustawy\nIloczyn kwoty z poz. 29 "
         "i stawki z poz. 30."},
    {32, "Podatek zapłacony za granicą, o którym mowa w art. 30b ust. 5a i 5b ustawy"},
    {33, "Podatek zapłacony za granicą, o którym mowa w art. 30b ust. 5c ustawy"},
    {34, "Podatek należny (po zaokrągleniu do pełnych złotych)\nOd kwoty z poz. 31 należy "
         "odjąć sumę kwot z poz. 32 i 33."},
    {35, "Nadwyżka podatku zapłaconego za granicą (po zaokrągleniu do pełnych złotych)\nOd "
         "sumy kwot z poz. 32 i 33 należy odjąć kwotę z poz. 31."},
    {36, "Podatek od dochodu z odpłatnego zbycia nieruchomości i praw, o którym mowa w art. "
         "30e ustawy"},
    {37, "Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, "
         "niepobrany przez płatnika"},
    {38, "Zryczałtowany podatek od przychodów (dochodów), o których mowa w art. 30a ust. 1 "
         "pkt 1-5 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej"},
    {39, "Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy\nKwota z poz. "
         "39 nie może przekroczyć kwoty z poz. 38."},
    {40, "Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 10 ustawy"},
    {41, "Różnica podatku do zapłaty\nOd kwoty z poz. 38 należy odjąć sumę kwot z poz. 39 i "
         "40."},
    {42, "Nadwyżka podatku zapłaconego za granicą\nOd sumy kwot z poz. 39 i 40 należy odjąć "
         "kwotę z poz. 38."},
    {43, "KWOTA DO ZAPŁATY\nPoz. 34 + poz. 36 + poz. 37 + poz. 41 - poz. 35 - poz. 42"},
    {44, "NADPŁATA\nPoz. 35 + poz. 42 - poz. 34 - poz. 36 - poz. 37 - poz. 41"},
};

QString LineText(int n) {
    for (const auto &[pos, text] : kLines)
        if (pos == n)
            return QString::fromUtf8(text);
    return {};
}

} // namespace

namespace pit38print {

void AddLine(TPitPage &page, const TPit38 &model, int n, double top, double height) {
    // the amount to pay and the overpayment stand out as on the form
    const bool settlement = n == 43 || n == 44;
    pagefill::Label(page, 1.5, top, pagefill::kPairLeft[0] - 3, height, LineText(n), 6.5,
                    settlement);
    pagefill::AmountBox(page, model, n, pagefill::kPairLeft[0], top, pagefill::kSingleWidth,
                        height);
}

} // namespace pit38print
