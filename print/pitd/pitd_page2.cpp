// The second page of PIT/D (19): the housing expenses (parts B.2 to B.3.1)
// and the reliefs from tax (parts C to C.2.1).
#include "forms/pitd/pitd.h"
#include "print/common/pagefill.h"
#include "print/pitd/pitdpages.h"

using namespace pagefill;

namespace {

QString Utf8(const char *text) {
    return QString::fromUtf8(text);
}

void Subsection(TPitPage &page, double top, const char *text) {
    Label(page, 1.5, top, 188, 6.0, Utf8(text), 7.5, true);
}

// The spouses' split of two amounts: the heads, then the two rows.
void SplitRows(TPitPage &page, const TFormModel &model, int first, double top, const char *pit28,
               const char *pit36) {
    PairHeads(page, top, 6.0);
    PairRow(page, model, first, top + 6.0, 9.5, Utf8(pit28));
    PairRow(page, model, first + 2, top + 15.5, 9.5, Utf8(pit36));
}

} // namespace

TPitD_2Prev::TPitD_2Prev(const TPitD &model) : model_(model) {
    AddExpenses();
    AddTaxReliefs();
    LabelFooter(*this, 151.9, 270.7, "PIT/D", "19", 2, 2);
}

void TPitD_2Prev::AddExpenses() {
    Subsection(*this, 0, "B.2. WYDATKI MIESZKANIOWE PODLEGAJĄCE ODLICZENIU OD DOCHODU (PRZYCHODU)");
    Label(*this, 1.5, 6.0, 188, 6.0,
          Utf8("Należy wypełnić w przypadku kontynuowania odliczeń wydatków mieszkaniowych na "
               "zasadzie praw nabytych."),
          6.5);
    AddFrame({0, 12.0, 7.1, 13.0, true});
    AddCaptionBox(7.1, 12.0, 183.0, 13.0, Utf8("37. Podać rodzaj"), false);
    Add<TQRMemo>(9.0, 15.5, 179.0, 9.0, "F37");
    AmountRow(*this, model_, 38, 25.5, 9.5,
              Utf8("Wydatki mieszkaniowe poniesione w roku podatkowym, podlegające odliczeniu w "
                   "granicach przysługującego limitu"));
    AmountRow(*this, model_, 39, 35.0, 9.5,
              Utf8("Odliczenia, które nie znalazły pokrycia w dochodzie (przychodzie) w latach "
                   "ubiegłych"));
    AmountRow(*this, model_, 40, 44.5, 9.5, Utf8("Razem (suma kwot z poz. 38 i 39)"));
    Subsection(*this, 54.5, "B.3. ODLICZENIE WYDATKÓW MIESZKANIOWYCH W ZEZNANIU");
    AmountRow(*this, model_, 41, 60.5, 9.5, Utf8("Kwota odliczona od przychodu w zeznaniu PIT-28"));
    AmountRow(*this, model_, 42, 70.0, 9.5,
              Utf8("Kwota do odliczenia od dochodu w zeznaniu PIT-36 lub PIT-37 (różnica kwot z "
                   "poz. 40 i 41)"));
    Subsection(*this, 80.0, "B.3.1. WNIOSEK MAŁŻONKÓW O PODZIAŁ ODLICZENIA");
    SplitRows(*this, model_, 43, 86.0,
              "Kwota z poz. 41 przypadająca na podatnika i małżonka (PIT-28)",
              "Kwota z poz. 42 przypadająca na podatnika i małżonka (PIT-36, PIT-37)");
}

void TPitD_2Prev::AddTaxReliefs() {
    Section(*this, 111.5, Utf8("C. ODLICZENIA OD PODATKU"), 6.0);
    AmountRow(*this, model_, 47, 117.5, 11.0,
              Utf8("Kwota odliczenia z tytułu systematycznego gromadzenia oszczędności na "
                   "rachunku oszczędnościowo-kredytowym w kasie mieszkaniowej (30% wydatków, nie "
                   "więcej niż 11 340 zł)"));
    Subsection(*this, 129.0, "C.1. ODLICZENIA Z LAT UBIEGŁYCH");
    AmountRow(*this, model_, 48, 135.0, 9.5,
              Utf8("Odliczenia od podatku, które nie znalazły pokrycia w podatku w latach "
                   "ubiegłych"));
    AmountRow(*this, model_, 49, 144.5, 9.5, Utf8("Razem (suma kwot z poz. 47 i 48)"));
    Subsection(*this, 154.5, "C.2. ODLICZENIE OD PODATKU W ZEZNANIU");
    AmountRow(*this, model_, 50, 160.5, 9.5, Utf8("Kwota odliczona od podatku w zeznaniu PIT-28"));
    AmountRow(*this, model_, 51, 170.0, 9.5,
              Utf8("Kwota do odliczenia od podatku w zeznaniu PIT-36 lub PIT-37 (różnica kwot z "
                   "poz. 49 i 50)"));
    Subsection(*this, 180.0, "C.2.1. WNIOSEK MAŁŻONKÓW O PODZIAŁ ODLICZENIA");
    SplitRows(*this, model_, 52, 186.0,
              "Kwota z poz. 50 przypadająca na podatnika i małżonka (PIT-28)",
              "Kwota z poz. 51 przypadająca na podatnika i małżonka (PIT-36, PIT-37)");
}

void TPitD_2Prev::BeforePrint() {
    static_cast<TQRMemo *>(Find("F37"))->Lines = Lines(model_.Memo(37)).split('\n');
    FillAmounts(*this, model_, 38, 55);
}
