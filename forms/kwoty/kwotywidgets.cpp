#include "forms/kwoty/kwotywidgets.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QWindow>

void CenterOn(QWidget *window, QWidget *parent) {
    if (!parent)
        return;
    // kept above the caller's window by the window manager, though not owned by it
    window->winId();
    if (QWindow *handle = window->windowHandle())
        handle->setTransientParent(parent->window()->windowHandle());
    const QRect outer = parent->window()->frameGeometry();
    QRect r = window->frameGeometry();
    r.moveCenter(outer.center());
    window->move(r.topLeft());
}

QTableWidget *MakeRowGrid(const QStringList &titles, QWidget *parent) {
    auto *grid = new QTableWidget(0, static_cast<int>(titles.size()), parent);
    grid->setHorizontalHeaderLabels(titles);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->setWordWrap(false);
    return grid;
}

void SetGridRow(QTableWidget *grid, int row, const QStringList &texts, Qt::Alignment lastColumn) {
    for (int col = 0; col < texts.size(); ++col) {
        auto *item = new QTableWidgetItem(texts[col]);
        if (col == texts.size() - 1)
            item->setTextAlignment(lastColumn | Qt::AlignVCenter);
        grid->setItem(row, col, item);
    }
}
