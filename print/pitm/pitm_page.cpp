// The full-print page of PIT/M (4).
#include "forms/pitm/pitm.h"
#include "print/common/pagefill.h"
#include "print/pitm/pitmpages.h"

using namespace pagefill;

namespace {

QString Utf8(const char *text) {
    return QString::fromUtf8(text);
}

// The columns b to f of the table of sources, and where the table begins.
constexpr double kLefts[] = {51.1, 78.6, 106.1, 133.6, 161.1};
constexpr double kWidths[] = {27.5, 27.5, 27.5, 27.5, 29.0};
constexpr double kHeadTop = 96.6, kLettersTop = 110.6, kRowsTop = 115.7, kRowHeight = 10.0;
constexpr double kShareTop = 166.7;

const char *const kColumns[] = {"Źródła przychodów", "Przychód",      "Koszty uzyskania przychodów",
                                "Dochód\n(b-c)",     "Strata\n(c-b)", "Należna zaliczka"};

// A row of the table: its name, and its first position; a row without costs
// and loss (pensions) or without a loss (the totals) leaves those cells shaded.
struct Row {
    const char *name;
    int first;
    bool pension, total;
};
const Row kRows[] = {
    {"1. Renty krajowe i zagraniczne", 7, true, false},
    {"2. Najem lub dzierżawa", 10, false, false},
    {"3. Prawa majątkowe", 15, false, false},
    {"4. Inne źródła", 20, false, false},
    {"5. RAZEM (suma kwot z wierszy od 1 do 4)", 25, false, true},
};

} // namespace

TPitMPrev::TPitMPrev(const TPitM &model) : model_(model) {
    AddHead();
    AddSources();
    AddShare();
    auto *footer = Add<TQRPitFooter>(151.9, 270.7, 38, 6);
    footer->SetFormularz(fmPitM);
    footer->SetVersion("4");
    footer->SetPageNo(1);
    footer->Font.setPointSize(11);
}

void TPitMPrev::AddHead() {
    FormHead(*this);
    NipBox(*this, 1, 0.0, 95.0, 4.0, "1. Numer Identyfikacji Podatkowej podatnika");
    FormTitle(*this, "PIT/M", Utf8("INFORMACJA O DOCHODACH MAŁOLETNICH DZIECI,"));
    Label(*this, 42, 26.5, 148, 6,
          Utf8("PODLEGAJĄCYCH ŁĄCZNEMU OPODATKOWANIU Z DOCHODAMI RODZICÓW"), 9, true, false);
    AddCaptionBox(72.1, 33.6, 35.1, 7.9, "2. Rok", false);
    Add<TQRYear>(82.9, 35.8, 22.7, 4.9, "F2");

    AddFrame({0, 42.5, kBandWidth, 13.0, true});
    Label(*this, 2.0, 43.0, 30, 5, Utf8("Załącznik do zeznania:"), 7, true);
    Label(*this, 32.0, 43.0, 150, 5, "PIT-36", 7, true);
    Label(*this, 2.0, 48.0, 186, 7,
          Utf8("Załącznik przeznaczony jest dla podatników, którzy doliczają do swoich dochodów "
               "dochody małoletnich dzieci. Małżonkowie, bez względu na sposób opodatkowania "
               "ich dochodów, składają odrębne załączniki."),
          6.5);

    Section(*this, 56.0, Utf8("A. DANE IDENTYFIKACYJNE PODATNIKA"), 6.0);
    AddFrame({0, 62.0, 7.1, 17.1, true});
    PersonBoxes(*this, 3, 62.0, false);
}

