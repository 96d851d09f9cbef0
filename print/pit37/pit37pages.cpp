// The full-print pages of PIT-37 (12): the official layout with its frames,
// section titles, row labels and instructions, and the controls that carry
// the values of the return.
#include "print/pit37/pit37pages.h"

#include "forms/pit37/pit37.h"
#include "print/common/pagefill.h"

using namespace pagefill;

namespace {

void Footer(TPitPage &page, double left, double top, int pageNo) {
    PitFooter(page, left, top, fmPit37, "12", pageNo);
}

QString Title(const char *letter) {
    return QString::fromUtf8(Pit37Section(letter));
}

// A line of parts D to G: the form's wording and its amounts, n across both
// columns, or n and n + 1 under "podatnik" and "małżonek".
void Line(TPitPage &page, const TPit37 &m, int n, double top, double height, bool pair) {
    Label(page, 1.5, top, 115, height, QString::fromUtf8(Pit37LineText(n)), 6.5);
    if (!pair) {
        AmountBox(page, m, n, 118.0, top, 72.0, height);
        return;
    }
    AmountBox(page, m, n, 118.0, top, 36.0, height);
    AmountBox(page, m, n + 1, 153.7, top, 36.2, height);
}

} // namespace

TPit37_1Prev::TPit37_1Prev(const TPit37 &model) : model_(model) {
    ReturnHead(*this, "PIT-37");
    LegalBasis(*this, kPit37Basis, {65.4, 46.0, 14, 7, 15.5});

    FilingMethods(*this, 109.4, 17.0, kPit37FilingMethods);

    Section(*this, 127.2, Title("A"), 6.4);
    AddFrame({0, 133.6, 7.1, 18.0, true});
    TextBox(*this, 7.1, 133.8, 183.0, 9.0,
            QString::fromUtf8("7. Urząd, do którego adresowane jest zeznanie"))
        ->Name = "F7";
    AddCaptionBox(7.1, 142.7, 183.0, 8.8,
                  QString::fromUtf8("8. Cel złożenia formularza (zaznaczyć właściwy kwadrat):"),
                  false);
    Add<TQRCheckBox>(67.7, 147.4, 2.6, 2.6, "F8_1");
    Label(*this, 71.0, 146.0, 34, 5, QString::fromUtf8("1. złożenie zeznania"), 7, false, false);
    Add<TQRCheckBox>(108.0, 147.4, 2.6, 2.6, "F8_2");
    Label(*this, 111.3, 146.0, 40, 5, QString::fromUtf8("2. korekta zeznania"), 7, false, false);

    Section(*this, 151.6, Title("B"), 7.2);
    Label(*this, 1.5, 158.8, 188, 7.6, Title("B.1"), 7.5, true);
    AddFrame({0, 166.4, 7.1, 42.2, true});
    PersonBoxes(*this, 9, 166.5, true);
    Label(*this, 1.5, 208.7, 188, 7.4,
          QString::fromUtf8("B.2. DANE MAŁŻONKA   Należy wypełnić w przypadku wspólnego "
                            "opodatkowania dochodów małżonków."),
          7.5, true);
    AddFrame({0, 216.0, 7.1, 42.2, true});
    PersonBoxes(*this, 22, 216.1, true);
    Label(*this, 0, 259.5, kBandWidth, 12,
          QString::fromUtf8("Adres zamieszkania podaje się według stanu na ostatni dzień roku "
                            "podatkowego. Wypełnienie części B.2 jest obowiązkowe, gdy zeznanie "
                            "składają małżonkowie rozliczający się wspólnie."),
          6.5, false, false);
    Footer(*this, 151.7, 275.4, 1);
}

void TPit37_1Prev::BeforePrint() {
    FillReturnHead(*this, model_, true); // PIT-37 prints the postal code as stored
}

