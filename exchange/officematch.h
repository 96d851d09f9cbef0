#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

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
    void Rollback() {
        pending_.clear();
        pendingWithoutAccount_.clear();
    }
    // The names of the offices added and kept that have no account: their
    // transfer slips cannot be filled until the user gives one.
    const QStringList &AddedWithoutAccount() const { return withoutAccount_; }

  private:
    static QString Key(const QString &name) { return name.trimmed().toCaseFolded(); }
    TDM &dm_;
    QHash<QString, int> ids_;
    QHash<QString, int> pending_;
    QStringList pendingWithoutAccount_, withoutAccount_;
};

// The lines a report of an import adds for offices that need an account;
// empty when there are none.
QString OfficesWithoutAccountNote(const QStringList &names);
