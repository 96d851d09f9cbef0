// PIT-36 page 6: parts N.2 to N.4, the attachments (O), the information on
// PIT/D and other information (P), the public-benefit organisation (R), the
// signatures (S) and the office's notes (T).
#include "forms/pit36/pit36.h"
#include "print/common/pagefill.h"
#include "print/pit36/pit36pages.h"

using namespace pagefill;

namespace {

QString Title(const char *letter) {
    return QString::fromUtf8(Pit36Section(letter));
}

constexpr double kCountWidth = kBandWidth / 11;
constexpr double kHeadHeight = 10.0; // the attachments' symbols over their counts

} // namespace

TPit36_6Prev::TPit36_6Prev(const TPit36 &model) : TPit36Page(model) {
    Section(*this, 0, Title("N") + QString::fromUtf8(" (ciąg dalszy)"), 6.0);
    double top = 6.0;
    const struct {
        const char *letter;
        int first, person;
    } parts[] = {{"N.2", 261, 1}, {"N.3", 273, 0}, {"N.4", 285, 1}};
    for (const auto &part : parts) {
        Label(*this, 1.5, top, 188, 5.5, Title(part.letter), 7.5, true);
        top = pit36print::AddMonths(*this, model_, part.first, {part.person, part.person}, true,
                                    top + 5.5);
    }
    top = AddAttachments(top + 2.0);
    top = AddInformation(top);
    AddClosing(top);
    Footer(151.9, 277.0, 6);
}

// The counts 297 to 305 under the attachments' symbols, then 306 and 307.
double TPit36_6Prev::AddAttachments(double top) {
    Section(*this, top, Title("O"), 6.0);
    Label(*this, 1.5, top + 6.0, 188, 5.0,
          QString::fromUtf8("Należy podać liczbę załączników i dokumentów dołączonych do "
                            "zeznania."),
          6.5);
    top += 11.0;
    const char *extra[] = {"Sprawozdanie finansowe",
                           "Uzgodnienie metody ustalania cen transakcyjnych"};
    for (int i = 0; i < 11; ++i) {
        const double left = i * kCountWidth;
        const QString head = QString::fromUtf8(i < 9 ? kPit36Attachments[i] : extra[i - 9]);
        AddFrame({left, top, kCountWidth, kHeadHeight, true});
        AddText({left + 0.5, top, kCountWidth - 1, head, i < 9 ? 6.5 : 4.8, true, true,
                 Qt::AlignCenter, kHeadHeight});
        const int n = 297 + i;
        if (i < 9)
            TextBox(*this, left, top + kHeadHeight, kCountWidth, 9.0, QString::number(n) + ".",
                    taCenter)
                ->Name = "F" + QString::number(n);
        else
            AmountBox(*this, model_, n, left, top + kHeadHeight, kCountWidth, 9.0);
    }
    return top + kHeadHeight + 9.0;
}

// The boxes of 308 and 309, the texts 310 and 311.
double TPit36_6Prev::AddInformation(double top) {
    Section(*this, top, Title("P"), 6.0);
    top += 6.0;
    AddFrame({0, top, kBandWidth, 9.0});
    Label(*this, 1.5, top, 60, 9.0,
          QString::fromUtf8("308. Załącznik PIT/D dołącza do swojego zeznania:"), 6.5, true, false);
    const char *whose[] = {"1. podatnik", "2. małżonek"};
    for (int i = 0; i < 2; ++i) {
        Add<TQRCheckBox>(63.0 + i * 22, top + 3.2, 2.6, 2.6, QString("F308_%1").arg(i + 1));
        Label(*this, 66.2 + i * 22, top + 2.0, 18, 5, QString::fromUtf8(whose[i]), 6.5, false,
              false);
    }
    Label(*this, 106.0, top, 43, 9.0,
          QString::fromUtf8("309. Kod formularza, do którego został dołączony załącznik PIT/D:"), 6,
          true, false);
    const char *forms[] = {"1. PIT-28", "2. PIT-36", "3. PIT-37"};
    for (int i = 0; i < 3; ++i) {
        Add<TQRCheckBox>(149.5 + i * 13.3, top + 3.2, 2.6, 2.6, QString("F309_%1").arg(i + 1));
        Label(*this, 152.4 + i * 13.3, top + 2.0, 10, 5, forms[i], 5.5, false, false);
    }
    top += 9.0;
    TextBox(*this, 0, top, kBandWidth, 9.0,
            QString::fromUtf8("310. NIP, nazwisko i imię małżonka oraz urząd, do którego został "
                              "złożony załącznik PIT/D"))
        ->Name = "F310";
    top += 9.0;
    TextBox(*this, 0, top, kBandWidth, 10.0,
            QString::fromUtf8("311. Inne informacje, w tym ułatwiające kontakt z podatnikiem"))
        ->Name = "F311";
    return top + 10.0;
}

// The public-benefit organisation, the signatures and the office's boxes.
double TPit36_6Prev::AddClosing(double top) {
    top = PublicBenefit(*this, model_, top, Title("R"), 312, 180, 5.5) + 0.5;
    Section(*this, top, Title("S"), 6.0);
    top += 6.0;
    AddCaptionBox(0, top, 95.0, 11.0, "315. Podpis podatnika", false);
    AddCaptionBox(95.0, top, 95.1, 11.0, QString::fromUtf8("316. Podpis małżonka"), false);
    top += 11.0;
    TextBox(*this, 0, top, kBandWidth, 8.5,
            QString::fromUtf8("317. Imię i nazwisko oraz podpis pełnomocnika"))
        ->Name = "F317";
    top += 9.0;
    Section(*this, top, Title("T"), 6.0);
    top += 6.0;
    AddCaptionBox(0, top, 95.0, 12.0, "318. Identyfikator przyjmującego formularz", true);
    AddCaptionBox(95.0, top, 95.1, 12.0, QString::fromUtf8("319. Podpis przyjmującego formularz"),
                  true);
    top += 12.5;
    PenaltyNote(*this, top, 8.0);
    return top + 8.0;
}

void TPit36_6Prev::BeforePrint() {
    FillAmounts(*this, model_, 261, 296);
    FillAmounts(*this, model_, 306, 307);
    FillAmounts(*this, model_, 314, 314);
    for (int n = 297; n <= 305; ++n)
        SetText(*this, n,
                model_.GetDruk(n) ? QString::number(model_.AttachmentCount(n)) : QString());
    for (int box = 1; box <= 2; ++box)
        static_cast<TQRCheckBox *>(Find(QString("F308_%1").arg(box)))->Checked =
            model_.GetBox(308, box);
    for (int box = 1; box <= 3; ++box)
        static_cast<TQRCheckBox *>(Find(QString("F309_%1").arg(box)))->Checked =
            model_.GetBox(309, box);
    for (int n : {310, 311, 312, 313, 317})
        SetText(*this, n, Upper(model_.Text(n)));
}