TPit37_2Prev::TPit37_2Prev(const TPit37 &model) : model_(model) {
    Section(*this, 0, Title("C"), 6.5);
    Label(*this, 1.5, 6.6, 188, 7,
          QString::fromUtf8("Należy wypełnić na podstawie informacji otrzymanych od płatników "
                            "(np. PIT-11, PIT-8C, PIT-40A, PIT-11A) lub na podstawie własnych "
                            "dokumentów. Kwoty z poz. 39, 42, 47, 52, 57 oraz 66, 69, 74, 79, 84 "
                            "należy wpisać po zaokrągleniu do pełnych złotych."),
          6.5, false, true);
    AddIncomeTable();
    AddDeductions();
    Footer(*this, 0.0, 277.0, 2);
}

void TPit37_2Prev::AddIncomeTable() {
    const double lefts[] = {51.1, 78.6, 106.1, 133.6, 161.1};
    const double widths[] = {27.8, 27.8, 27.8, 27.8, 28.8};
    const char *letters = "abcdef";
    AddFrame({0, 14.0, 51.1, 19.1, true});
    Label(*this, 1.5, 14.0, 48, 13.0, QString::fromUtf8(kPit37IncomeColumns[0]), 7, true);
    for (int c = 0; c < 5; ++c) {
        AddFrame({lefts[c], 14.0, widths[c], 14.0, true});
        Label(*this, lefts[c] + 0.8, 14.0, widths[c] - 1.6, 14.0,
              QString::fromUtf8(kPit37IncomeColumns[c + 1]), 6.5, true);
    }
    for (int c = 0; c < 6; ++c) {
        const double left = c == 0 ? 0 : lefts[c - 1];
        const double width = c == 0 ? 51.1 : widths[c - 1];
        AddFrame({left, 28.0, width, 5.1, true});
        AddText({left, 28.4, width, QString(letters[c]), 7, false, true, Qt::AlignHCenter, 0});
    }
    struct Row {
        double top, height;
        int first;
        bool pension, total;
    };
    const Row rows[2][6] = {{{33.1, 15.9, 35, false, false},
                             {48.7, 9.5, 40, true, false},
                             {57.9, 9.8, 43, false, false},
                             {67.5, 9.3, 48, false, false},
                             {76.5, 8.5, 53, false, false},
                             {84.7, 8.5, 58, false, true}},
                            {{99.0, 16.4, 62, false, false},
                             {115.1, 9.3, 67, true, false},
                             {124.1, 10.3, 70, false, false},
                             {134.1, 9.0, 75, false, false},
                             {142.9, 7.9, 80, false, false},
                             {150.5, 8.5, 85, false, true}}};
    Label(*this, 1.5, 93.3, 188, 5.6, Title("C.2"), 7.5, true);
    for (int person = 0; person < 2; ++person) {
        for (int r = 0; r < 6; ++r) {
            const Row &row = rows[person][r];
            AddFrame({0, row.top, 51.1, row.height, true});
            Label(*this, 1.0, row.top, 49.5, row.height,
                  QString("%1. ").arg(r + 1) + QString::fromUtf8(kPit37Sources[r]), 6, r == 5);
            // the cells of the row: b c d e f, with the pensions and totals missing some
            int n = row.first;
            for (int c = 0; c < 5; ++c) {
                const bool missing = (row.pension && (c == 1 || c == 3)) || (row.total && c == 3);
                if (missing) {
                    AddCaptionBox(lefts[c], row.top, widths[c], row.height, QString(), true);
                    continue;
                }
                AmountBox(*this, model_, n++, lefts[c], row.top, widths[c], row.height);
            }
        }
    }
}

