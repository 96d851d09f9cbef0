#include "print/common/pagefill.h"

#include "forms/common/formmodel.h"

#include <QFontMetricsF>
#include <QLocale>

namespace pagefill {

namespace {

// The tops of a person's rows of boxes below its first row.
constexpr double kRowTops[] = {0, 8.3, 16.7, 25.1, 33.5};

// The width in millimetres of a text in "Arial" of the given size.
double TextWidthMm(const QString &text, double points, bool bold) {
    QFont font("Arial");
    font.setPixelSize(1000); // one em is 1000 pixels: the advance scales to any size
    font.setBold(bold);
    return QFontMetricsF(font).horizontalAdvance(text) / 1000.0 * points * 25.4 / 72.0;
}

QString Caption(int n, const char *text) {
    return QString::number(n) + ". " + QString::fromUtf8(text);
}

// The title of a return and its year, the comb named "F" + the year's position.
void ReturnTitle(TPitPage &page, const QString &symbol, int yearPosition) {
    FormTitle(page, symbol,
              QString::fromUtf8("ZEZNANIE O WYSOKOŚCI OSIĄGNIĘTEGO DOCHODU (PONIESIONEJ STRATY)"));
    Label(page, 42, 27.0, 80, 7, "W ROKU PODATKOWYM", 9, true, false);
    page.AddCaptionBox(72.1, 35.3, 35.1, 7.9, Caption(yearPosition, "Rok"), false);
    page.Add<TQRYear>(82.9, 37.5, 22.7, 4.9, "F" + QString::number(yearPosition));
}

} // namespace

void Label(TPitPage &page, double left, double top, double width, double height,
           const QString &text, double size, bool bold, bool shaded) {
    StaticText t{left,  top, width, text, size, bold, shaded, Qt::AlignLeft | Qt::AlignVCenter,
                 height};
    page.AddText(t);
}

void Section(TPitPage &page, double top, const QString &text, double height) {
    page.AddFrame({0, top, kBandWidth, height, true});
    page.AddText({1.5, top, 188, text, 8, true, true, Qt::AlignLeft | Qt::AlignVCenter, height});
}

TQRCurrBox *AmountBox(TPitPage &page, const TFormModel &model, int n, double left, double top,
                      double width, double height) {
    auto *box = page.Add<TQRCurrBox>(left, top, width, height, "F" + QString::number(n));
    box->Caption = QString::number(n) + ".";
    const Position *p = model.Def().Find(n);
    box->IntValue = p && (p->Has(kWhole) || p->kind == PosKind::Number);
    return box;
}

TQRTextBox *TextBox(TPitPage &page, double left, double top, double width, double height,
                    const QString &caption, TTextAlignment align) {
    auto *box = page.Add<TQRTextBox>(left, top, width, height);
    box->Caption = caption;
    box->TextAlignment = align;
    return box;
}

void FillAmounts(const TPitPage &page, const TFormModel &model, int first, int last) {
    for (int n = first; n <= last; ++n) {
        TQRCurrBox *box = page.Amount(n);
        if (!box)
            continue;
        const bool printed = model.GetDruk(n);
        box->PrintZero = printed;
        box->Value = printed ? model.GetPole(n) : Money();
    }
}

QString Upper(const QString &text) {
    return QLocale(QLocale::Polish).toUpper(text);
}

QString Lines(const QStringList &lines) {
    return Upper(lines.join('\n'));
}

void FormHead(TPitPage &page) {
    Label(page, 0, 0, kBandWidth, 7.6,
          QString::fromUtf8("POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD SKARBOWY. "
                            "WYPEŁNIĆ NA MASZYNIE, KOMPUTEROWO LUB RĘCZNIE, DUŻYMI, DRUKOWANYMI "
                            "LITERAMI, CZARNYM LUB NIEBIESKIM KOLOREM."),
          6.5, true);
}

void FormTitle(TPitPage &page, const QString &symbol, const QString &title) {
    page.AddText({0, 18.5, 40, symbol, 20, true, false, Qt::AlignLeft, 0});
    Label(page, 42, 18.0, 148, 9, title, 11, true, false);
}

void ReturnHead(TPitPage &page, const QString &symbol) {
    FormHead(page);
    NipBox(page, 1, 0.0, 63.0, 4.0, "1. Numer Identyfikacji Podatkowej podatnika");
    NipBox(page, 2, 62.7, 63.2, 67.2,
           QString::fromUtf8("2. Numer Identyfikacji Podatkowej małżonka"));
    page.AddCaptionBox(125.7, 8.2, 47.9, 9.0, "3. Nr dokumentu", true);
    page.AddCaptionBox(173.3, 8.2, 16.7, 9.0, "4. Status", true);
    ReturnTitle(page, symbol, 5);
}

void PersonReturnHead(TPitPage &page, const QString &symbol) {
    FormHead(page);
    NipBox(page, 1, 0.0, 63.0, 4.0, "1. Numer Identyfikacji Podatkowej podatnika");
    page.AddCaptionBox(62.7, 8.2, 78.7, 9.0, "2. Nr dokumentu", true);
    page.AddCaptionBox(141.4, 8.2, 48.7, 9.0, "3. Status", true);
    ReturnTitle(page, symbol, 4);
}

void FillPersonReturnHead(const TPitPage &page, const TFormModel &model) {
    const TOsoba &podatnik = model.Osoba(kRolePodatnik);
    static_cast<TQRNIP *>(page.Find("F1"))->NIP = podatnik.NIP;
    static_cast<TQRYear *>(page.Find("F4"))->SetYear(2007);
    SetText(page, 5, Upper(model.Urzad()));
    for (int box = 1; box <= 2; ++box)
        static_cast<TQRCheckBox *>(page.Find(QString("F6_%1").arg(box)))->Checked =
            model.GetBox(6, box);
    FillPerson(page, 7, podatnik, true, true);
}

void FillReturnHead(const TPitPage &page, const TFormModel &model, bool postalCodeAsStored) {
    const TOsoba &podatnik = model.Osoba(kRolePodatnik);
    const TOsoba &malzonek = model.Osoba(kRoleMalzonek);
    const bool joint = model.IsJoint();
    static_cast<TQRNIP *>(page.Find("F1"))->NIP = podatnik.NIP;
    static_cast<TQRNIP *>(page.Find("F2"))->NIP = joint ? malzonek.NIP : QString();
    static_cast<TQRYear *>(page.Find("F5"))->SetYear(2007);
    for (int box = 1; box <= 4; ++box)
        static_cast<TQRCheckBox *>(page.Find(QString("F6_%1").arg(box)))->Checked =
            model.FilingKind() == box - 1;
    static_cast<TQRTextBox *>(page.Find("F7"))->Text = Upper(model.Urzad());
    for (int box = 1; box <= 2; ++box)
        static_cast<TQRCheckBox *>(page.Find(QString("F8_%1").arg(box)))->Checked =
            model.GetBox(8, box);
    FillPerson(page, 9, podatnik, true, true, true, postalCodeAsStored);
    FillPerson(page, 22, malzonek, joint, true, true, postalCodeAsStored);
}

void LegalBasis(TPitPage &page, std::span<const BasisRow> rows, const BasisLayout &layout) {
    page.AddFrame({0, 44.0, kBandWidth, layout.frameHeight, true});
    double top = layout.first;
    for (const auto &[head, text] : rows) {
        Label(page, 2.0, top, 28, 5, QString::fromUtf8(head), 7, true);
        Label(page, 30.0, top, 158, layout.textHeight, QString::fromUtf8(text), layout.textSize);
        top += layout.step;
    }
}

void PersonReturnParts(TPitPage &page, const QString &titleA, const QString &titleB) {
    constexpr double kPartA = 78.4, kPartB = 102.2;
    Section(page, kPartA, titleA, 6.0);
    page.AddFrame({0, kPartA + 6.0, 7.1, 17.8, true});
    TextBox(page, 7.1, kPartA + 6.0, 183.0, 9.0,
            QString::fromUtf8("5. Urząd skarbowy, do którego adresowane jest zeznanie"))
        ->Name = "F5";
    const double purpose = kPartA + 15.0;
    page.AddCaptionBox(
        7.1, purpose, 183.0, 8.8,
        QString::fromUtf8("6. Cel złożenia formularza (zaznaczyć właściwy kwadrat):"), false);
    page.Add<TQRCheckBox>(67.7, purpose + 4.7, 2.6, 2.6, "F6_1");
    Label(page, 71.0, purpose + 3.3, 34, 5, QString::fromUtf8("1. złożenie zeznania"), 7, false,
          false);
    page.Add<TQRCheckBox>(108.0, purpose + 4.7, 2.6, 2.6, "F6_2");
    Label(page, 111.3, purpose + 3.3, 40, 5, QString::fromUtf8("2. korekta zeznania"), 7, false,
          false);

    Section(page, kPartB, titleB, 6.0);
    page.AddFrame({0, kPartB + 6.0, 7.1, 42.2, true});
    PersonBoxes(page, 7, kPartB + 6.0, true);
}

void FilingMethods(TPitPage &page, double top, double height, const char *const methods[4]) {
    page.AddCaptionBox(
        0.0, top, 190.1, height,
        QString::fromUtf8("6. Wybór sposobu opodatkowania (zaznaczyć właściwy kwadrat):"), false);
    const double squares[] = {2.9, 36.2, 89.7, 142.0};
    const double widths[] = {30, 50, 49, 46};
    for (int i = 0; i < 4; ++i) {
        page.Add<TQRCheckBox>(squares[i], top + 3.5, 2.6, 2.6, QString("F6_%1").arg(i + 1));
        Label(page, squares[i] + 3.6, top + 2.2, widths[i], 13.0, QString::fromUtf8(methods[i]), 7,
              false, false);
    }
}

void NipBox(TPitPage &page, int n, double left, double width, double combLeft,
            const QString &caption) {
    page.AddCaptionBox(left, 8.2, width, 9.0, caption, false);
    page.Add<TQRNIP>(combLeft, 11.6, 57.7, 4.8, "F" + QString::number(n));
}

void PersonBoxes(TPitPage &page, int first, double top, bool address, bool pesel) {
    const QString f = "F";
    TextBox(page, 7.1, top, 91.5, 8.6, Caption(first, "Nazwisko"))->Name =
        f + QString::number(first);
    TextBox(page, 98.3, top, 91.5, 8.8, Caption(first + 1, "Pierwsze imię"))->Name =
        f + QString::number(first + 1);
    page.AddCaptionBox(7.1, top + 8.3, pesel ? 91.5 : 183.0, 8.8,
                       Caption(first + 2, "Data urodzenia (dzień-miesiąc-rok)"), false);
    page.Add<TQRDate>(49.2, top + 11.7, 47.8, 4.4, f + QString::number(first + 2));
    if (pesel) {
        page.AddCaptionBox(98.3, top + 8.3, 91.5, 8.8, Caption(first + 3, "PESEL"), false);
        page.Add<TQRPlotek>(127.0, top + 11.0, 60.9, 5.1, f + QString::number(first + 3))
            ->SetIlosc(11);
    }
    if (!address)
        return;
    struct Cell {
        double left, width;
        const char *caption;
        TTextAlignment align;
        int row;
    } cells[] = {
        {7.1, 91.5, "Województwo", taLeftJustify, 2}, {98.3, 91.5, "Powiat", taLeftJustify, 2},
        {7.1, 48.3, "Gmina", taLeftJustify, 3},       {55.1, 93.9, "Ulica", taLeftJustify, 3},
        {148.6, 20.3, "Nr domu", taCenter, 3},        {168.5, 21.6, "Nr lokalu", taCenter, 3},
        {7.1, 78.3, "Miejscowość", taLeftJustify, 4}, {84.9, 32.0, "Kod pocztowy", taCenter, 4},
        {116.0, 74.1, "Poczta", taLeftJustify, 4},
    };
    int n = first + (pesel ? 4 : 3);
    for (const Cell &c : cells) {
        TextBox(page, c.left, top + kRowTops[c.row], c.width, 8.6, Caption(n, c.caption), c.align)
            ->Name = f + QString::number(n);
        ++n;
    }
}

void FillPerson(const TPitPage &page, int first, const TOsoba &o, bool shown, bool address,
                bool pesel, bool postalCodeAsStored) {
    auto name = [&](int n) { return "F" + QString::number(n); };
    SetText(page, first, shown ? Upper(o.Nazwisko) : QString());
    SetText(page, first + 1, shown ? Upper(o.Imie) : QString());
    static_cast<TQRDate *>(page.Find(name(first + 2)))->Date = shown ? o.DataUr : QDate();
    if (pesel)
        static_cast<TQRPlotek *>(page.Find(name(first + 3)))->Text =
            shown ? Upper(o.Pesel) : QString();
    if (!address)
        return;
    const int addressFirst = first + (pesel ? 4 : 3);
    const QString texts[] = {o.Wojew, o.Powiat, o.Gmina,    o.Ulica, o.Posesja,
                             o.Lokal, o.Miasto, o.KodPoczt, o.Poczta};
    for (int i = 0; i < 9; ++i) {
        const QString text = i == 7 && postalCodeAsStored ? texts[i] : Upper(texts[i]);
        SetText(page, addressFirst + i, shown ? text : QString());
    }
}

void SetText(const TPitPage &page, int n, const QString &text) {
    static_cast<TQRTextBox *>(page.Find("F" + QString::number(n)))->Text = text;
}

void LabelFooter(TPitPage &page, double left, double top, const QString &symbol,
                 const QString &version, int pageNo, int pageCount) {
    constexpr double kWidth = 38, kHeight = 6, kSize = 11, kSmall = 6;
    const double divider = kWidth * 2 / 3;
    page.AddFrame({left, top, divider, kHeight});
    page.AddFrame({left + divider, top, kWidth - divider, kHeight});
    // the small texts share the bottom line of the large ones
    const double textTop = top + 0.6, smallTop = textTop + (kSize - kSmall) * 0.32;
    const QString number = QString::number(pageNo);
    const double symbolLeft = left + (divider - TextWidthMm(symbol + "XX", kSize, true)) / 2;
    const double pageLeft =
        left + divider + (kWidth - divider - TextWidthMm(number + " ", kSize, true)) / 2;
    page.AddText({symbolLeft, textTop, 30, symbol, kSize, true});
    page.AddText({symbolLeft + TextWidthMm(symbol + " ", kSize, true), smallTop, 10,
                  "(" + version + ")", kSmall});
    page.AddText({pageLeft, textTop, 10, number, kSize, true});
    page.AddText({pageLeft + TextWidthMm(number + " ", kSize, true), smallTop, 6,
                  "/" + QString::number(pageCount), kSmall});
}

void PitFooter(TPitPage &page, double left, double top, TFormularz form, const QString &version,
               int pageNo) {
    auto *footer = page.Add<TQRPitFooter>(left, top, 38, 6);
    footer->SetFormularz(form);
    footer->SetVersion(version);
    footer->SetPageNo(pageNo);
    footer->Font.setPointSize(11);
}

double PublicBenefit(TPitPage &page, const TFormModel &model, double top, const QString &title,
                     int first, int taxPosition, double noteHeight) {
    Section(page, top, title, 6.0);
    Label(page, 1.5, top + 6.0, 188, noteHeight,
          QString::fromUtf8("Kwota nie może przekroczyć 1% podatku należnego z poz. %1, po "
                            "zaokrągleniu w dół do pełnych dziesiątek groszy.")
              .arg(taxPosition),
          6.5);
    top += 6.0 + noteHeight;
    TextBox(page, 0, top, kBandWidth, 8.5, Caption(first, "Nazwa OPP"))->Name =
        "F" + QString::number(first);
    top += 8.5;
    TextBox(page, 0, top, 80.0, 9.0, Caption(first + 1, "Numer KRS"))->Name =
        "F" + QString::number(first + 1);
    Label(page, 82.0, top, 70, 9.0, "Wnioskowana kwota", 6.5, true, false);
    AmountBox(page, model, first + 2, 152.7, top, 37.4, 9.0);
    return top + 9.0;
}

void PenaltyNote(TPitPage &page, double top, double height) {
    Label(page, 0, top, kBandWidth, height,
          QString::fromUtf8("Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie "
                            "podatku na uszczuplenie grozi odpowiedzialność przewidziana w "
                            "Kodeksie karnym skarbowym."),
          6.5, true, false);
}

void PairHeads(TPitPage &page, double top, double height) {
    const char *heads[] = {"podatnik", "małżonek"};
    for (int i = 0; i < 2; ++i) {
        page.AddFrame({kPairLeft[i], top, kPairWidth[i], height, true});
        page.AddText({kPairLeft[i], top, kPairWidth[i], QString::fromUtf8(heads[i]), 7, true, true,
                      Qt::AlignCenter, height});
    }
}

TQRCurrBox *AmountRow(TPitPage &page, const TFormModel &model, int n, double top, double height,
                      const QString &label) {
    Label(page, 1.5, top, kPairLeft[0] - 3, height, label, 6.5);
    return AmountBox(page, model, n, kPairLeft[0], top, kSingleWidth, height);
}

void PairRow(TPitPage &page, const TFormModel &model, int n, double top, double height,
             const QString &label) {
    Label(page, 1.5, top, kPairLeft[0] - 3, height, label, 6.5);
    for (int i = 0; i < 2; ++i)
        AmountBox(page, model, n + i, kPairLeft[i], top, kPairWidth[i], height);
}

} // namespace pagefill
