// The table sections of the form editors: the official form's tables with a
// names column, headed value columns and a position's frame in each cell.
#include "forms/common/formeditor.h"

#include "forms/common/amtedit.h"
#include "forms/common/krata.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A cell holding a text: a heading, a letter, a row's name.
TKrata *TextCell(const QString &text, Qt::Alignment align, bool bold) {
    auto *cell = new TKrata;
    auto *layout = new QVBoxLayout(cell);
    layout->setContentsMargins(5, 3, 5, 3);
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setAlignment(align);
    if (bold)
        label->setStyleSheet("font-weight: bold");
    layout->addWidget(label);
    return cell;
}

// A place where the form has no position, shaded darker as on paper.
TKrata *EmptyCell() {
    auto *cell = new TKrata;
    cell->SetBrush(cell->palette().color(QPalette::Mid));
    return cell;
}

bool Headed(const TableDef &t) {
    return !t.corner.isEmpty() || std::any_of(t.headings.begin(), t.headings.end(),
                                              [](const QString &h) { return !h.isEmpty(); });
}

} // namespace

QWidget *TFormEditor::BuildTable(const TableDef &t) {
    auto *table = new QWidget;
    auto *grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    const int columns = std::max(1, static_cast<int>(t.headings.size()));
    int row = 0;
    if (Headed(t)) {
        grid->addWidget(TextCell(t.corner, Qt::AlignLeft | Qt::AlignVCenter, true), row, 0);
        for (int c = 0; c < static_cast<int>(t.headings.size()); ++c)
            grid->addWidget(TextCell(t.headings[c], Qt::AlignCenter, true), row, c + 1);
        ++row;
    }
    if (t.letters) {
        for (int c = 0; c <= columns; ++c)
            grid->addWidget(TextCell(QString(QChar('a' + c)), Qt::AlignCenter, false), row, c);
        ++row;
    }
    for (const RowDef &r : t.rows) {
        grid->addWidget(BuildRowName(r), row, 0);
        int col = 1;
        for (const FrameDef &f : r.cells) {
            const int span = std::clamp(f.span, 1, std::max(1, columns + 1 - col));
            TKrata *cell = f.pos ? BuildCell(f) : nullptr;
            grid->addWidget(cell ? cell : EmptyCell(), row, col, 1, span);
            col += span;
        }
        ++row;
    }
    grid->setColumnStretch(0, t.nameStretch);
    for (int c = 1; c <= columns; ++c)
        grid->setColumnStretch(c, 1);
    return table;
}

QWidget *TFormEditor::BuildRowName(const RowDef &row) {
    TKrata *cell = TextCell(row.name, Qt::AlignLeft | Qt::AlignVCenter, row.total);
    if (row.named.pos)
        if (TKrata *frame = BuildFrame(row.named))
            cell->layout()->addWidget(frame);
    return cell;
}

TKrata *TFormEditor::BuildCell(const FrameDef &f) {
    TKrata *frame = BuildFrame(f);
    if (!frame)
        return nullptr;
    // the column's heading names what the cell holds
    frame->SetCaption(QString::number(f.pos) + ".");
    // however narrow the window, an amount below a million shows whole
    if (TAmtEditCalc *e = Amount(f.pos))
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance("999 999,99") + 14);
    return frame;
}
