// The first page of PIT/B: the person (part A), the businesses run alone
// (B.1, B.2) and the first partnership (C.1).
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

TPitB_1Prev::TPitB_1Prev(const TPitB &model) : model_(model) {
    AddHead();
    Section(*this, kPersonTop - 6.0, Utf8("A. DANE IDENTYFIKACYJNE"), 6.0);
    AddFrame({0, kPersonTop, 7.1, 17.1, true});
    PersonBoxes(*this, 4, kPersonTop, false);
    Section(*this, kBusinessTop[0] - 6.0,
            Utf8("B. DOCHODY / STRATY Z POZAROLNICZEJ DZIAŁALNOŚCI GOSPODARCZEJ"), 6.0);
    AddBusiness(*this, model_, 8, kBusinessTop[0], "B.1");
    AddBusiness(*this, model_, 14, kBusinessTop[1], "B.2");
    Section(*this, kC1Top - 8.0,
            Utf8("C. PRZYCHODY, KOSZTY I DOCHODY / STRATY W SPÓŁCE NIEBĘDĄCEJ OSOBĄ PRAWNĄ, "
                 "W KTÓREJ PODATNIK JEST WSPÓLNIKIEM"),
            8.0);
    AddPartnership(*this, model_, 20, kC1Top, "C.1");
    LabelFooter(*this, 151.9, 270.7, "PIT/B", "11", 1, 2);
}

void TPitB_1Prev::AddHead() {
    FormHead(*this);
    NipBox(*this, 1, 0.0, 95.0, 4.0, "1. Numer Identyfikacji Podatkowej podatnika");
    AddText({0, 18.5, 40, "PIT/B", 20, true, false, Qt::AlignLeft, 0});
    Label(*this, 42, 17.5, 148, 10,
          Utf8("INFORMACJA O WYSOKOŚCI DOCHODU (STRATY) Z POZAROLNICZEJ DZIAŁALNOŚCI "
               "GOSPODARCZEJ W ROKU PODATKOWYM"),
          10, true, false);
    AddCaptionBox(72.1, 27.5, 35.1, 7.9, "2. Rok", false);
    Add<TQRYear>(82.9, 29.7, 22.7, 4.9, "F2");
    TextBox(*this, 115.0, 27.5, 75.1, 7.9, Utf8("3. Łączna liczba składanych załączników PIT/B"),
            taCenter)
        ->Name = "F3";
    AddFrame({0, 36.5, kBandWidth, 13.0, true});
    Label(*this, 2.0, 37.0, 30, 5, Utf8("Załącznik do zeznania:"), 7, true);
    Label(*this, 32.0, 37.0, 150, 5, "PIT-36 lub PIT-36L", 7, true);
    Label(*this, 2.0, 42.0, 186, 7,
          Utf8("Małżonkowie, bez względu na sposób rozliczenia rocznego (indywidualnie czy "
               "wspólnie z małżonkiem), składają odrębne załączniki PIT/B."),
          6.5);
}

void TPitB_1Prev::BeforePrint() {
    static_cast<TQRNIP *>(Find("F1"))->NIP = model_.Osoba(kRolePodatnik).NIP;
    static_cast<TQRYear *>(Find("F2"))->SetYear(2007);
    SetText(*this, 3, model_.GetDruk(3) ? QString::number(model_.Count()) : QString());
    FillPerson(*this, 4, model_.Osoba(kRolePodatnik), true, false);
    FillBusiness(*this, model_, 8);
    FillBusiness(*this, model_, 14);
    FillPartnership(*this, model_, 20);
    FillAmounts(*this, model_, 11, 30);
}
