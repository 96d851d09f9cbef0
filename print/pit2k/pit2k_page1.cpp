// The first page of PIT-2K: the taxpayer (part A), the spouse (part B), the
// investment financed by the credit (part C), the date and the signatures (D).
#include "forms/pit2k/pit2k.h"
#include "print/common/pagefill.h"
#include "print/pit2k/pit2kpages.h"

using namespace pagefill;
using namespace pit2klayout;

namespace {

QString Utf8(const char *text) {
    return QString::fromUtf8(text);
}

// A year comb in a box with its caption, the comb named "F" + n.
void YearBox(TPitPage &page, int n, double left, double width, double top, const char *caption) {
    page.AddCaptionBox(left, top, width, 9.0, QString::number(n) + ". " + Utf8(caption), false);
    page.Add<TQRYear>(left + width - 27.0, top + 3.6, 22.7, 4.9, "F" + QString::number(n));
}

// The kinds of investment of position 31: the square's top and its wording.
const struct {
    double top;
    const char *text;
} kKinds[] = {
    {4.5, "1. budowa budynku mieszkalnego"},
    {9.0, "2. wniesienie wkładu budowlanego lub mieszkaniowego do spółdzielni mieszkaniowej"},
    {13.5, "3. zakup nowo wybudowanego budynku mieszkalnego lub lokalu mieszkalnego w takim "
           "budynku od gminy albo osoby, która wybudowała ten budynek w wykonywaniu działalności "
           "gospodarczej"},
    {21.0, "4. nadbudowa lub rozbudowa budynku na cele mieszkalne, lub przebudowa "
           "(przystosowanie) budynku niemieszkalnego, jego części lub pomieszczeń niemieszkalnych "
           "na cele mieszkalne, w wyniku której powstaje samodzielny lokal mieszkalny lub budynek "
           "mieszkalny"},
};

} // namespace

TPit2K_1Prev::TPit2K_1Prev(const TPit2K &model) : model_(model) {
    AddHead();
    Section(*this, kTaxpayerTop - 6.0,
            Utf8("A. DANE IDENTYFIKACYJNE I ADRES ZAMIESZKANIA PODATNIKA"), 6.0);
    AddFrame({0, kTaxpayerTop, 7.1, 42.2, true});
    PersonBoxes(*this, 3, kTaxpayerTop, true, false);
    Section(*this, kSpouseTop - 6.0, Utf8("B. DANE IDENTYFIKACYJNE I ADRES ZAMIESZKANIA MAŁŻONKA"),
            6.0);
    AddFrame({0, kSpouseTop, 7.1, 42.2, true});
    PersonBoxes(*this, 15, kSpouseTop, true, false);
    AddInvestment();
    AddSignatures();
    LabelFooter(*this, 151.9, 270.7, "PIT-2K", "3", 1, 2);
}

void TPit2K_1Prev::AddHead() {
    FormHead(*this);
    NipBox(*this, 1, 0.0, 95.0, 4.0, "1. Numer Identyfikacji Podatkowej podatnika");
    NipBox(*this, 2, 95.0, 95.1, 99.0, Utf8("2. Numer Identyfikacji Podatkowej małżonka"));
    FormTitle(*this, "PIT-2K", Utf8("OŚWIADCZENIE O INWESTYCJI MIESZKANIOWEJ"));
    Label(*this, 42, 26.5, 148, 6,
          Utf8("FINANSOWANEJ KREDYTEM (POŻYCZKĄ), OD KTÓREGO ODLICZA SIĘ ODSETKI"), 9, true, false);
    AddFrame({0, 36.5, kBandWidth, 13.0, true});
    Label(*this, 2.0, 37.0, 30, 5, Utf8("Załącznik do zeznania:"), 7, true);
    Label(*this, 32.0, 37.0, 150, 5, "PIT-36 lub PIT-37", 7, true);
    Label(*this, 2.0, 42.0, 186, 7,
          Utf8("Oświadczenie składa podatnik odliczający odsetki od kredytu (pożyczki) na "
               "inwestycję mieszkaniową. Małżonkowie składają jedno wspólne oświadczenie, "
               "podpisane przez oboje małżonków."),
          6.5);
}

