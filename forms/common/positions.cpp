#include "forms/common/positions.h"
#include "forms/common/identityblocks.h"

#include "app/globals.h"
#include "app/schema.h"

#include <algorithm>

std::vector<Position> NameAndBirth(int first, std::uint8_t flags) {
    return {
        Ident(first, IdField::Nazwisko, "Nazwisko", flags),
        Ident(first + 1, IdField::Imie, "Pierwsze imię", flags),
        Ident(first + 2, IdField::DataUr, "Data urodzenia", flags),
    };
}

std::vector<Position> AddressBlock(int first, std::uint8_t flags) {
    return {
        Ident(first, IdField::Wojew, "Województwo", flags),
        Ident(first + 1, IdField::Powiat, "Powiat", flags),
        Ident(first + 2, IdField::Gmina, "Gmina", flags),
        Ident(first + 3, IdField::Ulica, "Ulica", flags),
        Ident(first + 4, IdField::Posesja, "Nr domu", flags),
        Ident(first + 5, IdField::Lokal, "Nr lokalu", flags),
        Ident(first + 6, IdField::Miasto, "Miejscowość", flags),
        Ident(first + 7, IdField::KodPoczt, "Kod pocztowy", flags),
        Ident(first + 8, IdField::Poczta, "Poczta", flags),
    };
}

std::vector<Position> NameBlock(int first, std::uint8_t flags) {
    return Joined(
        {NameAndBirth(first, flags), {Ident(first + 3, IdField::Pesel, "Numer PESEL", flags)}});
}

std::vector<Position> PersonBlock(int first, std::uint8_t flags) {
    return Joined({NameBlock(first, flags), AddressBlock(first + 4, flags)});
}

std::vector<Position> Joined(std::initializer_list<std::vector<Position>> parts) {
    std::vector<Position> p;
    for (const std::vector<Position> &part : parts)
        p.insert(p.end(), part.begin(), part.end());
    return p;
}

namespace {

// The column a stored position has in the form's table.
QString StoredColumn(const Position &p) {
    if (p.column)
        return QString::fromLatin1(p.column);
    if (p.kind == PosKind::Box)
        return QString("P%1_%2").arg(p.number).arg(p.box);
    return p.IsStored() ? QString("P%1").arg(p.number) : QString();
}

} // namespace

FormDef::FormDef(int code, const char *table, std::vector<int> pageStarts,
                 std::vector<Position> positions, FormOptions options)
    : code_(code), table_(table), pageStarts_(std::move(pageStarts)),
      positions_(std::move(positions)), options_(options) {
    int last = 0;
    for (const Position &p : positions_)
        last = std::max(last, p.number);
    byNumber_.assign(last + 1, -1);
    for (int row = 0; row < static_cast<int>(positions_.size()); ++row)
        Index(row);
    std::sort(amounts_.begin(), amounts_.end());
    if (!amounts_.empty()) {
        firstAmount_ = amounts_.front();
        lastAmount_ = amounts_.back();
    }
    BuildSelect();
}

void FormDef::Index(int row) {
    const Position &p = positions_[row];
    columns_.push_back(StoredColumn(p));
    if (byNumber_[p.number] < 0)
        byNumber_[p.number] = row;
    if (p.IsAmount())
        amounts_.push_back(p.number);
    if (p.kind == PosKind::Identity)
        identity_[p.Has(kSpouse) ? 1 : 0][static_cast<int>(p.field)] = p.number;
    if (p.IsStored())
        storedRows_.push_back(row);
}

QString FormDef::Symbol() const {
    return code_ >= 0 && code_ < kFormCount ? FormSymbols[code_] : QString();
}

int FormDef::BoxRow(int n, int box) const {
    for (int row = 0; row < static_cast<int>(positions_.size()); ++row)
        if (positions_[row].number == n && positions_[row].kind == PosKind::Box &&
            positions_[row].box == box)
            return row;
    return -1;
}

int FormDef::Page(int n) const {
    int page = 0;
    for (int start : pageStarts_)
        if (n >= start)
            ++page;
    return page;
}

int FormDef::IdentityPosition(int role, IdField f) const {
    if (role < 1 || role > 2)
        return 0;
    return identity_[role - 1][static_cast<int>(f)];
}

void FormDef::BuildSelect() {
    QStringList columns, where;
    if (const schema::Table *t = schema::Find(table_))
        for (const char *key : t->key)
            keys_ << QString::fromLatin1(key);
    for (int row : storedRows_)
        columns << columns_[row];
    for (const QString &key : keys_)
        where << key + "=?";
    selectSql_ =
        QString("SELECT %1 FROM %2 WHERE %3").arg(columns.join(", "), table_, where.join(" AND "));
}
