#pragma once

#include "app/money.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

// Reading the Paradox tables of an older installation. Texts are Windows-1250.
namespace paradox {

// What the program makes of a Paradox field type.
enum class Kind {
    Text,    // alpha
    Memo,    // memo or formatted memo; the text lives in the record or the .MB file
    Int,     // short, long or auto-increment
    Logical, // logical
    Date,    // date
    Amount,  // money or number: an IEEE double in the file
    Other,   // anything else (BCD, time, graphics, bytes, …): not read
};

struct Field {
    QString name;
    Kind kind = Kind::Other;
    int length = 0; // bytes in the record
};

// The one place where an amount stored as a double becomes Money: the
// double's exact binary value is rounded to the nearest ten-thousandth of a
// zloty (ties to even). A money field holding 1234.56 (in the file
// 1234.559999999999945…) gives exactly 1234.5600. Infinite, NaN or values
// beyond Money's range give nothing.
std::optional<Money> MoneyFromDouble(double value);

// The bytes of a memo whose record part is `field` (the field's bytes in the
// record: the start of the text, then offset and index, length, modification
// number). Short memos live in the record; longer ones in `mb`, the whole
// .MB file. Nothing when the descriptor points outside the file or to a block
// that does not hold that length; an empty array for an empty memo.
std::optional<QByteArray> MemoBytes(const QByteArray &field, const QByteArray &mb);

// A whole table read into memory. Values are QString (text, memo; a memo's
// CR LF line ends become LF), qlonglong (integers), bool (logical), QDate
// (date) and double (amounts: read them with Amount()); an empty field is an
// invalid QVariant.
class TParadoxTable {
  public:
    // Reads the table file and, when the table has memo fields, its memo
    // file (mbPath empty: none). False, with Error(), when a file cannot be
    // read or is not a consistent Paradox table (truncated, damaged header or
    // data blocks, a memo pointing outside the memo file).
    bool Read(const QString &dbPath, const QString &mbPath);
    QString Error() const { return error_; }

    const std::vector<Field> &Fields() const { return fields_; }
    int FieldIndex(const QString &name) const; // letter case ignored; -1 when absent
    int RecordCount() const { return int(records_.size()); }
    const QVariant &Value(int record, int field) const { return records_[record][field]; }

  private:
    bool Fail(const QString &error);
    bool ReadRecords(const QString &dbPath, const QByteArray &mb);

    QString error_;
    std::vector<Field> fields_;
    QHash<QString, int> byName_; // upper-case name → field
    std::vector<std::vector<QVariant>> records_;
};

// Typed reading of one value. Text of an empty field is an empty string;
// Amount of an empty field, or of one that is not an amount, is nothing.
QString TextOf(const QVariant &value);
std::optional<Money> AmountOf(const QVariant &value);

} // namespace paradox
