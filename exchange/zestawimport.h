#pragma once

#include "exchange/importrun.h"
#include "exchange/winini.h"
#include "exchange/zestawcheck.h"
#include "exchange/zestawlayout.h"

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <memory>

class TDM;

// Reads the data sets of a file into the register, each whole or not at all:
// one already in the register (same surname, first name and main return) is
// skipped, and so is one that is damaged: whose values cannot be read, or
// whose counts, sections and keys do not agree with what the file declares
// (see zestawcheck.h). The reasons go to Warnings().
class TZestawImport {
  public:
    explicit TZestawImport(TDM &dm) : dm_(dm), run_(dm) {}

    enum class Status {
        Done,       // every data set read or skipped as already there
        Incomplete, // the whole ones read; damaged ones left out
        Missing,    // no such file
        Unreadable, // not a data-set file in Windows-1250
        Failed,     // the store refused a data set: the ones before it are kept
    };
    Status Run(const QString &path);

    int Imported() const { return run_.Count(); }
    int Total() const { return int(total_); }
    int Duplicates() const { return duplicates_; }
    int Damaged() const { return int(damaged_); }
    const QStringList &Warnings() const { return warnings_; }
    QString Error() const { return error_; }
    // The closing message: the counts, and why data sets were skipped.
    QString Report() const;

  private:
    using Outcome = TImportRun::Outcome;
    bool InRegister(const QString &surname, const QString &firstName, const QString &mainReturn);
    Outcome ImportSet(int n, const zestaw::SetHeader &h);
    int InsertTaxpayer(int n, const zestaw::SetHeader &h);
    void AddSpouse(int n, const QString &mainReturn, RowValues *t);
    int Office(const QString &section);
    bool InsertForm(const QString &section, const QString &table, const RowValues &key,
                    const QStringList &others = {});
    bool InsertRow(const QString &section, const QString &table, RowValues values,
                   const QStringList &others = {});
    bool InsertForeignIncome(const QString &pitZG, int role, int nrZal);
    bool InsertItems(const QString &formSection, int formCode, int role, int nrZal,
                     const QString &table, const QString &where, const QVariantList &key);
    bool InsertAttachments(int n, const zestaw::SetHeader &h);
    // Statements prepared once for the whole run; false with SqlError() set
    // when the store refuses one.
    bool Exec(const QString &sql, const QVariantList &values);
    // Inserts a row; the new row's key, 0 on failure.
    int Insert(const QString &table, const RowValues &values);
    QString Text(const QString &section, const QString &key) const;
    // A text for a column of a table: damage when longer than the column.
    QVariant ColumnText(const QString &section, const QString &key, const char *table,
                        const QString &column);
    QVariant Date(const QString &section, const QString &key);
    void Skip(int n, const QStringList &reasons);

    TDM &dm_;
    TImportRun run_;
    TWinIni ini_;
    int podatId_ = 0;
    bool written_ = false; // the data set carries the key count of this program
    qint64 total_ = 0, damaged_ = 0;
    int duplicates_ = 0;
    QStringList warnings_;
    QStringList damage_; // of the data set being read
    QString where_;      // the section and key being written, for a failure
    QString sqlError_;
    QHash<QString, std::shared_ptr<QSqlQuery>> statements_;
    std::shared_ptr<QSqlQuery> last_;
    QString error_;
};
