#include "print/common/qrpit.h"

#include "app/globals.h"

#include <algorithm>

namespace {

const char *kSymbols[] = {
    "PIT-4",    "PIT-4R",       "PIT-5",    "PIT-5L", "PIT-5/A", "PIT-5/X",  "PIT-13",  "PIT-28",
    "PIT-36",   "PIT-36L",      "PIT-37",   "PIT-38", "PIT/B",   "PIT/D",    "PIT-2K",  "PIT/M",
    "PIT/O",    "PIT-28/A",     "PIT-28/B", "NIP-1",  "NIP-2",   "NIP-3",    "NIP-1/A", "NIP-2/A",
    "NIP-B",    "NIP-C",        "NIP-D",    "VAT-7",  "VAT-R",   "VAT-R/UE", "VAT-UE",  "VAT-UE/A",
    "VAT-UE/B", "IFT-1/IFT-1R", "CIT-2",    "SSE-R",  "VZM-1",   "VZM-1/A",  "VZM-1/B"};
const int kPages[] = {2, 4, 4, 3, 2, 1, 2, 4, 4, 4, 3, 2, 2, 4, 1, 1, 2, 1, 2, 4,
                      4, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 4, 3, 2, 2};

} // namespace

TQRCustomPit::TQRCustomPit(double width, double height) : Width(width), Height(height) {}

void TQRCustomPit::Print(PitCanvas &canvas, double bandX, double bandY, bool finalPass) {
    if (!finalPass)
        return;
    canvas.SetFont(Font);
    Draw(canvas, canvas.Rect(bandX + Left, bandY + Top, Width, Height));
}

void TQRCustomPit::CentreChar(PitCanvas &canvas, int left, int width, int y, QChar c) {
    const int x = std::max(0, (width - canvas.TextWidth(QString(c))) / 2);
    canvas.DrawText(left + x, y, QString(c), Qt::black);
}

void TQRCustomPit::DrawComb(PitCanvas &canvas, const QRect &r, int n, const QString &text) {
    const int x0 = r.left(), y0 = r.top(), y1 = r.bottom() + 1;
    const int c = r.width() / n;
    canvas.DrawLine(x0, y1, x0 + n * c, y1, Pen);
    const int tick = (y0 - y1) / 3;
    for (int i = 0; i <= n; ++i)
        canvas.DrawLine(x0 + i * c, y1, x0 + i * c, y1 + tick, Pen);
    if (r.height() < canvas.TextHeight())
        return;
    for (int i = 0; i < text.size(); ++i)
        CentreChar(canvas, x0 + i * c, c, y0, text[i]);
}

void TQRMonth::SetMonth(int month) {
    if (month >= 0 && month < 100)
        month_ = month;
}

void TQRMonth::Draw(PitCanvas &canvas, const QRect &r) {
    const QString text =
        month_ == 0 && !PrintZero ? "  " : QString::number(month_).rightJustified(2, '0');
    DrawComb(canvas, r, 2, text);
}

void TQRYear::SetYear(int year) {
    if (year == 0 || (year >= 1901 && year <= 2099))
        year_ = year;
}

void TQRYear::Draw(PitCanvas &canvas, const QRect &r) {
    DrawComb(canvas, r, 4, year_ == 0 ? "    " : QString::number(year_));
}

void TQRDate::Draw(PitCanvas &canvas, const QRect &r) {
    const int x0 = r.left(), y0 = r.top(), y1 = r.bottom() + 1;
    const int u = r.width() / 18;
    for (auto [from, to] : {std::pair{0, 4}, {5, 9}, {10, 18}})
        canvas.DrawLine(x0 + from * u, y1, x0 + to * u, y1, Pen);
    const int tick = (y0 - y1) / 3;
    for (int t : {0, 2, 4, 5, 7, 9, 10, 12, 14, 16, 18})
        canvas.DrawLine(x0 + t * u, y1, x0 + t * u, y1 + tick, Pen);
    if (!Date.isValid() || r.height() < canvas.TextHeight())
        return;
    const QString text = Date.toString("ddMMyyyy");
    const int cells[] = {0, 2, 5, 7, 10, 12, 14, 16};
    for (int i = 0; i < 8; ++i)
        CentreChar(canvas, x0 + cells[i] * u, 2 * u, y0, text[i]);
}

