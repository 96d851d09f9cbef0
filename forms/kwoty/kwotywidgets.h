#pragma once

#include <QCoreApplication>
#include <QStringList>

class QTableWidget;
class QWidget;

// The windows made once and reused for the whole run. Each is created on first
// use without a parent and deleted while the application object still stands.
template <class W> W &SharedWindow() {
    static W *window = nullptr;
    if (!window) {
        window = new W;
        qAddPostRoutine([] {
            delete window;
            window = nullptr;
        });
    }
    return *window;
}

// Puts a parentless window over the middle of the caller's window, as its
// transient window.
void CenterOn(QWidget *window, QWidget *parent);

// A read-only grid of whole-row selection with the given column titles.
QTableWidget *MakeRowGrid(const QStringList &titles, QWidget *parent);
// Replaces the texts of one grid row; alignment per column (0 = left).
void SetGridRow(QTableWidget *grid, int row, const QStringList &texts,
                Qt::Alignment lastColumn = Qt::AlignLeft);
