#include "print/pitb/pitbblocks.h"

#include "forms/pitb/pitb.h"
#include "print/common/pagefill.h"
#include "taxpayers/numweryf.h"

using namespace pagefill;

namespace pitbblocks {

namespace {

QString Utf8(const char *text) {
    return QString::fromUtf8(text);
}

QString Caption(int n, const char *text) {
    return QString::number(n) + ". " + Utf8(text);
}

QString Name(int n) {
    return "F" + QString::number(n);
}

bool PlaceIsMemo(int first) {
    return first == 20;
}

// A REGON of up to 14 cells, its caption box from (left, top).
void RegonBox(TPitPage &page, int n, double left, double top, double width) {
    page.AddCaptionBox(left, top, width, 8.6, Caption(n, "REGON"), false);
    page.Add<TQRPlotek>(left + 2.9, top + 3.3, 74.2, 5.1, Name(n))->SetIlosc(14);
}

void Subtitle(TPitPage &page, double top, const QString &text) {
    Label(page, 1.5, top, 188, 4.5, text, 7, true);
}

// The heads of the columns of a partnership's amounts.
constexpr double kColumnLeft[] = {64.1, 106.1, 148.1};
constexpr double kColumnWidth = 42.0;

void ColumnHeads(TPitPage &page, double top) {
    const char *heads[] = {"Przychód", "Koszty uzyskania przychodu", "Dochód/strata"};
    page.AddFrame({0, top, kColumnLeft[0], 6.0, true});
    for (int i = 0; i < 3; ++i) {
        page.AddFrame({kColumnLeft[i], top, kColumnWidth, 6.0, true});
        page.AddText({kColumnLeft[i], top, kColumnWidth, Utf8(heads[i]), 7, true, true,
                      Qt::AlignCenter, 6.0});
    }
}

} // namespace

void AddBusiness(TPitPage &page, const TPitB &model, int first, double top, const QString &part) {
    Label(page, 1.5, top, 188, 5.0, part + Utf8(". DANE DOTYCZĄCE DZIAŁALNOŚCI GOSPODARCZEJ"), 7.5,
          true);
    Subtitle(page, top + 5.0, part + Utf8(".1. OKREŚLENIE DZIAŁALNOŚCI GOSPODARCZEJ"));
    page.AddFrame({0, top + 9.5, 7.1, 17.2, true});
    TextBox(page, 7.1, top + 9.5, 183.0, 8.6, Caption(first, "Rodzaj działalności"))->Name =
        Name(first);
    RegonBox(page, first + 1, 7.1, top + 18.1, 80.0);
    TextBox(page, 87.1, top + 18.1, 103.0, 8.6,
            Caption(first + 2, "Miejsce prowadzenia działalności"))
        ->Name = Name(first + 2);
    Subtitle(page, top + 26.7,
             part + Utf8(".2. DANE DOTYCZĄCE PRZYCHODÓW, KOSZTÓW, DOCHODÓW / STRAT (w zł i gr)"));
    Label(page, 1.5, top + 31.2, 188, 4.0,
          Utf8("Jeżeli wystąpiła strata, należy poprzedzić kwotę straty znakiem \"-\" (minus)."),
          6.5);
    page.AddFrame({0, top + 35.2, 7.1, 9.0, true});
    const char *captions[] = {"Przychód", "Koszty uzyskania przychodu", "Dochód/strata"};
    for (int i = 0; i < 3; ++i)
        AmountBox(page, model, first + 3 + i, 7.1 + 61.0 * i, top + 35.2, 61.0, 9.0)->Caption =
            Caption(first + 3 + i, captions[i]);
}

void FillBusiness(const TPitPage &page, const TPitB &model, int first) {
    SetText(page, first, Upper(model.Text(first)));
    static_cast<TQRPlotek *>(page.Find(Name(first + 1)))->Text =
        Upper(StripSeparators(model.Text(first + 1)));
    SetText(page, first + 2, Upper(model.Text(first + 2)));
}

void AddPartnership(TPitPage &page, const TPitB &model, int first, double top,
                    const QString &part) {
    Label(page, 1.5, top, 188, 5.0,
          part + Utf8(". DANE DOTYCZĄCE DOCHODÓW / STRAT PODATNIKA Z UDZIAŁU W SPÓŁCE"), 7.5, true);
    Subtitle(page, top + 5.0, part + Utf8(".1. DANE DOTYCZĄCE SPÓŁKI"));
    const double name = top + 9.5, ids = name + 11.0, place = ids + 8.6;
    const double placeHeight = PlaceIsMemo(first) ? 11.0 : 8.6;
    page.AddFrame({0, name, 7.1, 19.6 + placeHeight, true});
    page.AddCaptionBox(7.1, name, 146.0, 11.0, Caption(first, "Nazwa spółki"), false);
    page.Add<TQRMemo>(9.0, name + 3.2, 142.0, 7.4, Name(first));
    AmountBox(page, model, first + 1, 153.1, name, 37.0, 11.0)->Caption =
        Caption(first + 1, "Udział (%)");
    page.AddCaptionBox(7.1, ids, 91.5, 8.6, Caption(first + 2, "Numer Identyfikacji Podatkowej"),
                       false);
    page.Add<TQRNIP>(32.0, ids + 3.4, 57.7, 4.8, Name(first + 2));
    RegonBox(page, first + 3, 98.6, ids, 91.5);
    const QString placeCaption = Caption(first + 4, "Miejsce prowadzenia działalności");
    if (PlaceIsMemo(first)) {
        page.AddCaptionBox(7.1, place, 183.0, placeHeight, placeCaption, false);
        page.Add<TQRMemo>(9.0, place + 3.2, 179.0, 7.4, Name(first + 4));
    } else {
        TextBox(page, 7.1, place, 183.0, placeHeight, placeCaption)->Name = Name(first + 4);
    }
    const double amounts = place + placeHeight;
    Subtitle(page, amounts,
             part + Utf8(".2. DANE DOTYCZĄCE PRZYCHODÓW, KOSZTÓW, DOCHODÓW / STRAT (w zł i gr)"));
    ColumnHeads(page, amounts + 4.5);
    const char *rows[] = {"Kwoty dotyczące spółki", "Kwoty przypadające na podatnika"};
    for (int r = 0; r < 2; ++r) {
        const double rowTop = amounts + 10.5 + 8.5 * r;
        Label(page, 1.5, rowTop, kColumnLeft[0] - 3, 8.5, Utf8(rows[r]), 6.5);
        for (int c = 0; c < 3; ++c)
            AmountBox(page, model, first + 5 + r + 2 * c, kColumnLeft[c], rowTop, kColumnWidth,
                      8.5);
    }
}

void FillPartnership(const TPitPage &page, const TPitB &model, int first) {
    static_cast<TQRMemo *>(page.Find(Name(first)))->Lines = Lines(model.Memo(first)).split('\n');
    static_cast<TQRNIP *>(page.Find(Name(first + 2)))->NIP = Upper(model.Text(first + 2));
    static_cast<TQRPlotek *>(page.Find(Name(first + 3)))->Text =
        Upper(StripSeparators(model.Text(first + 3)));
    if (PlaceIsMemo(first))
        static_cast<TQRMemo *>(page.Find(Name(first + 4)))->Lines =
            Lines(model.Memo(first + 4)).split('\n');
    else
        SetText(page, first + 4, Upper(model.Text(first + 4)));
}

} // namespace pitbblocks
