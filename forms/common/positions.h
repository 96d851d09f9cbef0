#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The table of positions of one official form, declared once as data in the
// form's folder. It says for every position what it is (identity field, input
// amount, derived amount, box, memo, text, attachment count), where it is
// stored, when it is printed, how it is printed and on which page. Load and
// Save, the empty flags, the JSON of `compute`, the editors and the print
// pages all read it.

enum class PosKind : std::uint8_t {
    Identity, // a field of the taxpayer, of the spouse, or the tax office
    Input,    // an amount the user enters; stored in the form's table
    Derived,  // an amount the calculation produces; never stored
    Number,   // a whole number 0..kMaxNumber (a year: kMaxYear) stored as such; read as that many
              // zloty
    Box,      // one box of a position; stored as 0/1
    Memo,     // lines of text
    Text,     // one line of text
    Count,    // an attachment count taken from the taxpayer row
    Date,     // a date; stored as yyyy-MM-dd, NULL when not given
};

// The largest whole number a Number position holds (the forms' two-digit boxes),
// and a year's.
constexpr int kMaxNumber = 99;
constexpr int kMaxYear = 9999;

// When GetDruk says a position is filled in on the printed form.
enum class PrintRule : std::uint8_t {
    None,             // not an amount: GetDruk warns and answers false
    Always,           // always, a zero too
    NonZero,          // the value is not 0
    Positive,         // the value is greater than 0
    NonZeroOrFilled,  // the value is not 0, or the position is not empty
    PositiveOrFilled, // the value is greater than 0, or the position is not empty
    Custom,           // the form's own rule (TFormModel::DrukCustom)
};

enum PosFlag : std::uint8_t {
    kSpouse = 1,     // the spouse's: counts, shows and prints only while the spouse counts
    kEntered = 2,    // a limited input: the entered value is kept beside the effective one
    kWhole = 4,      // printed in whole zloty
    kFirstOnly = 8,  // printed only on attachment number 1
    kOneOfTwo = 16,  // box of a pair of which exactly one is set
    kOneAtMost = 32, // box of a group of which at most one is set
    kStored = 64,    // a derived amount stored too, for the returns that read the table
    kYear = 128,     // a Number that is a year
};

// Identity fields, in the order of the taxpayer table's columns.
enum class IdField : std::uint8_t {
    None,
    NIP,
    Nazwisko,
    Imie,
    DataUr,
    Pesel,
    Kraj,
    Wojew,
    Powiat,
    Gmina,
    Ulica,
    Posesja,
    Lokal,
    Miasto,
    KodPoczt,
    Poczta,
    Urzad, // the tax office (by name)
};
constexpr int kIdFieldCount = static_cast<int>(IdField::Urzad) + 1;

struct Position {
    int number = 0;
    PosKind kind = PosKind::Derived;
    PrintRule print = PrintRule::None;
    std::uint8_t flags = 0;
    const char *caption = "";
    const char *column = nullptr; // stored column when it is not "P<n>" ("P<n>_<box>")
    IdField field = IdField::None;
    int box = 0;

    bool IsAmount() const {
        return kind == PosKind::Input || kind == PosKind::Derived || kind == PosKind::Number;
    }
    bool IsStored() const {
        return kind == PosKind::Input || kind == PosKind::Number || kind == PosKind::Box ||
               kind == PosKind::Memo || kind == PosKind::Text || kind == PosKind::Date ||
               (kind == PosKind::Derived && Has(kStored));
    }
    bool Has(PosFlag f) const { return (flags & f) != 0; }
};

// Builders that keep the tables readable.
constexpr Position Ident(int n, IdField f, const char *caption, std::uint8_t flags = 0) {
    return {n, PosKind::Identity, PrintRule::None, flags, caption, nullptr, f, 0};
}
constexpr Position Input(int n, PrintRule p, const char *caption, std::uint8_t flags = 0,
                         const char *column = nullptr) {
    return {n, PosKind::Input, p, flags, caption, column, IdField::None, 0};
}
constexpr Position Derived(int n, PrintRule p, const char *caption, std::uint8_t flags = 0) {
    return {n, PosKind::Derived, p, flags, caption, nullptr, IdField::None, 0};
}
constexpr Position Number(int n, PrintRule p, const char *caption) {
    return {n, PosKind::Number, p, 0, caption, nullptr, IdField::None, 0};
}
constexpr Position YearOf(int n, PrintRule p, const char *caption) {
    return {n, PosKind::Number, p, kYear, caption, nullptr, IdField::None, 0};
}
constexpr Position BoxOf(int n, int box, const char *caption, std::uint8_t flags = 0) {
    return {n, PosKind::Box, PrintRule::None, flags, caption, nullptr, IdField::None, box};
}
constexpr Position MemoOf(int n, const char *caption, const char *column = nullptr) {
    return {n, PosKind::Memo, PrintRule::None, 0, caption, column, IdField::None, 0};
}
constexpr Position TextOf(int n, const char *caption, const char *column = nullptr) {
    return {n, PosKind::Text, PrintRule::None, 0, caption, column, IdField::None, 0};
}
constexpr Position DateOf(int n, const char *caption, const char *column = nullptr) {
    return {n, PosKind::Date, PrintRule::None, 0, caption, column, IdField::None, 0};
}
constexpr Position CountOf(int n, const char *caption) {
    return {n, PosKind::Count, PrintRule::Custom, 0, caption, nullptr, IdField::None, 0};
}