void TPit37_2Prev::AddDeductions() {
    Section(*this, 159.3, Title("D"), 6.3);
    AddFrame({118.0, 159.6, 35.7, 6.0, true});
    AddText({118.0, 160.8, 35.7, "podatnik", 7, true, true, Qt::AlignHCenter, 0});
    AddFrame({153.7, 159.6, 36.2, 6.0, true});
    AddText(
        {153.7, 160.8, 36.2, QString::fromUtf8("małżonek"), 7, true, true, Qt::AlignHCenter, 0});
    // each line reaches down to the next one's top, the last to part E
    const std::pair<double, int> lines[] = {{165.6, 89}, {174.9, 91}, {184.2, 93}, {193.4, 95},
                                            {201.6, 96}, {209.3, 97}, {220.1, 98}, {227.0, 99}};
    for (size_t i = 0; i < std::size(lines); ++i) {
        const auto [top, n] = lines[i];
        const double bottom = i + 1 < std::size(lines) ? lines[i + 1].first : 235.2;
        Line(*this, model_, n, top, bottom - top, n < 95);
    }
    Section(*this, 235.4, Title("E"), 6.2);
    for (const auto &[top, n] : {std::pair{241.8, 100}, {250.8, 101}, {259.8, 102}, {267.8, 103}})
        Line(*this, model_, n, top, 8.6, false);
}

void TPit37_2Prev::BeforePrint() {
    FillAmounts(*this, model_, 35, 103);
}

