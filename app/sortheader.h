#pragma once

#include <QHeaderView>
#include <QStyleOptionHeader>

// A grid's column headers whose sort arrow points up for an ascending order
// (A to Z, the smallest amount first) and down for a descending one, as in
// the file lists of every desktop; Qt's own header draws them the other way.
class TSortHeader : public QHeaderView {
    Q_OBJECT
  public:
    // clickable and highlighting as the header that a table view makes itself
    explicit TSortHeader(QWidget *parent = nullptr) : QHeaderView(Qt::Horizontal, parent) {
        setSectionsClickable(true);
        setHighlightSections(true);
    }
    // The arrow that the section shows (SortUp, SortDown or None).
    QStyleOptionHeader::SortIndicator ArrowOf(int logicalIndex) const;

  protected:
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override;
};
