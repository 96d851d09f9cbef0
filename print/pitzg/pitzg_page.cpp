// The page of PIT/ZG (2): the person (part A), the country (B) and the
// foreign income with the tax paid abroad (C.1 to C.3).
#include "forms/pitzg/pitzg.h"
#include "print/common/pagefill.h"
#include "print/pitzg/pitzgpages.h"

using namespace pagefill;

namespace {

QString Utf8(const char *text) {
    return QString::fromUtf8(text);
}

// Part C.1's columns b to d: left edges and widths; column a is the rest.
constexpr double kLefts[3] = {76.1, 114.1, 152.1};
constexpr double kWidth = 38.0;
constexpr double kTableTop = 113.0, kHeadHeight = 15.0, kLettersHeight = 4.5, kRowHeight = 10.5;

} // namespace

TPitZGPrev::TPitZGPrev(const TPitZG &model) : model_(model) {
    FormHead(*this);
    NipBox(*this, 1, 0.0, 95.0, 4.0, "1. Numer Identyfikacji Podatkowej podatnika");
    AddCaptionBox(95.0, 8.2, 95.1, 9.0, "2. Nr dokumentu", true);
    FormTitle(*this, "PIT/ZG",
              Utf8("INFORMACJA O WYSOKOŚCI DOCHODÓW Z ZAGRANICY I ZAPŁACONYM PODATKU"));
    Label(*this, 72.1, 28.5, 60, 6, Utf8("za rok 2007"), 9, true, false);

    AddFrame({0, 36.5, kBandWidth, 13.0, true});
    Label(*this, 2.0, 37.0, 30, 5, Utf8("Załącznik do zeznania:"), 7, true);
    Label(*this, 32.0, 37.0, 150, 5, "PIT-36, PIT-36L lub PIT-38", 7, true);
    Label(*this, 2.0, 42.0, 186, 7,
          Utf8("Załącznik przeznaczony jest dla podatników, którzy uzyskali dochody za granicą. "
               "Załącznik składa się odrębnie dla każdego państwa uzyskania dochodu; małżonkowie "
               "składają odrębne załączniki."),
          6.5);

    Section(*this, 49.5, Utf8(PitZGSection('A')), 6.0);
    AddFrame({0, 55.5, 7.1, 17.1, true});
    PersonBoxes(*this, 3, 55.5, false);
    Section(*this, 73.0, Utf8(PitZGSection('B')), 6.0);
    AddFrame({0, 79.0, 7.1, 8.8, true});
    TextBox(*this, 7.1, 79.0, 140.0, 8.8, Utf8("7. Państwo uzyskania dochodu"))->Name = "F7";
    TextBox(*this, 147.1, 79.0, 43.0, 8.8, "8. Kod kraju")->Name = "F8";

    Section(*this, 88.5, Utf8(PitZGSection('C')), 6.0);
    Label(*this, 1.5, 94.5, 188, 6.0, Utf8(PitZGSection('1')), 7.5, true);
    Label(*this, 1.5, 100.5, 188, 12.0,
          Utf8("Wypełniają podatnicy składający zeznanie PIT-36. W kolumnie b wykazuje się "
               "dochody, do których stosuje się metodę wyłączenia z progresją, w kolumnie c "
               "dochody, od których podatek zapłacony za granicą odlicza się od podatku "
               "obliczonego w Polsce, w kolumnie d podatek zapłacony za granicą od dochodów z "
               "kolumny c."),
          6.5);
    AddIncomeTable();
    const double partsTop = kTableTop + kHeadHeight + kLettersHeight + 7 * kRowHeight + 1.0;
    AddPart('2', 30, partsTop);
    AddPart('3', 32, partsTop + 24.0);
    LabelFooter(*this, 151.9, 270.7, "PIT/ZG", "2", 1, 1);
}

void TPitZGPrev::AddIncomeTable() {
    AddFrame({0, kTableTop, kLefts[0], kHeadHeight, true});
    Label(*this, 1.5, kTableTop, kLefts[0] - 3, kHeadHeight, Utf8(kPitZGColumns[0]), 7, true);
    for (int c = 0; c < 3; ++c) {
        AddFrame({kLefts[c], kTableTop, kWidth, kHeadHeight, true});
        Label(*this, kLefts[c] + 0.8, kTableTop, kWidth - 1.6, kHeadHeight,
              Utf8(kPitZGColumns[c + 1]), 6.5, true);
    }
    const double lettersTop = kTableTop + kHeadHeight;
    for (int c = 0; c < 4; ++c) {
        const double left = c == 0 ? 0 : kLefts[c - 1];
        const double width = c == 0 ? kLefts[0] : kWidth;
        AddFrame({left, lettersTop, width, kLettersHeight, true});
        AddText({left, lettersTop + 0.2, width, QString(QChar('a' + c)), 7, false, true,
                 Qt::AlignHCenter, 0});
    }
    for (int r = 0; r < 7; ++r) {
        const double top = lettersTop + kLettersHeight + r * kRowHeight;
        const QString name =
            r < 6 ? QString("%1. ").arg(r + 1) + Utf8(kPitZGSources[r]) : QString("7. RAZEM");
        AddFrame({0, top, kLefts[0], kRowHeight, true});
        Label(*this, 1.0, top, kLefts[0] - 2, kRowHeight, name, 6.5, r == 6);
        const int b = r == 0 ? 9 : r == 6 ? 27 : 9 + 3 * r;
        const int cells[3] = {b, r == 0 ? 10 : b + 1, r == 0 ? 11 : b + 2};
        for (int c = 0; c < 3; ++c)
            AmountBox(*this, model_, cells[c], kLefts[c], top, kWidth, kRowHeight);
    }
}

// Part C.2 (PIT-36L) or C.3 (PIT-38): the income and the tax paid abroad.
void TPitZGPrev::AddPart(char part, int income, double top) {
    Label(*this, 1.5, top, 188, 6.0, Utf8(PitZGSection(part)), 7.5, true);
    AddFrame({kLefts[1], top + 6.0, kWidth, 5.0, true});
    AddText({kLefts[1], top + 6.0, kWidth, Utf8("Dochód"), 7, true, true, Qt::AlignCenter, 5.0});
    AddFrame({kLefts[2], top + 6.0, kWidth, 5.0, true});
    AddText({kLefts[2], top + 6.0, kWidth, Utf8(kPitZGColumns[3]), 6.5, true, true, Qt::AlignCenter,
             5.0});
    AddFrame({0, top + 11.0, kLefts[1], 10.5, true});
    Label(*this, 1.5, top + 11.0, kLefts[1] - 3, 10.5, Utf8(model_.Def().Find(income)->caption),
          6.5);
    AmountBox(*this, model_, income, kLefts[1], top + 11.0, kWidth, 10.5);
    AmountBox(*this, model_, income + 1, kLefts[2], top + 11.0, kWidth, 10.5);
}

void TPitZGPrev::BeforePrint() {
    static_cast<TQRNIP *>(Find("F1"))->NIP = model_.Osoba(kRolePodatnik).NIP;
    FillPerson(*this, 3, model_.Osoba(kRolePodatnik), true, false);
    SetText(*this, 7, Upper(model_.Country()));
    SetText(*this, 8, Upper(model_.CountryCode()));
    FillAmounts(*this, model_, 9, 33);
}
