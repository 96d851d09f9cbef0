#include "print/common/overprintfill.h"

#include "forms/common/formmodel.h"
#include "print/common/page.h"
#include "print/common/prn.h"

#include <algorithm>

namespace overprintfill {

Print Left(const QString &text) {
    return [text](TPrn &prn, int x, int y) { prn.PrintLeft(x, y, text); };
}

Print Mark() {
    return [](TPrn &prn, int x, int y) { prn.PrintMark(x, y); };
}

Print Lines(const QStringList &lines) {
    return [lines](TPrn &prn, int x, int y) { prn.PrintLines(x, y, lines); };
}

Print Nip(const QString &nip) {
    return [nip](TPrn &prn, int x, int y) { prn.PrintNip(x, y, nip); };
}

Print Year(int year) {
    return [year](TPrn &prn, int x, int y) { prn.PrintYear(x, y, year); };
}

OverprintItem Amount(const TFormModel &m, int n, double x, double y, double width) {
    const Position *p = m.Def().Find(n);
    const bool whole = p && (p->Has(kWhole) || p->kind == PosKind::Number);
    const Money value = m.GetPole(n);
    return {n,
            x,
            y,
            [value, whole](TPrn &prn, int px, int py) { prn.PrintAmount(px, py, value, whole); },
            [&m, n] { return m.GetDruk(n); },
            width};
}

void Pair(std::vector<OverprintItem> &items, const TFormModel &m, int n, double x, double spouseX,
          double y, double width) {
    items.push_back(Amount(m, n, x, y, width));
    items.push_back(Amount(m, n + 1, spouseX, y, width));
}

void Person(std::vector<OverprintItem> &items, const TOsoba &o, int first, double x, double y,
            bool address) {
    items.push_back({first, x, y, Left(o.Nazwisko), nullptr, 87});
    items.push_back({first + 1, x + 91, y, Left(o.Imie), nullptr, 87});
    const QDate birth = o.DataUr;
    items.push_back({first + 2, x + 41, y + 8.5,
                     [birth](TPrn &prn, int px, int py) { prn.PrintDate(px, py, birth); }});
    const QString pesel = o.Pesel;
    items.push_back({first + 3, x + 120, y + 8.5,
                     [pesel](TPrn &prn, int px, int py) { prn.PrintSpaced(px, py, pesel); }});
    if (!address)
        return;
    const struct {
        double dx, dy, width;
        QString text;
    } texts[] = {{0, 17, 87, o.Wojew},    {91, 17, 87, o.Powiat},     {0, 25.5, 44, o.Gmina},
                 {48, 25.5, 89, o.Ulica}, {142, 25.5, 16, o.Posesja}, {162, 25.5, 17, o.Lokal},
                 {0, 34, 74, o.Miasto},   {78, 34, 28, o.KodPoczt},   {108, 34, 71, o.Poczta}};
    int n = first + 4;
    for (const auto &t : texts)
        items.push_back({n++, x + t.dx, y + t.dy, Left(t.text), nullptr, t.width});
}

double BoxX(const TPitPage &page, const TQRCustomPit &c, double dx) {
    return page.MarginLeft + c.Left + dx;
}

double BoxY(const TPitPage &page, const TQRCustomPit &c) {
    return page.MarginTop + c.Top + c.Height - 4.0; // the value's top above the box's bottom
}

void Amounts(std::vector<OverprintItem> &items, const TPitPage &page, const TFormModel &m,
             int first, int last) {
    for (int n = first; n <= last; ++n)
        if (const TQRCurrBox *box = page.Amount(n))
            items.push_back(
                Amount(m, n, BoxX(page, *box, box->Width - 2.5), BoxY(page, *box), box->Width - 3));
}

void TextIn(std::vector<OverprintItem> &items, const TPitPage &page, int n, const QString &text) {
    const TQRCustomPit &box = *page.Find("F" + QString::number(n));
    items.push_back({n, BoxX(page, box, 3), BoxY(page, box), Left(text), nullptr, box.Width - 5});
}

void LinesIn(std::vector<OverprintItem> &items, const TPitPage &page, int n,
             const QStringList &lines) {
    const TQRCustomPit &memo = *page.Find("F" + QString::number(n));
    const double height = memo.Height;
    items.push_back({n, BoxX(page, memo, 0.9), page.MarginTop + memo.Top,
                     [lines, height](TPrn &prn, int x, int y) {
                         prn.PrintLines(x, y, lines, prn.MmToDotsY(height));
                     },
                     nullptr, memo.Width - 1});
}

void MarkIn(std::vector<OverprintItem> &items, const TPitPage &page, const QString &name, int pole,
            bool set) {
    if (!set)
        return;
    const TQRCustomPit &square = *page.Find(name);
    items.push_back({pole, page.MarginLeft + square.Left + 0.2, page.MarginTop + square.Top - 0.8,
                     Mark(), nullptr, 0, name});
}

void YearIn(std::vector<OverprintItem> &items, const TPitPage &page, int n, int year) {
    const TQRCustomPit &comb = *page.Find("F" + QString::number(n));
    items.push_back({n, BoxX(page, comb, 1.5), page.MarginTop + comb.Top + 0.4, Year(year)});
}

// The top of a value written in a comb: on the comb's cells, as in full print.
double CombY(const TPitPage &page, const TQRCustomPit &comb) {
    return page.MarginTop + comb.Top + 0.4;
}

void DateIn(std::vector<OverprintItem> &items, const TPitPage &page, int n, const QDate &date) {
    const TQRCustomPit &comb = *page.Find("F" + QString::number(n));
    items.push_back({n, BoxX(page, comb, 0.6), CombY(page, comb),
                     [date](TPrn &prn, int x, int y) { prn.PrintDate(x, y, date); }});
}

void CombIn(std::vector<OverprintItem> &items, const TPitPage &page, int n, const QString &text) {
    const auto &comb = static_cast<const TQRPlotek &>(*page.Find("F" + QString::number(n)));
    const double cell = comb.Width / comb.Ilosc();
    items.push_back({n, BoxX(page, comb, 0), CombY(page, comb),
                     [text, cell](TPrn &prn, int x, int y) { prn.PrintComb(x, y, text, cell); }});
}

void NipIn(std::vector<OverprintItem> &items, const TPitPage &page, int n, const QString &nip) {
    const TQRCustomPit &comb = *page.Find("F" + QString::number(n));
    items.push_back({n, BoxX(page, comb, 3.5), CombY(page, comb), [nip](TPrn &prn, int x, int y) {
                         prn.PrintNip(x, std::max(0, y), nip); // never above the paper
                     }});
}

void PersonIn(std::vector<OverprintItem> &items, const TPitPage &page, int first, const TOsoba &o,
              bool address, bool pesel) {
    TextIn(items, page, first, o.Nazwisko);
    TextIn(items, page, first + 1, o.Imie);
    DateIn(items, page, first + 2, o.DataUr);
    if (pesel)
        CombIn(items, page, first + 3, o.Pesel);
    if (!address)
        return;
    const QString texts[] = {o.Wojew, o.Powiat, o.Gmina,    o.Ulica, o.Posesja,
                             o.Lokal, o.Miasto, o.KodPoczt, o.Poczta};
    int n = first + (pesel ? 4 : 3);
    for (const QString &text : texts)
        TextIn(items, page, n++, text);
}

void PersonReturnHead(std::vector<OverprintItem> &items, const TPitPage &page,
                      const TFormModel &model, int purposeMark) {
    const TOsoba &podatnik = model.Osoba(kRolePodatnik);
    NipIn(items, page, 1, podatnik.NIP);
    YearIn(items, page, 4, 2007);
    TextIn(items, page, 5, model.Urzad());
    for (int box = 1; box <= 2; ++box)
        MarkIn(items, page, QString("F6_%1").arg(box), purposeMark + box - 1, model.GetBox(6, box));
    PersonIn(items, page, 7, podatnik, true);
}

void JointReturnHead(std::vector<OverprintItem> &items, const TPitPage &page,
                     const TFormModel &model, int methodMark) {
    const TOsoba &podatnik = model.Osoba(kRolePodatnik);
    const bool joint = model.IsJoint();
    NipIn(items, page, 1, podatnik.NIP);
    if (joint)
        NipIn(items, page, 2, model.Osoba(kRoleMalzonek).NIP);
    YearIn(items, page, 5, 2007);
    for (int box = 1; box <= 4; ++box)
        MarkIn(items, page, QString("F6_%1").arg(box), methodMark + box - 1,
               model.FilingKind() == box - 1);
    TextIn(items, page, 7, model.Urzad());
    PersonIn(items, page, 9, podatnik, true);
    if (joint)
        PersonIn(items, page, 22, model.Osoba(kRoleMalzonek), true);
}

void Counts(std::vector<OverprintItem> &items, const TPitPage &page, const TFormModel &model,
            int first, int last, const std::function<QString(int)> &count) {
    for (int n = first; n <= last; ++n) {
        const TQRCustomPit &box = *page.Find("F" + QString::number(n));
        items.push_back({n, BoxX(page, box, box.Width / 2 - 1), BoxY(page, box), Left(count(n)),
                         [&model, n] { return model.GetDruk(n); }, box.Width - 2});
    }
}

} // namespace overprintfill
