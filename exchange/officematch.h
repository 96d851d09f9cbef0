#pragma once

#include <QHash>
#include <QString>

class TDM;

// Finds tax offices of the register by name, letter case and surrounding
// blanks ignored, and adds the ones missing. Of two offices whose names
// differ only in letter case, the one first in name order is found.
class TOfficeMatch {
  public:
    explicit TOfficeMatch(TDM &dm);
    // UrzadId of the office of that name; 0 when the register has none.
    int Find(const QString &name) const;
    // Adds an office with these columns (the name as given) and returns its
    // UrzadId; 0, with the engine's message in the data module, when the
    // insert fails. The office is found by later lookups only after
    // Commit(): an insert rolled back with its taxpayer is forgotten.
    int Add(const QString &nazwa, const QString &nazwaA = {}, const QString &nazwaB = {},
            const QString &konto = {});
    void Commit();
    void Rollback() { pending_.clear(); }

  private:
    static QString Key(const QString &name) { return name.trimmed().toCaseFolded(); }
    TDM &dm_;
    QHash<QString, int> ids_;
    QHash<QString, int> pending_;
};
