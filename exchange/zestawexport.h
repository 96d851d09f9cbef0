#pragma once

#include "exchange/iniwriter.h"

#include "exchange/zestawrows.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantHash>
#include <memory>

class QSqlQuery;
class TDM;

// Writes taxpayers of the register as data sets: Add each, then Save.
class TZestawExport {
  public:
    explicit TZestawExport(TDM &dm) : dm_(dm) {}

    // Appends the taxpayer's data set; false (named in Skipped()) when the
    // taxpayer is missing, has no valid main return, or cannot be read.
    bool Add(int podatId);
    // Writes the file whole or not at all; false with Error() otherwise.
    bool Save(const QString &path);

    int Count() const { return count_; }
    const QStringList &Skipped() const { return skipped_; }
    // Taxpayers written without a main return: none is saved.
    const QStringList &NoMainReturn() const { return noMainReturn_; }
    // Characters that could not be written as they are (see TIniWriter::Lossy).
    const QStringList &Lossy() const { return ini_.Lossy(); }
    QString Error() const { return error_; }
    const TIniWriter &Writer() const { return ini_; }

  private:
    bool WriteTaxpayer(int n, int podatId);
    void WriteIdentity(const QString &section, const QVariantHash &p, const QString &glowny,
                       int sposob, bool withSpouse);
    void WriteForm(const QString &section, const schema::Table &table,
                   const zestaw::StoredRow &row);
    // The first row of the statement, prepared once for the whole export.
    zestaw::StoredRow ReadRecord(const QString &table, const QString &where,
                                 const QVariantList &values);
    QSqlQuery &Prepared(const QString &sql);
    void WriteForeignIncome(const QString &section, int podatId, int role, int nrZal);

    TDM &dm_;
    TIniWriter ini_;
    int count_ = 0;
    QStringList skipped_;
    QStringList noMainReturn_;
    QString error_;
    QHash<QString, std::shared_ptr<QSqlQuery>> prepared_;
    QHash<QString, QStringList> columns_; // of each prepared SELECT *
};

// The warning after an export: data sets skipped and characters replaced;
// empty when there is nothing to say.
QString ExportWarning(const TZestawExport &e);