void TQRNIP::Draw(PitCanvas &canvas, const QRect &r) {
    DrawComb(canvas, r, 13, NIP);
}

void TQRPlotek::SetIlosc(int cells) {
    if (cells >= 1 && cells <= 100)
        ilosc_ = cells;
}

void TQRPlotek::Draw(PitCanvas &canvas, const QRect &r) {
    DrawComb(canvas, r, ilosc_, Text);
}

void TQRCheckBox::Draw(PitCanvas &canvas, const QRect &r) {
    canvas.DrawRect(r, Pen, Brush);
    if (!Checked)
        return;
    canvas.DrawLine(r.left(), r.top(), r.right(), r.bottom(), Pen);
    canvas.DrawLine(r.left(), r.bottom(), r.right(), r.top(), Pen);
}

void TQRCell::Draw(PitCanvas &canvas, const QRect &r) {
    canvas.DrawRect(r, Pen, Brush);
    const int w = canvas.TextWidth(Caption), h = canvas.TextHeight();
    const int x0 = r.left(), x1 = r.right() + 1, y0 = r.top(), y1 = r.bottom() + 1;
    const int x = HorAlignment == haLeft     ? x0
                  : HorAlignment == haCenter ? x0 + ((x1 - x0) - w) / 2
                                             : x1 - w;
    const int y = VertAlignment == vaTop      ? y0
                  : VertAlignment == vaCenter ? y0 + ((y1 - y0) - h) / 2
                                              : y1 - h - 1;
    canvas.DrawText(x, y, Caption, Qt::black);
}

TQRCustomBox::TQRCustomBox() : TQRCustomPit(50, 9) {
    Font.setPointSize(12);
}

void TQRCustomBox::Draw(PitCanvas &canvas, const QRect &r) {
    canvas.DrawRect(r, Pen, Brush);
    const QFont valueFont = canvas.Font();
    canvas.SetFont(CaptionFont);
    const int x = r.left() + canvas.TextWidth(QString(ZnakOdstepuGora));
    const int y = r.top() + canvas.TextHeight() / 6 + Pen.width();
    const QColor background = Brush.color();
    canvas.DrawText(x, y, Caption, Qt::black, &background);
    canvas.SetFont(valueFont);
}

QRect TQRCustomBox::ValueArea(PitCanvas &canvas, const QRect &r) const {
    canvas.SetFont(CaptionFont);
    const int indent = canvas.TextWidth(QString(ZnakOdstepuDol));
    const int gap = canvas.TextHeight() / 6 + Pen.width();
    const int top = Caption.isEmpty() ? r.top() + gap : r.top() + gap + canvas.TextHeight();
    return QRect(QPoint(r.left() + indent, top), QPoint(r.right() - indent, r.bottom() - gap));
}

void TQRCustomBox::DrawValue(PitCanvas &canvas, const QRect &r, const QString &text,
                             TTextAlignment align) {
    const QRect area = ValueArea(canvas, r);
    canvas.SetFont(Font);
    canvas.FitFont(text, area.width(), area.height());
    const int w = canvas.TextWidth(text), h = canvas.TextHeight();
    const int x = align == taLeftJustify    ? area.left()
                  : align == taRightJustify ? area.right() + 1 - w
                                            : area.left() + (area.width() - w) / 2;
    // centred in the space below the caption, clear of the frame
    const int y = area.top() + std::max(0, (area.height() - h) / 2);
    canvas.DrawTextClipped(x, y, text, Qt::black, area);
}

void TQRTextBox::Draw(PitCanvas &canvas, const QRect &r) {
    TQRCustomBox::Draw(canvas, r);
    DrawValue(canvas, r, Text, TextAlignment);
}

void TQRIntBox::Draw(PitCanvas &canvas, const QRect &r) {
    TQRCustomBox::Draw(canvas, r);
    QString text = Value.IsZero() && !PrintZero ? QString() : FormatMoney0(Value);
    if (!text.isEmpty() && PrintZL)
        text += QString::fromUtf8(" zł");
    DrawValue(canvas, r, text, taRightJustify);
}

