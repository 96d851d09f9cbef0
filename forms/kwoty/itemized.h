#pragma once

#include "app/dm.h"
#include "app/money.h"

#include <QString>
#include <vector>

// Which list of itemized amounts: the taxpayer, the form (by code), the
// attachment number (1 for the returns), the role (0 taxpayer, 1 spouse) and
// the position.
struct ItemizedKey {
    int podatId = 0;
    int formCode = 0;
    int nrZal = 1;
    int role = 0;
    int pole = 0;
};

// The described amounts behind one position, in the order of entry; their
// total (or a percentage of it) becomes the position's value. Every change is
// posted at once and stays whether or not the caller takes the amount.
class TItemizedList {
  public:
    TItemizedList(TDM &dm, const ItemizedKey &key) : dm_(dm), key_(key) {}

    // Reads the rows; false, after the warning "Nie udało się otworzyć tabeli
    // Kwoty.db!", when the table cannot be read.
    bool Open();
    const std::vector<KwotaRow> &Rows() const { return rows_; }
    Money Total() const { return total_; }
    // 100.0000, or 30.0000 for the savings relief of PIT/D (position 47).
    Money Percentage() const;
    // What the list hands back: the total, or its percentage rounded to grosze
    // (the savings relief at most 11 340.00).
    Money ItemizedDeduction() const;

    // "PIT/O - [poz. 13]"
    QString Caption() const;
    // " Suma: 1 500,00", with "    Kwota odliczenia: …" for PIT/O and PIT/D position 45.
    QString StatusText() const;
    // Popraw and Usuń are offered only while the list has rows.
    bool CanEdit() const { return !rows_.empty(); }

    // Each posts and rereads; Add and Update answer the index of the row they
    // leave current, Remove the index of the next row (the previous one when
    // the last was removed), -1 when the list is empty or on failure.
    int Add(const QString &opis, Money kwota);
    int Update(int porz, const QString &opis, Money kwota);
    int Remove(int porz);

  private:
    int IndexOf(int porz) const;
    // newKey: where an insert puts the key the store gave the new row.
    bool Post(const QString &sql, const QVariantList &values, QVariant *newKey = nullptr);
    QVariantList KeyValues() const;

    TDM &dm_;
    ItemizedKey key_;
    std::vector<KwotaRow> rows_;
    Money total_;
};
