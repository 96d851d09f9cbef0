// PIT-36 page 1: the head of the form, parts A (office and purpose), B (the
// identity of the taxpayer and the spouse) and C (additional information).
#include "forms/pit36/pit36.h"
#include "print/common/pagefill.h"
#include "print/pit36/pit36pages.h"

using namespace pagefill;

namespace {

QString Title(const char *letter) {
    return QString::fromUtf8(Pit36Section(letter));
}

constexpr double kPersonTop[2] = {140.0, 188.5};
constexpr double kPartCTop = 230.8;

} // namespace

void TPit36Page::Footer(double left, double top, int pageNo) {
    PitFooter(*this, left, top, fmPit36, "12", pageNo);
}

TPit36_1Prev::TPit36_1Prev(const TPit36 &model) : TPit36Page(model) {
    AddHead();
    Section(*this, 104.0, Title("A"), 6.0);
    AddFrame({0, 110.0, 7.1, 17.8, true});
    TextBox(*this, 7.1, 110.0, 183.0, 9.0,
            QString::fromUtf8("7. Urząd, do którego adresowane jest zeznanie"))
        ->Name = "F7";
    AddCaptionBox(7.1, 119.0, 183.0, 8.8,
                  QString::fromUtf8("8. Cel złożenia formularza (zaznaczyć właściwy kwadrat):"),
                  false);
    Add<TQRCheckBox>(67.7, 123.7, 2.6, 2.6, "F8_1");
    Label(*this, 71.0, 122.3, 34, 5, QString::fromUtf8("1. złożenie zeznania"), 7, false, false);
    Add<TQRCheckBox>(108.0, 123.7, 2.6, 2.6, "F8_2");
    Label(*this, 111.3, 122.3, 40, 5, QString::fromUtf8("2. korekta zeznania"), 7, false, false);

    Section(*this, 128.0, Title("B"), 6.0);
    Label(*this, 1.5, 134.0, 188, 6, Title("B.1"), 7.5, true);
    AddFrame({0, kPersonTop[0], 7.1, 42.2, true});
    PersonBoxes(*this, 9, kPersonTop[0], true);
    Label(*this, 1.5, 182.4, 188, 6,
          Title("B.2") + QString::fromUtf8("   Należy wypełnić w przypadku wspólnego "
                                           "opodatkowania dochodów małżonków."),
          7.5, true);
    AddFrame({0, kPersonTop[1], 7.1, 42.2, true});
    PersonBoxes(*this, 22, kPersonTop[1], true);
    AddPartC(kPartCTop);
    Footer(151.7, 275.4, 1);
}

void TPit36_1Prev::AddHead() {
    ReturnHead(*this, "PIT-36");
    LegalBasis(*this, kPit36Basis, {44.0, 45.0, 10.5, 6.5, 10.7});
    FilingMethods(*this, 88.0, 16.0, kPit36FilingMethods);
}

// The four questions, each with the taxpayer's square and the spouse's, and
// the years of the exemption used in the past.
void TPit36_1Prev::AddPartC(double top) {
    Section(*this, top, Title("C"), 5.5);
    Label(*this, 1.5, top + 5.5, 115, 5.0,
          QString::fromUtf8("Należy zaznaczyć właściwe kwadraty. Podatnik (małżonek) w roku "
                            "podatkowym:"),
          6.5);
    PairHeads(*this, top + 5.5, 5.0);
    double row = top + 10.5;
    for (int i = 0; i < 4; ++i) {
        const int n = 35 + i;
        const double height = i < 2 ? 5.2 : 6.4;
        Label(*this, 1.5, row, 115, height, QString::fromUtf8(kPit36PartC[i]), 6);
        for (int person = 0; person < 2; ++person) {
            AddFrame({kPairLeft[person], row, kPairWidth[person], height});
            const QString number = QString::number(n) + (person ? "a." : ".");
            AddText({kPairLeft[person] + 1, row + 0.5, 10, number, 6});
            Add<TQRCheckBox>(kPairLeft[person] + 16.7, row + height / 2 - 1.3, 2.6, 2.6,
                             QString("F%1_%2").arg(n).arg(person + 1));
        }
        row += height;
    }
    Label(*this, 1.5, row, 115, 7.0,
          QString::fromUtf8("Rok, w którym korzystał ze zwolnienia, o którym mowa w poz. 38 "
                            "(38a)"),
          6);
    for (int person = 0; person < 2; ++person) {
        AddCaptionBox(kPairLeft[person], row, kPairWidth[person], 7.0,
                      QString::number(39 + person) + ".", false);
        Add<TQRYear>(kPairLeft[person] + 10.0, row + 1.8, 22.7, 4.9,
                     "F" + QString::number(39 + person));
    }
}

void TPit36_1Prev::BeforePrint() {
    FillReturnHead(*this, model_);
    for (int n = 35; n <= 38; ++n)
        for (int person = 0; person < 2; ++person)
            static_cast<TQRCheckBox *>(Find(QString("F%1_%2").arg(n).arg(person + 1)))->Checked =
                model_.GetBox(n, person + 1) && (person == 0 || model_.IsJoint());
    for (int n = 39; n <= 40; ++n)
        static_cast<TQRYear *>(Find("F" + QString::number(n)))
            ->SetYear(model_.GetDruk(n) ? model_.Rok(n) : 0);
}
