#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class TDM;

// Columns and values of one row to write, in order.
using RowValues = std::vector<std::pair<QString, QVariant>>;

// Inserts a row into a store table; texts longer than their column allows
// are cut to its length. The new row's key (lastInsertId), or an invalid
// QVariant when the insert failed (the engine's message in dm.LastError()).
QVariant InsertRow(TDM &dm, const QString &table, const RowValues &values);
// Sets the columns of the rows matching `where`; texts cut like InsertRow.
bool UpdateRows(TDM &dm, const QString &table, const RowValues &values, const QString &where,
                const QVariantList &whereValues);

// A text for a text column: never NULL (an empty text is stored empty).
QVariant TextValue(const QString &text);
// A date column: yyyy-MM-dd, NULL when there is no date.
QVariant DateValue(const QDate &date);

// One transaction for a whole import run, each taxpayer inside it under a
// savepoint: a taxpayer whose rows fail is rolled back alone, the others stay
// and are committed together at the end (one durable write instead of one
// per taxpayer).
class TImportTransaction {
  public:
    explicit TImportTransaction(TDM &dm) : dm_(dm) {}
    ~TImportTransaction(); // rolls back what Finish() did not commit
    TImportTransaction(const TImportTransaction &) = delete;
    TImportTransaction &operator=(const TImportTransaction &) = delete;

    bool Begin();
    bool BeginTaxpayer();
    // Keeps (ok) or undoes the taxpayer's rows; false when the engine fails.
    bool EndTaxpayer(bool ok);
    // Commits every kept taxpayer; false (all undone) when the commit fails.
    bool Finish();
    QString Error() const { return error_; }

  private:
    bool Run(const QString &sql);
    TDM &dm_;
    bool open_ = false;
    QString error_;
};
