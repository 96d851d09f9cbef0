#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

class TDM;

// Rows of one table that a form's window writes at once, while the window
// is open (itemized amounts, rehabilitation expenses, loss of relief).
struct RowSet {
    QString table;
    QString where; // with ? placeholders, bound to values
    QVariantList values;
};

// The rows of some row sets as they stood when a form's window opened, so
// that cancelling the window puts them back and the form and its lists agree.
class TRowSnapshot {
  public:
    // False (with the engine's message in dm.LastError()) when a set cannot be read.
    bool Take(TDM &dm, const std::vector<RowSet> &sets);
    // Whether any set now differs from what was taken.
    bool Changed(TDM &dm) const;
    // Puts every set back as taken, all in one transaction; false when the
    // store refuses (then nothing is changed).
    bool Restore(TDM &dm) const;

  private:
    struct Taken {
        RowSet set;
        QStringList columns;
        std::vector<QVariantList> rows;
    };
    static bool Read(TDM &dm, const RowSet &set, Taken *out);
    bool Put(TDM &dm, const Taken &t) const;
    std::vector<Taken> taken_;
};
