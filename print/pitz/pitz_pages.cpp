// The full-print pages of PIT/Z.
#include "forms/pitz/pitz.h"
#include "print/common/pagefill.h"
#include "print/pitz/pitzpages.h"

using namespace pagefill;

namespace pitzlayout {

double Left(int count, int i) {
    return kBandWidth / count * i;
}

double Width(int count, int i) {
    return Left(count, i + 1) - Left(count, i);
}

} // namespace pitzlayout

using namespace pitzlayout;

namespace {

constexpr const char *kVersion = "4";

QString Utf8(const char *text) {
    return QString::fromUtf8(text);
}

// A row of amounts from `first` with the captions of the form's boxes.
void AmountsRow(TPitPage &page, const TFormModel &model, int first, double top, bool exempt) {
    const char *captions[] = {"Przychody", "Koszty uzyskania przychodów", "Dochód", "Strata",
                              "Dochód objęty zwolnieniem"};
    const int count = exempt ? 5 : 4;
    for (int i = 0; i < count; ++i) {
        TQRCurrBox *box =
            AmountBox(page, model, first + i, Left(count, i), top, Width(count, i), kBoxHeight);
        box->Caption = QString("%1. ").arg(first + i) + Utf8(captions[i]);
        if (exempt) // the narrower boxes of five
            box->CaptionFont.setPointSize(6);
    }
}

// A part's heading in bold and, under it, the form's note on it.
void Heading(TPitPage &page, double top, const char *title, const char *note = nullptr,
             double noteHeight = 4.5) {
    Label(page, 1.5, top, 188, 7.0, Utf8(title), 7.5, true);
    if (note)
        Label(page, 1.5, top + 7.0, 188, noteHeight, Utf8(note), 6.5);
}

} // namespace

TPitZ_1Prev::TPitZ_1Prev(const TPitZ &model) : model_(model) {
    AddHead();
    AddPartB();
    LabelFooter(*this, 151.9, 270.7, "PIT/Z", kVersion, 1, 2);
}

void TPitZ_1Prev::AddHead() {
    FormHead(*this);
    NipBox(*this, 1, 0.0, 95.0, 4.0, "1. Numer Identyfikacji Podatkowej podatnika");
    FormTitle(*this, "PIT/Z", QString());
    Label(*this, 42, 17.5, 148, 15,
          Utf8("INFORMACJA O WYSOKOŚCI DOCHODU (STRATY) Z POZAROLNICZEJ DZIAŁALNOŚCI "
               "GOSPODARCZEJ, PROWADZONEJ PRZEZ PODATNIKÓW KORZYSTAJĄCYCH ZE ZWOLNIENIA NA "
               "PODSTAWIE ART.44 UST.7A USTAWY, OSIĄGNIĘTEGO (PONIESIONEJ) W ROKU PODATKOWYM"),
          8.5, true, false);
    AddCaptionBox(72.1, 33.6, 35.1, 7.9, "2. Rok", false);
    Add<TQRYear>(82.9, 35.8, 22.7, 4.9, "F2");

    AddFrame({0, 42.5, kBandWidth, 13.0, true});
    Label(*this, 2.0, 43.0, 30, 5, Utf8("Załącznik do zeznań:"), 7, true);
    Label(*this, 32.0, 43.0, 150, 5, "PIT-36, PIT-36L", 7, true);
    Label(*this, 2.0, 48.0, 186, 7,
          Utf8("Małżonkowie, bez względu na sposób rozliczenia rocznego (indywidualnie czy "
               "wspólnie z małżonkiem), składają odrębny załącznik PIT/Z."),
          6.5);

    Section(*this, 56.0, Utf8("A. DANE IDENTYFIKACYJNE"), 6.0);
    AddFrame({0, 62.0, 7.1, 17.1, true});
    PersonBoxes(*this, 3, 62.0, false);
}

