#pragma once

#include "exchange/importrun.h"
#include "exchange/winini.h"
#include "exchange/zestawlayout.h"

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <memory>

class TDM;

// Reads the data sets of a file into the register. Each data set is inserted
// whole or not at all; one already in the register (same surname, first name
// and main return) is skipped, and so is one without a surname or a valid main
// return. Values that cannot be read are left empty with a warning.
class TZestawImport {
  public:
    explicit TZestawImport(TDM &dm) : dm_(dm), run_(dm) {}

    enum class Status {
        Done,       // every data set read or skipped
        Missing,    // no such file
        Unreadable, // not a readable Windows-1250 INI file
        Failed,     // the store refused a data set: the ones before it are kept
    };
    Status Run(const QString &path);

    int Imported() const { return run_.Count(); }
    int Total() const { return total_; }
    int Duplicates() const { return duplicates_; }
    int Invalid() const { return invalid_; }
    const QStringList &Warnings() const { return warnings_; }
    QString Error() const { return error_; }
    // The closing message: the counts, and why data sets were skipped.
    QString Report() const;

  private:
    bool InRegister(const QString &surname, const QString &firstName, const QString &mainReturn);
    bool ImportSet(int n, const QString &mainReturn);
    int InsertTaxpayer(int n, const QString &mainReturn, zestaw::Counts *counts);
    bool InsertRow(const QString &section, const QString &table, RowValues values,
                   const QStringList &others = {});
    bool InsertForeignIncome(const QString &pitZG, int role, int nrZal);
    bool InsertItems(const QString &formSection, int formCode, int role, int nrZal,
                     const QString &table, const QString &where, const QVariantList &key);
    bool InsertAttachments(int n, const zestaw::Counts &counts);
    // Statements prepared once for the whole run; false with SqlError() set
    // when the store refuses one.
    bool Exec(const QString &sql, const QVariantList &values);
    // Inserts a row, texts cut to their columns; the new row's key, 0 on failure.
    int Insert(const QString &table, const RowValues &values);
    QString Text(const QString &section, const QString &key) const;
    QVariant Date(const QString &section, const QString &key);
    int Count(const QString &section, const QString &key);

    TDM &dm_;
    TImportRun run_;
    TWinIni ini_;
    int podatId_ = 0;
    int total_ = 0, duplicates_ = 0, invalid_ = 0;
    QStringList warnings_;
    QString where_; // the section and key being written, for a failure
    QString sqlError_;
    QHash<QString, std::shared_ptr<QSqlQuery>> statements_;
    std::shared_ptr<QSqlQuery> last_;
    QString error_;
};
