// The first page of PIT/D (19): the taxpayer and the spouse with their
// addresses (part A) and the interest on the housing loan (part B.1).
#include "forms/pitd/pitd.h"
#include "print/common/pagefill.h"
#include "print/pitd/pitdpages.h"

using namespace pagefill;

namespace {

QString Utf8(const char *text) {
    return QString::fromUtf8(text);
}

} // namespace

TPitD_1Prev::TPitD_1Prev(const TPitD &model) : model_(model) {
    FormHead(*this);
    NipBox(*this, 1, 0.0, 95.0, 4.0, "1. Numer Identyfikacji Podatkowej podatnika");
    NipBox(*this, 2, 95.0, 95.1, 99.0, Utf8("2. Numer Identyfikacji Podatkowej małżonka"));
    FormTitle(*this, "PIT/D", Utf8("INFORMACJA O ODLICZENIU WYDATKÓW MIESZKANIOWYCH"));
    AddCaptionBox(72.1, 27.5, 35.1, 7.9, "3. Rok", false);
    Add<TQRYear>(82.9, 29.7, 22.7, 4.9, "F3");

    AddFrame({0, 36.5, kBandWidth, 13.0, true});
    Label(*this, 2.0, 37.0, 30, 5, Utf8("Załącznik do zeznania:"), 7, true);
    Label(*this, 32.0, 37.0, 150, 5, "PIT-28, PIT-36 lub PIT-37", 7, true);
    Label(*this, 2.0, 42.0, 186, 7,
          Utf8("Załącznik przeznaczony jest dla podatników dokonujących odliczeń wydatków "
               "mieszkaniowych na zasadzie praw nabytych. Małżonkowie, bez względu na sposób "
               "opodatkowania ich dochodów, składają jeden wspólny załącznik."),
          6.5);

    Section(*this, 49.5, Utf8("A. DANE IDENTYFIKACYJNE I ADRES ZAMIESZKANIA"), 6.0);
    Label(*this, 1.5, 55.5, 188, 6.0, Utf8("A.1. DANE PODATNIKA"), 7.5, true);
    AddFrame({0, 61.5, 7.1, 42.2, true});
    PersonBoxes(*this, 4, 61.5, true);
    Label(*this, 1.5, 103.7, 188, 6.0, Utf8("A.2. DANE MAŁŻONKA"), 7.5, true);
    AddFrame({0, 109.7, 7.1, 42.2, true});
    PersonBoxes(*this, 17, 109.7, true);

    AddInterest();
    LabelFooter(*this, 151.9, 270.7, "PIT/D", "19", 1, 2);
}

void TPitD_1Prev::AddInterest() {
    Section(*this, 152.3, Utf8("B. ODLICZENIA OD DOCHODU (PRZYCHODU)"), 6.0);
    Label(*this, 1.5, 158.3, 188, 5.0, Utf8("B.1. ODSETKI OD KREDYTU (POŻYCZKI) MIESZKANIOWEGO"),
          7.5, true);
    Label(*this, 1.5, 163.3, 188, 6.0,
          Utf8("Należy wypełnić, jeżeli inwestycja, z tytułu której dokonuje się odliczenia, "
               "została wykazana w oświadczeniu PIT-2K."),
          6.5);
    AmountRow(*this, model_, 30, 169.3, 9.5,
              Utf8("Kwota odsetek zapłaconych w roku podatkowym, podlegająca odliczeniu"));
    AmountRow(*this, model_, 31, 178.8, 9.5,
              Utf8("Kwota odsetek odliczona od przychodu w zeznaniu PIT-28"));
    AmountRow(*this, model_, 32, 188.3, 9.5,
              Utf8("Kwota odsetek do odliczenia od dochodu w zeznaniu PIT-36 lub PIT-37 (różnica "
                   "kwot z poz. 30 i 31)"));
    Label(*this, 1.5, 198.3, 188, 5.0, Utf8("B.1.1. WNIOSEK MAŁŻONKÓW O PODZIAŁ ODLICZENIA"), 7.5,
          true);
    Label(*this, 1.5, 203.3, 188, 7.0,
          Utf8("Wypełniają małżonkowie, którzy dzielą między siebie kwotę odliczenia. Suma kwot "
               "podatnika i małżonka musi być równa kwocie z poz. 31 (poz. 33 i 34) albo z poz. "
               "32 (poz. 35 i 36)."),
          6.5);
    PairHeads(*this, 210.3, 6.0);
    PairRow(*this, model_, 33, 216.3, 9.5,
            Utf8("Kwota z poz. 31 przypadająca na podatnika i małżonka (PIT-28)"));
    PairRow(*this, model_, 35, 225.8, 9.5,
            Utf8("Kwota z poz. 32 przypadająca na podatnika i małżonka (PIT-36, PIT-37)"));
}

void TPitD_1Prev::BeforePrint() {
    const bool spouse = model_.SpousePresent();
    static_cast<TQRNIP *>(Find("F1"))->NIP = model_.Osoba(kRolePodatnik).NIP;
    static_cast<TQRNIP *>(Find("F2"))->NIP = spouse ? model_.Osoba(kRoleMalzonek).NIP : QString();
    static_cast<TQRYear *>(Find("F3"))->SetYear(2007);
    FillPerson(*this, 4, model_.Osoba(kRolePodatnik), true, true);
    FillPerson(*this, 17, model_.Osoba(kRoleMalzonek), spouse, true);
    FillAmounts(*this, model_, 30, 36);
}