void TPitZ_1Prev::AddPartB() {
    Section(*this, 79.6,
            Utf8("B. DANE DOTYCZĄCE POZAROLNICZEJ DZIAŁALNOŚCI GOSPODARCZEJ, ZWANEJ DALEJ "
                 "\u201EDZIAŁALNOŚCIĄ GOSPODARCZĄ\u201D 1)"),
            6.0);
    Heading(*this, 85.6,
            "B.1. ŁĄCZNY PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI "
            "GOSPODARCZEJ, W TYM OBJĘTEJ ZWOLNIENIEM NA PODSTAWIE ART.44 UST.7A USTAWY (w zł i gr)",
            "W poz. od 7 do 10 należy wpisać odpowiednio kwoty z części D załącznika PIT/B.");
    AmountsRow(*this, model_, 7, kPartBTops[0], false);
    Heading(*this, 106.6,
            "B.2. PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI GOSPODARCZEJ, "
            "NIEOBJĘTEJ ZWOLNIENIEM NA PODSTAWIE ART.44 UST.7A USTAWY (w zł i gr)");
    AmountsRow(*this, model_, 11, kPartBTops[1], false);
    Heading(*this, 123.1,
            "B.3. PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI GOSPODARCZEJ, "
            "OBJĘTEJ ZWOLNIENIEM NA PODSTAWIE ART.44 UST.7A USTAWY (w zł i gr)");
    AmountsRow(*this, model_, 15, kPartBTops[2], false);
    Heading(*this, 139.6,
            "B.4. ŁĄCZNY PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI "
            "GOSPODARCZEJ, Z WYODRĘBNIENIEM DOCHODU Z DZIAŁALNOŚCI GOSPODARCZEJ OBJĘTEJ "
            "ZWOLNIENIEM NA PODSTAWIE ART.44 UST.7A USTAWY (w zł i gr)",
            "Kwoty z poz. od 19 do 23 należy wpisać odpowiednio do poz. 49-52 i 54 (podatnik) "
            "lub 92-95 i 97 (małżonek) zeznania PIT-36.");
    AmountsRow(*this, model_, 19, kPartBTops[3], true);
    Label(*this, 0, 162.0, kBandWidth, 6,
          Utf8("1) Części B nie wypełniają podatnicy, którzy są opodatkowani na zasadach "
               "określonych w art.30c ustawy."),
          6.5, false, false);
}

void TPitZ_1Prev::BeforePrint() {
    static_cast<TQRNIP *>(Find("F1"))->NIP = model_.Osoba(kRolePodatnik).NIP;
    static_cast<TQRYear *>(Find("F2"))->SetYear(2007);
    FillPerson(*this, 3, model_.Osoba(kRolePodatnik), true, false);
    FillAmounts(*this, model_, 7, 23);
}

TPitZ_2Prev::TPitZ_2Prev(const TPitZ &model) : model_(model) {
    Section(*this, 0,
            Utf8("C. DOCHÓD (STRATA) Z DZIAŁALNOŚCI GOSPODARCZEJ, Z UWZGLĘDNIENIEM DOCHODU "
                 "ZWOLNIONEGO NA PODSTAWIE ART.44 UST.7A USTAWY"),
            9.0);
    Heading(*this, 9.0,
            "C.1. PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA Z DZIAŁALNOŚCI GOSPODARCZEJ W ROKU "
            "PODATKOWYM (w zł i gr)",
            "W poz. od 24 do 27 należy wpisać odpowiednio kwoty z części D załącznika PIT/B.");
    AmountsRow(*this, model_, 24, kC1Top, false);
    Label(*this, 1.5, kC1Top + kBoxHeight, 188, 7.0,
          Utf8("C.2. DOCHÓD ZWOLNIONY NA PODSTAWIE ART.44 UST.7A USTAWY, DOLICZANY ZGODNIE Z "
               "ART.44 UST.7F USTAWY"),
          7.5, true);
    AddCaptionBox(0, kC2Top, kBandWidth / 2, kBoxHeight,
                  Utf8("28. Rok, w którym podatnik korzystał ze zwolnienia"), false);
    Add<TQRYear>(50.0, kC2Top + 3.5, 22.7, 4.9, "F28");
    AmountBox(*this, model_, 29, kBandWidth / 2, kC2Top, kBandWidth / 2, kBoxHeight)->Caption =
        Utf8("29. 20% dochodu wykazanego w zeznaniu za rok podany w poz. 28");
    const struct {
        int n;
        const char *text;
    } lines[] = {{30, "Strata po doliczeniu (różnica kwot z poz. 27 i 29)"},
                 {31, "Dochód do doliczenia (różnica kwot z poz. 29 i 27)"},
                 {32, "Dochód po doliczeniu (suma kwot z poz. 26 i 31)"}};
    for (int i = 0; i < 3; ++i)
        AmountRow(*this, model_, lines[i].n, kLinesTop + kBoxHeight * i, kBoxHeight,
                  Utf8(lines[i].text));
    Heading(*this, 75.0,
            "C.3. ŁĄCZNY PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA Z DZIAŁALNOŚCI GOSPODARCZEJ, Z "
            "UWZGLĘDNIENIEM DOCHODU ZWOLNIONEGO (w zł i gr)",
            "Kwoty z poz. od 33 do 36 należy wpisać odpowiednio do poz. 49-52 (podatnik) lub "
            "92-95 (małżonek) zeznania PIT-36 albo do poz. 23-26 zeznania PIT-36L.",
            7.0);
    AmountsRow(*this, model_, 33, kC3Top, false);
    LabelFooter(*this, 151.9, 270.7, "PIT/Z", kVersion, 2, 2);
}

void TPitZ_2Prev::BeforePrint() {
    static_cast<TQRYear *>(Find("F28"))->SetYear(model_.GetDruk(28) ? model_.Rok() : 0);
    FillAmounts(*this, model_, 24, 36);
}