void TPit2K_1Prev::AddInvestment() {
    Section(*this, kCreditTop - 12.0, Utf8("C. INFORMACJA O INWESTYCJI MIESZKANIOWEJ"), 6.0);
    Label(*this, 1.5, kCreditTop - 6.0, 188, 6.0,
          Utf8("W związku z dokonywaniem odliczeń z tytułu spłaty odsetek od uzyskanego w roku "
               "(poz. 27) kredytu (pożyczki) w kwocie (poz. 28) oświadczam, że:"),
          6.5);
    AddFrame({0, kCreditTop, 7.1, kExpensesTop + 9.0 - kCreditTop, true});
    YearBox(*this, 27, 7.1, 83.0, kCreditTop, "Rok, w którym uzyskano kredyt (pożyczkę)");
    AmountBox(*this, model_, 28, 90.1, kCreditTop, 100.0, 9.0)->Caption =
        Utf8("28. Kwota uzyskanego kredytu (pożyczki)");
    YearBox(*this, 29, 7.1, 91.5, kBuildingTop, "Rok rozpoczęcia budowy (inwestycji)");
    YearBox(*this, 30, 98.6, 91.5, kBuildingTop, "Rok zakończenia budowy (inwestycji)");
    AddCaptionBox(7.1, kKindTop, 183.0, kKindHeight,
                  Utf8("31. Rodzaj inwestycji (zaznaczyć właściwy kwadrat):"), false);
    for (int kind = 1; kind <= 4; ++kind) {
        const double top = kKindTop + kKinds[kind - 1].top;
        Add<TQRCheckBox>(9.5, top + 0.6, 2.6, 2.6, QString("F31_%1").arg(kind));
        Label(*this, 13.5, top, 175.0, kind < 3 ? 3.8 : 7.2, Utf8(kKinds[kind - 1].text), 7, false,
              false);
    }
    AmountBox(*this, model_, 32, 7.1, kExpensesTop, 91.5, 9.0)->Caption =
        Utf8("32. Kwota poniesionych wydatków");
    AmountBox(*this, model_, 33, 98.6, kExpensesTop, 91.5, 9.0)->Caption =
        Utf8("33. Kwota wydatków udokumentowana fakturami VAT");
}

void TPit2K_1Prev::AddSignatures() {
    Section(*this, kSignaturesTop - 6.0, Utf8("D. DATA WYPEŁNIENIA I PODPISY"), 6.0);
    AddFrame({0, kSignaturesTop, 7.1, 12.0, true});
    AddCaptionBox(7.1, kSignaturesTop, 70.0, 12.0,
                  Utf8("34. Data wypełnienia (dzień - miesiąc - rok)"), false);
    Add<TQRDate>(15.0, kSignaturesTop + 5.8, 47.8, 4.4, "F34");
    AddCaptionBox(77.1, kSignaturesTop, 113.0, 12.0, Utf8("35. Podpisy podatnika i małżonka"),
                  false);
    PenaltyNote(*this, kSignaturesTop + 13.0, 8.0);
}

void TPit2K_1Prev::BeforePrint() {
    static_cast<TQRNIP *>(Find("F1"))->NIP = model_.Osoba(kRolePodatnik).NIP;
    static_cast<TQRNIP *>(Find("F2"))->NIP = model_.Osoba(kRoleMalzonek).NIP;
    FillPerson(*this, 3, model_.Osoba(kRolePodatnik), true, true, false);
    FillPerson(*this, 15, model_.Osoba(kRoleMalzonek), true, true, false);
    for (int n : {TPit2K::kRokKred, TPit2K::kRokBud, TPit2K::kRokZak})
        static_cast<TQRYear *>(Find("F" + QString::number(n)))
            ->SetYear(model_.GetDruk(n) ? model_.Year(n) : 0);
    FillAmounts(*this, model_, TPit2K::kKwKred, TPit2K::kKwFakt);
    for (int kind = 1; kind <= 4; ++kind)
        static_cast<TQRCheckBox *>(Find(QString("F31_%1").arg(kind)))->Checked =
            model_.InvestmentKind(kind);
    static_cast<TQRDate *>(Find("F34"))->Date = model_.DataDekl();
}