QString TQRCurrBox::Text() const {
    if (Value.IsZero() && !PrintZero)
        return {};
    if (PrintZL) {
        const QString withGrosze = FormatMoney2(Value);
        const qsizetype comma = withGrosze.lastIndexOf(',');
        return withGrosze.left(comma) + QString::fromUtf8(" zł, ") + withGrosze.mid(comma + 1) +
               " gr";
    }
    return IntValue ? FormatMoney0(Value) : FormatMoney2(Value);
}

void TQRCurrBox::Draw(PitCanvas &canvas, const QRect &r) {
    TQRCustomBox::Draw(canvas, r);
    DrawValue(canvas, r, Text(), taRightJustify);
}

// Every line in one font, small enough for the longest; lines beyond the
// memo's height are left out.
void TQRMemo::Draw(PitCanvas &canvas, const QRect &r) {
    QString longest;
    int longestWidth = 0;
    for (const QString &line : Lines)
        if (const int w = canvas.TextWidth(line); w > longestWidth) {
            longest = line;
            longestWidth = w;
        }
    // every line in the memo's height, as far as the smallest font allows
    const int room = r.bottom() - r.top();
    canvas.FitFont(longest, r.width(), room / std::max<qsizetype>(1, Lines.size()));
    const int step = canvas.TextHeight();
    for (int k = 0; k < Lines.size() && r.top() + (k + 1) * step <= r.bottom(); ++k)
        canvas.DrawTextClipped(r.left(), r.top() + k * step, Lines[k], Qt::black, r);
}

QString TQRPitFooter::Symbol() const {
    return kSymbols[formularz_];
}

int TQRPitFooter::CountFor(TFormularz f) const {
    if (f == fmPit36)
        return version_ == "12" ? 6 : 4;
    if (f == fmPit36L)
        return version_ == "4" ? 3 : 4;
    if (f == fmPitD)
        return version_ == "19" ? 2 : 4;
    return kPages[f];
}

void TQRPitFooter::SetFormularz(TFormularz f) {
    formularz_ = f;
    pageCount_ = CountFor(f);
    if (pageNo_ > pageCount_)
        pageNo_ = pageCount_;
}

void TQRPitFooter::SetPageNo(int page) {
    if (page > 0)
        pageNo_ = page;
}

void TQRPitFooter::SetVersion(const QString &version) {
    version_ = version;
    pageCount_ = CountFor(formularz_);
}

void TQRPitFooter::Draw(PitCanvas &canvas, const QRect &r) {
    canvas.DrawRect(r, Pen, Brush);
    const int x0 = r.left(), y0 = r.top(), x1 = r.right() + 1, y1 = r.bottom() + 1;
    const int divider = ((x1 - x0) * 2) / 3;
    canvas.DrawLine(x0 + divider, y0, x0 + divider, y1, Pen);
    QFont bold = Font;
    bold.setBold(true);
    canvas.SetFont(bold);
    const int h = canvas.TextHeight();
    const QString symbol = Symbol(), page = QString::number(pageNo_);
    const int xSymbol = x0 + (divider - canvas.TextWidth(symbol + "XX")) / 2;
    const int y = y0 + ((y1 - y0) - h) / 2;
    const int xPage = x0 + divider + ((x1 - x0) - divider - canvas.TextWidth(page + " ")) / 2;
    canvas.DrawText(xSymbol, y, symbol, Qt::black);
    canvas.DrawText(xPage, y, page, Qt::black);
    const int symbolAdvance = canvas.TextWidth(symbol + " ");
    const int pageAdvance = canvas.TextWidth(page + " ");
    QFont small = Font;
    small.setBold(false);
    small.setPointSize(Font.pointSize() / 2 + 1);
    canvas.SetFont(small);
    const int y2 = y + h - canvas.TextHeight();
    canvas.DrawText(xSymbol + symbolAdvance, y2, "(" + version_ + ")", Qt::black);
    canvas.DrawText(xPage + pageAdvance, y2, "/" + QString::number(pageCount_), Qt::black);
}
