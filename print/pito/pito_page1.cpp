// The first page of PIT/O (14): the persons (part A), the deductions from
// income (part B) and from tax (part C).
#include "forms/pito/pito.h"
#include "print/common/pagefill.h"
#include "print/pito/pitopages.h"

using namespace pagefill;

namespace {

QString Utf8(const char *text) {
    return QString::fromUtf8(text);
}

// A row "Inne": its label, the box of the kind with its lines, the amounts.
void OtherRow(TPitPage &page, const TFormModel &model, int kind, double top, const char *label) {
    constexpr double kHeight = 12.0;
    Label(page, 1.5, top, 13, kHeight, Utf8(label), 6.5);
    page.AddCaptionBox(16.0, top, 102.0, kHeight, QString::number(kind) + Utf8(". Podać rodzaj"),
                       false);
    page.Add<TQRMemo>(17.5, top + 3.3, 99.0, kHeight - 3.8, "F" + QString::number(kind));
    for (int i = 0; i < 2; ++i)
        AmountBox(page, model, kind + 1 + i, kPairLeft[i], top, kPairWidth[i], kHeight);
}

// The head of a part's table: the title column and the two persons' columns.
void TableHead(TPitPage &page, double top) {
    page.AddFrame({0, top, kPairLeft[0], 6.0, true});
    page.AddText(
        {0, top, kPairLeft[0], Utf8("Tytuł odliczenia"), 7, true, true, Qt::AlignCenter, 6.0});
    PairHeads(page, top, 6.0);
}

} // namespace

TPitO_1Prev::TPitO_1Prev(const TPitO &model) : model_(model) {
    FormHead(*this);
    NipBox(*this, 1, 0.0, 95.0, 4.0, "1. Numer Identyfikacji Podatkowej podatnika");
    NipBox(*this, 2, 95.0, 95.1, 99.0, Utf8("2. Numer Identyfikacji Podatkowej małżonka"));
    FormTitle(*this, "PIT/O",
              Utf8("INFORMACJA O ODLICZENIACH OD DOCHODU (PRZYCHODU) I OD PODATKU"));
    AddCaptionBox(72.1, 27.5, 35.1, 7.9, "3. Rok", false);
    Add<TQRYear>(82.9, 29.7, 22.7, 4.9, "F3");
    TextBox(*this, 115.0, 27.5, 30.0, 7.9, Utf8("4. Nr załącznika"), taCenter)->Name = "F4";

    AddFrame({0, 36.5, kBandWidth, 13.0, true});
    Label(*this, 2.0, 37.0, 30, 5, Utf8("Załącznik do zeznania:"), 7, true);
    Label(*this, 32.0, 37.0, 150, 5, "PIT-28, PIT-36 lub PIT-37", 7, true);
    Label(*this, 2.0, 42.0, 186, 7,
          Utf8("Załącznik przeznaczony jest dla podatników korzystających z odliczeń od dochodu "
               "(przychodu) lub od podatku, z wyjątkiem odliczeń wydatków mieszkaniowych. "
               "Małżonkowie wnoszący o łączne opodatkowanie dochodów składają jeden wspólny "
               "załącznik."),
          6.5);

    Section(*this, 49.5, Utf8("A. DANE IDENTYFIKACYJNE"), 6.0);
    Label(*this, 1.5, 55.5, 188, 6.0, Utf8("A.1. DANE PODATNIKA"), 7.5, true);
    AddFrame({0, 61.5, 7.1, 17.1, true});
    PersonBoxes(*this, 5, 61.5, false);
    Label(*this, 1.5, 78.6, 188, 6.0,
          Utf8("A.2. DANE MAŁŻONKA   Należy wypełnić w przypadku wspólnego opodatkowania "
               "dochodów małżonków."),
          7.5, true);
    AddFrame({0, 84.6, 7.1, 17.1, true});
    PersonBoxes(*this, 9, 84.6, false);

    AddIncomeDeductions();
    AddTaxDeductions();
    Label(*this, 0, 249.5, kBandWidth, 9,
          Utf8("Kwoty z poz. 28 i 29 oraz z poz. 40 i 41 należy przenieść do odpowiednich "
               "pozycji zeznania."),
          6.5, false, false);
    LabelFooter(*this, 151.9, 270.7, "PIT/O", "14", 1, 2);
}