void TPitMPrev::AddSources() {
    Section(*this, 79.6, Utf8("B. INFORMACJA O DOCHODACH (STRATACH) MAŁOLETNICH DZIECI"), 6.0);
    Label(*this, 1.5, 85.6, 188, 6.0,
          Utf8("B.1. DOCHODY (STRATY) MAŁOLETNICH DZIECI PODLEGAJĄCE ŁĄCZNEMU OPODATKOWANIU Z "
               "DOCHODAMI RODZICÓW"),
          7.5, true);
    Label(*this, 1.5, 91.6, 188, 5.0,
          Utf8("Kwoty z poz. 9, 14, 19, 24 i 28 należy wpisać po zaokrągleniu do pełnych "
               "złotych."),
          6.5);
    AddFrame({0, kHeadTop, kLefts[0], kLettersTop - kHeadTop, true});
    Label(*this, 1.5, kHeadTop, kLefts[0] - 3, kLettersTop - kHeadTop, Utf8(kColumns[0]), 7, true);
    const char *letters = "abcdef";
    for (int c = 0; c < 6; ++c) {
        const double left = c == 0 ? 0 : kLefts[c - 1];
        const double width = c == 0 ? kLefts[0] : kWidths[c - 1];
        if (c > 0) {
            AddFrame({left, kHeadTop, width, kLettersTop - kHeadTop, true});
            AddText({left, kHeadTop, width, Utf8(kColumns[c]), 6.5, true, true, Qt::AlignCenter,
                     kLettersTop - kHeadTop});
        }
        AddFrame({left, kLettersTop, width, kRowsTop - kLettersTop, true});
        AddText({left, kLettersTop + 0.4, width, QString(letters[c]), 7, false, true,
                 Qt::AlignHCenter, 0});
    }
    double top = kRowsTop;
    for (const Row &row : kRows) {
        AddFrame({0, top, kLefts[0], kRowHeight, true});
        Label(*this, 1.0, top, kLefts[0] - 2, kRowHeight, Utf8(row.name), 6.5, row.total);
        int n = row.first;
        for (int c = 0; c < 5; ++c) {
            const bool missing = (row.pension && (c == 1 || c == 3)) || (row.total && c == 3);
            if (missing)
                AddCaptionBox(kLefts[c], top, kWidths[c], kRowHeight, QString(), true);
            else
                AmountBox(*this, model_, n++, kLefts[c], top, kWidths[c], kRowHeight);
        }
        top += kRowHeight;
    }
}

void TPitMPrev::AddShare() {
    Label(*this, 1.5, kShareTop, 188, 6.0, Utf8("B.2. DOCHODY PRZYPADAJĄCE NA PODATNIKA"), 7.5,
          true);
    AddCaptionBox(0, kShareTop + 6.0, kBandWidth, 10.0,
                  Utf8("29. Prawo do dochodów małoletnich dzieci przysługuje (zaznaczyć właściwy "
                       "kwadrat):"),
                  false);
    const struct {
        double left;
        const char *text;
    } boxes[] = {{40.0, "1. obojgu rodzicom"}, {100.0, "2. tylko jednemu z rodziców"}};
    for (int i = 0; i < 2; ++i) {
        Add<TQRCheckBox>(boxes[i].left, kShareTop + 11.3, 2.6, 2.6, QString("F29_%1").arg(i + 1));
        Label(*this, boxes[i].left + 3.6, kShareTop + 10.0, 50, 5, Utf8(boxes[i].text), 7, false,
              false);
    }
    AmountRow(*this, model_, 30, kShareTop + 16.0, 10.0,
              Utf8("Kwota dochodu\nJeżeli w poz. 29 zaznaczono kwadrat 1, należy wpisać 50% kwoty "
                   "z poz. 27, a jeżeli kwadrat 2 - kwotę z poz. 27."));
    AmountRow(*this, model_, 31, kShareTop + 26.0, 10.0,
              Utf8("Kwota zaliczki\nJeżeli w poz. 29 zaznaczono kwadrat 1, należy wpisać 50% "
                   "kwoty z poz. 28, a jeżeli kwadrat 2 - kwotę z poz. 28."));
    Label(*this, 0, kShareTop + 37.0, kBandWidth, 9,
          Utf8("Kwotę z poz. 30 należy wpisać w poz. 127 (podatnik) lub 128 (małżonek), a kwotę z "
               "poz. 31 w poz. 129 (podatnik) lub 130 (małżonek) zeznania PIT-36."),
          6.5, false, false);
}

void TPitMPrev::BeforePrint() {
    static_cast<TQRNIP *>(Find("F1"))->NIP = model_.Osoba(kRolePodatnik).NIP;
    static_cast<TQRYear *>(Find("F2"))->SetYear(2007);
    FillPerson(*this, 3, model_.Osoba(kRolePodatnik), true, false);
    FillAmounts(*this, model_, 7, 31);
    for (int box = 1; box <= 2; ++box)
        static_cast<TQRCheckBox *>(Find(QString("F29_%1").arg(box)))->Checked =
            model_.GetBox(29, box);
}
