// The back of the PIT-2K sheet: the explanations of the statement.
#include "print/common/pagefill.h"
#include "print/pit2k/pit2kpages.h"

using namespace pagefill;

namespace {

// Each explanation with the height of its wrapped text.
const struct {
    double height;
    const char *text;
} kNotes[] = {
    {8.0, "1. Oświadczenie składa podatnik, który odlicza od dochodu odsetki od kredytu "
          "(pożyczki) uzyskanego na inwestycję mieszkaniową. Oświadczenie dołącza się do "
          "zeznania podatkowego za rok, w którym po raz pierwszy dokonuje się tego odliczenia."},
    {8.0, "2. Małżonkowie, którzy łącznie uzyskali kredyt (pożyczkę), składają jedno wspólne "
          "oświadczenie. Wypełniają wówczas części A i B oraz podpisują oświadczenie oboje."},
    {8.0, "3. W poz. 27 i 28 należy wpisać rok, w którym uzyskano kredyt (pożyczkę), oraz kwotę "
          "kredytu (pożyczki) określoną w umowie z bankiem."},
    {8.0, "4. W poz. 29 i 30 należy wpisać rok rozpoczęcia oraz rok zakończenia budowy "
          "(inwestycji). Rok zakończenia nie może być wcześniejszy od roku rozpoczęcia."},
    {5.0, "5. W poz. 31 należy zaznaczyć jeden kwadrat, odpowiadający rodzajowi inwestycji."},
    {8.0, "6. W poz. 32 należy wykazać łączną kwotę wydatków poniesionych na inwestycję, a w "
          "poz. 33 tę ich część, która jest udokumentowana fakturami VAT. Kwota z poz. 33 nie "
          "może być większa od kwoty z poz. 32."},
};

} // namespace

TPit2K_2Prev::TPit2K_2Prev(const TPit2K &) {
    Section(*this, 0, QString::fromUtf8("OBJAŚNIENIA"), 6.0);
    double top = 8.0;
    for (const auto &note : kNotes) {
        Label(*this, 1.5, top, 187.0, note.height, QString::fromUtf8(note.text), 8, false, false);
        top += note.height + 2.0;
    }
    LabelFooter(*this, 151.9, 270.7, "PIT-2K", "3", 2, 2);
}