// The identity fields of one person, at consecutive positions from `first`:
// surname, first name, birth date, PESEL (the attachments' short block) ...
std::vector<Position> NameBlock(int first, std::uint8_t flags = 0);
// ... or those four and the address: voivodeship to post office (13 positions).
std::vector<Position> PersonBlock(int first, std::uint8_t flags = 0);

// The parts of a table, one after the other.
std::vector<Position> Joined(std::initializer_list<std::vector<Position>> parts);

// What the identity catalogue checks of a PESEL position.
enum class PeselCheck : std::uint8_t {
    None,     // nothing
    Number,   // given and valid
    BirthDate // given, valid, and of the birth date given
};

// How the identity catalogue of Check runs on a form.
struct IdentityOptions {
    bool trimmed = false;             // texts are trimmed before the emptiness test
    bool spouseBirthQuestion = false; // the spouse's birth date is questioned too
    bool shortTexts = false;          // "NIP nie podany" instead of "NIP podatnika nie podany"
    PeselCheck pesel = PeselCheck::BirthDate;
    bool sameNipAtBoth = false; // equal NIPs reported at the spouse's NIP too
    bool catalogue = true;      // false: the form runs no identity catalogue (it checks
                                // what it must itself)
};

struct FormOptions {
    const char *amountOperation = "GetPole"; // named in the unknown-position warning
    IdentityOptions identity;
    const char *setFieldOperation = "SetField"; // named in SetField's warning
};

// One form's table with its lookups.
class FormDef {
  public:
    FormDef(int code, const char *table, std::vector<int> pageStarts,
            std::vector<Position> positions, FormOptions options = {});

    int Code() const { return code_; }
    QString Symbol() const;
    QString Table() const { return table_; }
    const FormOptions &Options() const { return options_; }
    const std::vector<Position> &Positions() const { return positions_; }

    // The position's row (the first box of a box group); nullptr when the form has none.
    const Position *Find(int n) const {
        return n >= 0 && n <= Last() && byNumber_[n] >= 0 ? &positions_[byNumber_[n]] : nullptr;
    }
    // Index of the row of one box in Positions(), -1 when there is none.
    int BoxRow(int n, int box) const;
    // The stored column of a row: its own, "P<n>", or "P<n>_<box>" for a box.
    const QString &Column(int row) const { return columns_[row]; }
    // The stored column of position n (of its first row); empty when it has none.
    QString ColumnOf(int n) const { return Find(n) ? columns_[byNumber_[n]] : QString(); }
    int Page(int n) const;
    int Last() const { return static_cast<int>(byNumber_.size()) - 1; }
    // The range of amount positions, the bounds of the empty flags.
    int FirstAmount() const { return firstAmount_; }
    int LastAmount() const { return lastAmount_; }
    // Every amount position in ascending order.
    const std::vector<int> &Amounts() const { return amounts_; }
    // The position of an identity field (role 1 taxpayer, 2 spouse), 0 when absent.
    int IdentityPosition(int role, IdField f) const;
    // The rows stored in the form's table, its key columns, and the SELECT of
    // the stored columns (in the order of StoredRows) by the key.
    const std::vector<int> &StoredRows() const { return storedRows_; }
    const QStringList &KeyColumns() const { return keys_; }
    const QString &SelectSql() const { return selectSql_; }

  private:
    void Index(int row);
    void BuildSelect();
    int code_;
    QString table_;
    std::vector<int> pageStarts_;
    std::vector<Position> positions_;
    FormOptions options_;
    std::vector<QString> columns_;
    std::vector<int> byNumber_;
    std::vector<int> amounts_;
    int firstAmount_ = 0;
    int lastAmount_ = -1;
    int identity_[2][kIdFieldCount] = {};
    std::vector<int> storedRows_;
    QStringList keys_;
    QString selectSql_;
};