void TPitO_1Prev::AddIncomeDeductions() {
    Section(*this, 102.2, Utf8("B. ODLICZENIA OD DOCHODU (PRZYCHODU)"), 6.0);
    TableHead(*this, 108.2);
    struct Row {
        int n;
        double top, height;
        const char *text;
    } rows[] = {
        {13, 114.2, 8.5, "1. Darowizny, o których mowa w art. 26 ust. 1 pkt 9 ustawy"},
        {15, 122.7, 8.5, "2. Darowizny wynikające z odrębnych ustaw"},
        {17, 131.2, 9.5,
         "3. Wydatki na cele rehabilitacyjne oraz wydatki związane z ułatwieniem wykonywania "
         "czynności życiowych"},
        {19, 140.7, 8.5,
         "4. Zwrot nienależnie pobranych świadczeń, które uprzednio zwiększyły dochód "
         "podlegający opodatkowaniu"},
        {21, 149.2, 8.5, "5. Wydatki z tytułu użytkowania sieci Internet"},
        {23, 157.7, 8.5,
         "6. Wydatki na nabycie nowych technologii (nie dotyczy podatników składających "
         "zeznanie PIT-28)"},
    };
    for (const Row &r : rows)
        PairRow(*this, model_, r.n, r.top, r.height, Utf8(r.text));
    OtherRow(*this, model_, 25, 166.2, "7. Inne");
    PairRow(*this, model_, 28, 178.2, 8.5, Utf8("8. Razem (suma kwot z wierszy od 1 do 7)"));
}

void TPitO_1Prev::AddTaxDeductions() {
    Section(*this, 187.2, Utf8("C. ODLICZENIA OD PODATKU"), 6.0);
    TableHead(*this, 193.2);
    PairRow(*this, model_, 30, 199.2, 9.5,
            Utf8("1. Ulga z tytułu wyszkolenia uczniów (zatrudnienia pracowników młodocianych w "
                 "celu przygotowania zawodowego)"));
    PairRow(*this, model_, 32, 208.7, 9.5,
            Utf8("2. Składki na ubezpieczenia społeczne opłacone za osoby zatrudnione przy "
                 "pracach w gospodarstwie domowym"));
    PairRow(*this, model_, 35, 218.2, 10.0, Utf8("3. Ulga z tytułu wychowywania dzieci"));
    AmountBox(*this, model_, 34, 72.0, 218.2, 46.0, 10.0)->Caption = Utf8("34. Liczba dzieci");
    OtherRow(*this, model_, 37, 228.2, "4. Inne");
    PairRow(*this, model_, 40, 240.2, 8.5, Utf8("5. Razem (suma kwot z wierszy od 1 do 4)"));
}

void TPitO_1Prev::BeforePrint() {
    const bool joint = model_.Wspolnie();
    static_cast<TQRNIP *>(Find("F1"))->NIP = model_.Osoba(kRolePodatnik).NIP;
    static_cast<TQRNIP *>(Find("F2"))->NIP = joint ? model_.Osoba(kRoleMalzonek).NIP : QString();
    static_cast<TQRYear *>(Find("F3"))->SetYear(2007);
    SetText(*this, 4, QString::number(model_.NrZal()));
    FillPerson(*this, 5, model_.Osoba(kRolePodatnik), true, false);
    FillPerson(*this, 9, model_.Osoba(kRoleMalzonek), joint, false);
    FillAmounts(*this, model_, 13, 41);
    // the kinds of the other reliefs belong to parts B and C, of the first attachment only
    const bool first = model_.NrZal() == 1;
    for (int kind : {25, 37})
        static_cast<TQRMemo *>(Find("F" + QString::number(kind)))->Lines =
            first ? Lines(model_.Memo(kind)).split('\n') : QStringList();
}
