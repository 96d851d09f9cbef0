/*
 * Checks how the PIT-36, PIT-37, PIT/D and PIT/O editors arrange their controls: which grid cell
 * holds a position, what text stands beside it, whether captions fit and how the focus travels.
 * Each test adds a joint couple and opens real form windows for it. CellOf turns a position number
 * into its place in the table, and CellText reads the labels of a cell, so the expectations can be
 * written as on paper. Tests that look at focus or measured sizes activate the window first.
 */
#include "forms/common/krata.h"
#include "forms/pit36/pit36frm.h"
#include "forms/pit37/pit37frm.h"
#include "forms/pitd/pitdfrm.h"
#include "forms/pito/pitofrm.h"
#include "tests/forms/forms_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

// The editors' tables laid out as the official forms print them.

namespace {

// Where a position's frame stands in its table.
struct Cell {
    // Stays null, with row and col at -1, when the position has no frame or the frame is not in a
    // grid; callers check grid before using the rest.
    QGridLayout *grid = nullptr;
    int row = -1, col = -1, span = 0;
};

// Goes from the position's frame to its parent's layout and asks that grid where the frame stands.
// A frame outside a QGridLayout gives an empty Cell.
Cell CellOf(const TFormEditor &editor, int n) {
    Cell c;
    TKrata *frame = editor.Frame(n);
    if (!frame || !frame->parentWidget())
        return c;
    c.grid = qobject_cast<QGridLayout *>(frame->parentWidget()->layout());
    if (!c.grid)
        return c;
    // getItemPosition always fills in a row span; it is needed for the call and then dropped.
    int rowSpan = 0;
    c.grid->getItemPosition(c.grid->indexOf(frame), &c.row, &c.col, &rowSpan, &c.span);
    return c;
}

// The text of the labels in one cell of a table.
QString CellText(QGridLayout *grid, int row, int col) {
    // A missing grid, an empty cell or a cell without a widget gives an empty text, so a
    // comparison fails instead of crashing.
    QLayoutItem *item = grid ? grid->itemAtPosition(row, col) : nullptr;
    QStringList texts;
    // Only direct children count, so labels inside a nested control do not mix with the cell's own
    // text. Several labels are joined with a bar: "a" and "b" read as "a|b".
    if (item && item->widget())
        for (QLabel *l : item->widget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            texts << l->text();
    return texts.join('|');
}

class FormTable : public FormsTest {
  protected:
    template <class Frm, class... Args> std::unique_ptr<Frm> Open(Args... args) {
        auto frm = std::make_unique<Frm>(*dm, args...);
        // EXPECT is used because ASSERT cannot return from a function with a result; the window is
        // returned even if loading failed.
        EXPECT_TRUE(frm->Loaded());
        return frm;
    }
    static void ShowActive(QWidget *w) {
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
};

TEST_F(FormTable, IncomeTablesHoldEachPositionUnderItsColumn) {
    const int id = Couple(1);
    // The spouse's table repeats the taxpayer's with every number 27 higher: 35 becomes 62 and 61
    // becomes 88. One array of numbers thus serves both.
    auto frm = Open<TPit37Frm>(id);
    // the rows of a person's table, b to f; 0 where the form has no position
    const int rows[6][5] = {{35, 36, 37, 38, 39}, {40, 0, 41, 0, 42},   {43, 44, 45, 46, 47},
                            {48, 49, 50, 51, 52}, {53, 54, 55, 56, 57}, {58, 59, 60, 0, 61}};
    const char *names[6] = {"1. Wynagrodzenia i inne przychody ze stosunku służbowego",
                            "2. Emerytury - renty krajowe",
                            "3. Działalność wykonywana osobiście",
                            "4. Prawa autorskie i inne prawa",
                            "5. Inne źródła",
                            "6. Razem"};
    for (int person : {0, 27}) {
        const QGridLayout *grid = CellOf(*frm, 35 + person).grid;
        ASSERT_NE(grid, nullptr);
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 5; ++c) {
                // The zero marking a shaded place must stay zero; adding 27 to it would name a
                // real position.
                const int n = rows[r][c] ? rows[r][c] + person : 0;
                SCOPED_TRACE(
                    QString("person %1 row %2 column %3").arg(person).arg(r).arg(c).toStdString());
                // Rows 0 and 1 hold the headings and the column letters, and column 0 the names of
                // the sources. Position 41, at r = 1 and c = 2, is therefore expected in grid row
                // 3, column 3.
                QLayoutItem *item = grid->itemAtPosition(r + 2, c + 1);
                ASSERT_NE(item, nullptr);
                if (!n) { // a shaded place without a control
                    EXPECT_TRUE(item->widget()->findChildren<QWidget *>().isEmpty());
                    continue;
                }
                EXPECT_EQ(item->widget(), frm->Frame(n));
                // The control may sit deeper inside the frame, so ancestry is checked rather than
                // the direct parent.
                EXPECT_TRUE(frm->Frame(n)->isAncestorOf(frm->Control(n)));
                EXPECT_EQ(frm->Frame(n)->Caption, QString("%1.").arg(n));
            }
            EXPECT_TRUE(CellText(CellOf(*frm, 35 + person).grid, r + 2, 0).startsWith(U(names[r])))
                << r;
        }
        QStringList headings, letters;
        for (int c = 0; c < 6; ++c) {
            headings << CellText(CellOf(*frm, 35 + person).grid, 0, c);
            letters << CellText(CellOf(*frm, 35 + person).grid, 1, c);
        }
        EXPECT_EQ(headings, (QStringList{U("Źródła przychodów"), U("Przychód"),
                                         U("Koszty uzyskania przychodów"), U("Dochód (b-c)"),
                                         U("Strata (c-b)"), U("Zaliczka pobrana przez płatnika")}));
        EXPECT_EQ(letters, (QStringList{"a", "b", "c", "d", "e", "f"}));
    }
}

// Amounts of the taxpayer and the spouse side by side on the line that names
// them; a line of one amount spans both columns.
TEST_F(FormTable, LinesPutTheTaxpayerAndTheSpouseSideBySide) {
    const int id = Couple(1);
    auto pit37 = Open<TPit37Frm>(id);
    auto pito = Open<TPitOFrm>(id, 1);
    auto pitd = Open<TPitDFrm>(id, 37);
    // One printed line: its positions from left to right and the start of the text in column 0.
    // The editor is only borrowed from the windows above, which live to the end of the test.
    struct Line {
        const TFormEditor *editor;
        std::vector<int> cells;
        const char *name; // the beginning of the line's text
    } lines[] = {
        {pit37.get(), {89, 90}, "Składki na ubezpieczenia społeczne podlegające odliczeniu"},
        {pit37.get(), {93, 94}, "Odliczenia od dochodu wykazane w części B"},
        {pit37.get(), {97}, "Kwota odliczenia wydatków mieszkaniowych"},
        {pit37.get(), {101}, "Podatek od podstawy obliczenia"},
        {pit37.get(), {104, 105}, "Składka na ubezpieczenie zdrowotne"},
        {pit37.get(), {115}, "Nadpłata"},
        {pito.get(), {13, 14}, "1. Darowizny, o których mowa w art. 26"},
        {pito.get(), {26, 27}, "7. Inne ulgi"},
        {pito.get(), {28, 29}, "Razem odliczenia od dochodu"},
        {pito.get(), {35, 36}, "3. Ulga z tytułu wychowania dzieci"},
        {pito.get(), {62, 63}, "Kwota przekazanej darowizny"},
        {pitd.get(), {30}, "Odsetki od kredytu"},
        {pitd.get(), {33, 34}, "Kwota z poz. 31 odliczana w zeznaniu PIT-28"},
        {pitd.get(), {54, 55}, "Kwota z poz. 51 odliczana w zeznaniu PIT-36 lub PIT-37"},
    };
    for (const Line &l : lines) {
        SCOPED_TRACE(l.cells.front());
        // The first position fixes the grid and row; the others on the line must share both.
        const Cell first = CellOf(*l.editor, l.cells.front());
        ASSERT_NE(first.grid, nullptr);
        EXPECT_TRUE(CellText(first.grid, first.row, 0).startsWith(U(l.name)))
            << CellText(first.grid, first.row, 0).toStdString();
        for (std::size_t i = 0; i < l.cells.size(); ++i) {
            const Cell c = CellOf(*l.editor, l.cells[i]);
            EXPECT_EQ(c.grid, first.grid);
            EXPECT_EQ(c.row, first.row);
            // Column 0 is taken by the text, so 89 is expected in column 1 and 90 in column 2. A
            // lone amount such as 97 starts in column 1 and spans two.
            EXPECT_EQ(c.col, 1 + static_cast<int>(i));
            EXPECT_EQ(c.span, l.cells.size() == 1 ? 2 : 1);
        }
        // A pair in row 0 has no row above it to carry the heading, so only pairs further down are
        // checked.
        if (l.cells.size() == 2 && first.row > 0) { // headed where the paper heads them
            EXPECT_EQ(CellText(first.grid, 0, 2), U("małżonek"));
        }
    }
    // the kind of a relief and the number of children stand under the row's name
    for (const auto &[under, row] : {std::pair{25, 26}, {34, 35}, {37, 38}}) {
        // Position 25, for example, has no column of its own: its control is looked for inside the
        // name cell of the row that holds 26.
        const Cell c = CellOf(*pito, row);
        EXPECT_TRUE(c.grid->itemAtPosition(c.row, 0)->widget()->isAncestorOf(pito->Control(under)))
            << under;
    }
}

// A finding leads to the control in its table, on its page.
TEST_F(FormTable, FindingsJumpIntoTheTables) {
    const int id = Couple(1);
    auto pito = Open<TPitOFrm>(id, 1);
    auto pitd = Open<TPitDFrm>(id, 37);
    // Page numbers here are tab indexes, counted from 0.
    const struct {
        TFormEditor *editor;
        int n, page;
    } jumps[] = {{pito.get(), 14, 0}, {pito.get(), 25, 0}, {pito.get(), 34, 0},
                 {pito.get(), 39, 0}, {pito.get(), 63, 1}, {pitd.get(), 31, 0},
                 {pitd.get(), 34, 0}, {pitd.get(), 47, 1}, {pitd.get(), 55, 1}};
    for (const auto &j : jumps) {
        SCOPED_TRACE(j.n);
        // The cases switch between two windows, and focusWidget() reports the focus of the active
        // one, so the right window is activated each time.
        ShowActive(j.editor);
        EXPECT_TRUE(j.editor->JumpTo(j.n));
        EXPECT_EQ(j.editor->Pages->currentIndex(), j.page);
        EXPECT_EQ(QApplication::focusWidget(), j.editor->Control(j.n));
    }
    EXPECT_FALSE(pito->JumpTo(28)); // a total takes no input
}

// Every caption shown on a form's pages is whole: labels, boxes and the
// captions of the frames, at the window's default size and at its smallest.
TEST_F(FormTable, NoCaptionIsCut) {
    const int id = Couple(1);
    std::vector<std::unique_ptr<TFormEditor>> editors;
    editors.push_back(Open<TPit37Frm>(id));
    editors.push_back(Open<TPitOFrm>(id, 1));
    editors.push_back(Open<TPitDFrm>(id, 37));
    editors.push_back(Open<TPit36Frm>(id));
    for (const auto &editor : editors) {
        ShowActive(editor.get());
        // Both sizes are read before the loop, because the first resize would already change what
        // size() returns.
        const QSize sizes[] = {editor->size(), editor->minimumSize()};
        for (QSize size : sizes) {
            editor->resize(size);
            // The last two tabs are left out; only the pages before them are measured.
            for (int page = 0; page < editor->Pages->count() - 2; ++page) {
                editor->Pages->setCurrentIndex(page);
                // Lets the pending resize and layout events run; otherwise the widths read below
                // could belong to the previous size or page.
                QApplication::processEvents();
                QWidget *shown = editor->Pages->currentWidget();
                const std::string where = QString("%1 %2x%3 page %4")
                                              .arg(editor->objectName())
                                              .arg(size.width())
                                              .arg(size.height())
                                              .arg(page + 1)
                                              .toStdString();
                // the page is read from top to bottom only
                EXPECT_EQ(qobject_cast<QScrollArea *>(shown)->horizontalScrollBar()->maximum(), 0)
                    << where;
                for (QLabel *l : shown->findChildren<QLabel *>()) {
                    // isVisibleTo(shown) skips labels hidden on the page itself, whose sizes say
                    // nothing about what the user sees.
                    if (!l->isVisibleTo(shown) || l->text().isEmpty())
                        continue;
                    // A wrapped label fits when the height it needs at its present width is
                    // available and its minimum width is not undercut. A label on one line only
                    // needs its full width.
                    const bool fits = l->wordWrap()
                                          ? l->heightForWidth(l->width()) <= l->height() &&
                                                l->minimumSizeHint().width() <= l->width()
                                          : l->sizeHint().width() <= l->width();
                    EXPECT_TRUE(fits) << where << ": " << l->text().toStdString() << " "
                                      << l->width() << "x" << l->height();
                }
                for (QAbstractButton *b : shown->findChildren<QAbstractButton *>()) {
                    if (b->isVisibleTo(shown) && !b->text().isEmpty()) {
                        EXPECT_LE(b->sizeHint().width(), b->width())
                            << where << ": " << b->text().toStdString();
                    }
                }
                for (TKrata *k : shown->findChildren<TKrata *>()) {
                    if (k->isVisibleTo(shown)) {
                        // Frame captions are not label widgets, so the loop over labels misses
                        // them; the frame reports the needed width itself.
                        EXPECT_LE(k->CaptionWidth(), k->width())
                            << where << ": " << k->Caption.toStdString();
                    }
                }
            }
        }
    }
}

// Tab goes across a row as on paper, then to the next row.
TEST_F(FormTable, TabGoesAcrossARowThenDown) {
    const int id = Couple(1);
    auto pit37 = Open<TPit37Frm>(id);
    auto pito = Open<TPitOFrm>(id, 1);
    // Derived amounts are absent because they take no input: after 36 comes 39, without 37 and 38.
    // After 57 the order moves on to the spouse's table at 62.
    const struct {
        TFormEditor *editor;
        std::vector<int> order;
    } cases[] = {
        {pit37.get(), {35, 36, 39, 40, 42, 43, 44, 47, 48, 49, 52, 53, 54, 57, 62, 63,
                       66, 67, 69, 70, 71, 74, 75, 76, 79, 80, 81, 84, 89, 90, 102}},
        {pito.get(), {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.editor->objectName().toStdString());
        ShowActive(c.editor);
        ASSERT_TRUE(c.editor->JumpTo(c.order.front()));
        std::vector<int> visited = {c.order.front()};
        // the buttons beside an amount take the focus too; they are passed over
        for (int presses = 0; visited.size() < c.order.size() && presses < 100; ++presses) {
            // The key goes to whichever widget has the focus now, so the walk follows the real tab
            // chain, buttons included.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            for (int n : c.order)
                if (QApplication::focusWidget() == c.editor->Control(n) && n != visited.back())
                    visited.push_back(n);
        }
        EXPECT_EQ(visited, c.order);
        // Takes this window off the screen before the next case activates its own.
        c.editor->hide();
    }
}

} // namespace