TPit37_3Prev::TPit37_3Prev(const TPit37 &model) : model_(model) {
    Section(*this, 0, Title("F"), 6.0);
    AddFrame({118.0, 7.0, 35.7, 7.2, true});
    AddText({118.0, 8.3, 35.7, "podatnik", 7, true, true, Qt::AlignHCenter, 0});
    AddFrame({153.7, 7.0, 36.2, 7.2, true});
    AddText({153.7, 8.3, 36.2, QString::fromUtf8("małżonek"), 7, true, true, Qt::AlignHCenter, 0});
    Line(*this, model_, 104, 14.3, 9.0, true);
    Line(*this, model_, 106, 23.0, 9.5, true);
    for (const auto &[top, n] : {std::pair{32.3, 108}, {41.0, 109}, {50.0, 110}, {59.3, 111}})
        Line(*this, model_, n, top, 8.8, false);
    Section(*this, 68.6, Title("G"), 6.3);
    for (const auto &[top, n] : {std::pair{75.1, 112}, {83.6, 113}, {92.9, 114}, {102.1, 115}})
        Line(*this, model_, n, top, 8.6, false);

    Section(*this, 111.5, Title("H"), 6.2);
    Label(*this, 1.5, 118.0, 188, 6,
          QString::fromUtf8("Należy podać liczbę załączników dołączonych do zeznania."), 6.5);
    const char *attachments[] = {"PIT/O", "PIT/D", "PIT-2K", "NIP-3"};
    const double lefts[] = {5.3, 20.1, 34.9, 49.7};
    for (int i = 0; i < 4; ++i) {
        AddFrame({lefts[i], 127.0, 15.1, 7.4, true});
        AddText({lefts[i], 129.0, 15.1, attachments[i], 7, true, true, Qt::AlignHCenter, 0});
        TextBox(*this, lefts[i], 134.4, 15.1, 11.1, QString::number(116 + i) + ".", taCenter)
            ->Name = "F" + QString::number(116 + i);
    }
    Label(*this, 66.0, 127.0, 60, 10,
          QString::fromUtf8("120. Załącznik PIT/D dołącza do swojego zeznania:"), 6.5, true, false);
    Add<TQRCheckBox>(69.6, 139.2, 2.9, 2.9, "F120_1");
    Label(*this, 73.0, 138.0, 20, 5, "1. podatnik", 6.5, false, false);
    Add<TQRCheckBox>(96.8, 139.2, 2.9, 2.9, "F120_2");
    Label(*this, 100.2, 138.0, 22, 5, QString::fromUtf8("2. małżonek"), 6.5, false, false);
    Label(*this, 126.0, 127.0, 64, 10,
          QString::fromUtf8("121. Kod formularza, do którego został dołączony załącznik PIT/D:"),
          6.5, true, false);
    const double formBoxes[] = {128.3, 148.7, 172.8};
    const char *forms[] = {"1. PIT-28", "2. PIT-36", "3. PIT-37"};
    for (int i = 0; i < 3; ++i) {
        Add<TQRCheckBox>(formBoxes[i], 139.2, 2.9, 2.9, QString("F121_%1").arg(i + 1));
        Label(*this, formBoxes[i] + 3.4, 138.0, 16, 5, forms[i], 6.5, false, false);
    }
    AddCaptionBox(5.3, 145.3, 184.7, 16.9,
                  QString::fromUtf8("122. NIP, nazwisko i imię małżonka oraz urząd, do którego "
                                    "został złożony załącznik PIT/D"),
                  false);
    Add<TQRMemo>(7.4, 149.5, 177.3, 11.4, "F122");
    AddCaptionBox(
        5.3, 161.9, 184.7, 16.9,
        QString::fromUtf8("123. Inne informacje, w tym ułatwiające kontakt z podatnikiem"), false);
    Add<TQRMemo>(7.4, 165.6, 177.3, 12.4, "F123");

    Section(*this, 179.6, Title("K"), 6.4);
    Label(*this, 1.5, 186.3, 188, 8.4,
          QString::fromUtf8("Kwota nie może przekroczyć 1% podatku należnego z poz. 112, po "
                            "zaokrągleniu w dół do pełnych dziesiątek groszy."),
          6.5);
    TextBox(*this, 6.6, 195.0, 183.4, 8.5, "124. Nazwa OPP")->Name = "F124";
    TextBox(*this, 6.6, 203.2, 74.1, 9.3, "125. Numer KRS")->Name = "F125";
    Label(*this, 82.0, 203.2, 70, 9.3, "Wnioskowana kwota", 6.5, true, false);
    AmountBox(*this, model_, 126, 152.7, 203.2, 37.3, 9.3);

    Section(*this, 213.0, Title("L"), 6.2);
    AddCaptionBox(5.3, 219.4, 92.0, 11.3, "127. Podpis podatnika", false);
    AddCaptionBox(97.3, 219.4, 92.7, 11.3, QString::fromUtf8("128. Podpis małżonka"), false);
    AddCaptionBox(5.3, 230.7, 99.5, 8.5, "", false);
    TextBox(*this, 104.8, 230.7, 84.9, 8.5,
            QString::fromUtf8("129. Imię i nazwisko oraz podpis pełnomocnika"))
        ->Name = "F129";
    Section(*this, 240.2, Title("M"), 6.0);
    AddCaptionBox(5.3, 246.3, 92.0, 12.5, "130. Identyfikator przyjmującego formularz", true);
    AddCaptionBox(97.3, 246.3, 92.7, 12.5, QString::fromUtf8("131. Podpis przyjmującego formularz"),
                  true);
    PenaltyNote(*this, 260.0, 9.0);
    Footer(*this, 151.9, 270.7, 3);
}

void TPit37_3Prev::BeforePrint() {
    FillAmounts(*this, model_, 104, 126);
    for (int n = 116; n <= 119; ++n)
        static_cast<TQRTextBox *>(Find("F" + QString::number(n)))->Text =
            model_.GetDruk(n) ? QString::number(model_.AttachmentCount(n)) : QString();
    for (int box = 1; box <= 2; ++box)
        static_cast<TQRCheckBox *>(Find(QString("F120_%1").arg(box)))->Checked =
            model_.GetBox(120, box);
    for (int box = 1; box <= 3; ++box)
        static_cast<TQRCheckBox *>(Find(QString("F121_%1").arg(box)))->Checked =
            model_.GetBox(121, box);
    static_cast<TQRMemo *>(Find("F122"))->Lines = Lines(model_.Memo(122)).split('\n');
    static_cast<TQRMemo *>(Find("F123"))->Lines = Lines(model_.Memo(123)).split('\n');
    static_cast<TQRTextBox *>(Find("F124"))->Text = Upper(model_.Text(124));
    static_cast<TQRTextBox *>(Find("F125"))->Text = Upper(model_.Text(125));
    static_cast<TQRTextBox *>(Find("F129"))->Text = Upper(model_.Text(129));
}
