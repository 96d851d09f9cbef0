#include "print/common/fieldtable.h"

#include "print/common/overprintfill.h"
#include "print/common/pagefill.h"

#include <algorithm>

namespace fieldtable {

namespace {

constexpr double kCell = 4.4;   // a comb's cell
constexpr double kSquare = 2.6; // a check square's side

QString Name(int n) {
    return "F" + QString::number(n);
}

QString SquareName(int n, int box) {
    return box == 0 ? Name(n) : QString("F%1_%2").arg(n).arg(box);
}

QString Caption(const Field &f) {
    return QString::number(f.n) + ". " + QString::fromUtf8(f.caption);
}

// A comb's cells shrink to fit a narrow box.
double CellWidth(const Field &f) {
    return std::min(kCell, (f.width - 4.0) / f.cells);
}

// Where a square's wording ends: at the next square of its row, or at the
// field's right edge.
double LabelEnd(const Field &f, size_t i) {
    if (i + 1 < f.squares.size()) {
        const Square &next = f.squares[i + 1];
        if (next.up == f.squares[i].up && next.left > f.squares[i].left)
            return next.left;
    }
    return f.width;
}

void AddSquares(TPitPage &page, const Field &f) {
    for (size_t i = 0; i < f.squares.size(); ++i) {
        const Square &s = f.squares[i];
        const double top = f.top + f.height - 4.0 - s.up;
        page.Add<TQRCheckBox>(f.left + s.left, top, kSquare, kSquare, SquareName(f.n, s.box));
        if (*s.label == '\0')
            continue;
        const double end = LabelEnd(f, i);
        pagefill::Label(page, f.left + s.left + 3.6, top - 1.2, end - s.left - 4.0, 5.0,
                        QString::fromUtf8(s.label), 7, false, false);
    }
}

} // namespace

std::vector<Field> Joined(std::span<const Field> first, std::span<const Field> second) {
    std::vector<Field> out(first.begin(), first.end());
    out.insert(out.end(), second.begin(), second.end());
    return out;
}

void AddHeadings(TPitPage &page, std::span<const Heading> headings) {
    for (const Heading &h : headings) {
        if (h.part)
            pagefill::Section(page, h.top, QString::fromUtf8(h.text), 6.0);
        else
            pagefill::Label(page, 1.5, h.top, 188, 5.0, QString::fromUtf8(h.text), 7.5, true);
    }
}

void AddStrips(TPitPage &page, std::span<const Strip> strips) {
    for (const Strip &s : strips)
        page.AddFrame({0, s.top, 7.1, s.bottom - s.top, true});
}

void AddFields(TPitPage &page, std::span<const Field> fields) {
    for (const Field &f : fields) {
        if (f.kind == Kind::Text) {
            pagefill::TextBox(page, f.left, f.top, f.width, f.height, Caption(f))->Name = Name(f.n);
            continue;
        }
        page.AddCaptionBox(f.left, f.top, f.width, f.height, Caption(f), f.kind == Kind::Office);
        switch (f.kind) {
        case Kind::Comb: {
            const double cell = CellWidth(f);
            page.Add<TQRPlotek>(f.left + f.width - cell * f.cells - 2.0, f.top + f.height - 5.4,
                                cell * f.cells, 5.1, Name(f.n))
                ->SetIlosc(f.cells);
            break;
        }
        case Kind::Date:
            page.Add<TQRDate>(f.left + f.width - 49.8, f.top + f.height - 4.9, 47.8, 4.4,
                              Name(f.n));
            break;
        case Kind::Nip:
            page.Add<TQRNIP>(f.left + 4.0, f.top + 3.4, 57.7, 4.8, Name(f.n));
            break;
        case Kind::Squares:
            AddSquares(page, f);
            break;
        case Kind::Memo:
            page.Add<TQRMemo>(f.left + 2.1, f.top + 3.6, f.width - 4.2, f.height - 4.6, Name(f.n));
            break;
        default:
            break;
        }
    }
}

void FillFields(const TPitPage &page, std::span<const Field> fields, const Values &values) {
    using pagefill::Upper;
    for (const Field &f : fields) {
        auto text = [&] { return Upper(values.text(f.n)); };
        switch (f.kind) {
        case Kind::Text:
            pagefill::SetText(page, f.n, text());
            break;
        case Kind::Comb:
            static_cast<TQRPlotek *>(page.Find(Name(f.n)))->Text = text();
            break;
        case Kind::Date:
            static_cast<TQRDate *>(page.Find(Name(f.n)))->Date = values.date(f.n);
            break;
        case Kind::Nip:
            static_cast<TQRNIP *>(page.Find(Name(f.n)))->NIP = text();
            break;
        case Kind::Squares:
            for (const Square &s : f.squares)
                static_cast<TQRCheckBox *>(page.Find(SquareName(f.n, s.box)))->Checked =
                    values.box(f.n, s.box);
            break;
        case Kind::Memo: {
            QStringList lines = values.lines(f.n);
            for (QString &line : lines)
                line = Upper(line);
            static_cast<TQRMemo *>(page.Find(Name(f.n)))->Lines = lines;
            break;
        }
        default:
            break;
        }
    }
}

void OverprintFields(std::vector<OverprintItem> &items, const TPitPage &page,
                     std::span<const Field> fields, const Values &values, int squareBase) {
    using namespace overprintfill;
    for (const Field &f : fields) {
        switch (f.kind) {
        case Kind::Text:
            TextIn(items, page, f.n, values.text(f.n));
            break;
        case Kind::Comb:
            CombIn(items, page, f.n, values.text(f.n));
            break;
        case Kind::Date:
            DateIn(items, page, f.n, values.date(f.n));
            break;
        case Kind::Nip:
            NipIn(items, page, f.n, values.text(f.n));
            break;
        case Kind::Squares:
            for (const Square &s : f.squares)
                MarkIn(items, page, SquareName(f.n, s.box), s.box == 0 ? f.n : squareBase + s.pole,
                       values.box(f.n, s.box));
            break;
        case Kind::Memo:
            LinesIn(items, page, f.n, values.lines(f.n));
            break;
        default:
            break;
        }
    }
}

} // namespace fieldtable
