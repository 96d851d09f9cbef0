#pragma once

#include "app/statement.h"
#include "forms/common/taxpayerrow.h"

#include <QSet>
#include <QString>
#include <QVariantList>
#include <map>
#include <memory>
#include <optional>

class TDM;

// Statements a form model runs on every Load and Check, prepared once and
// reused; a model shares its cache with the attachment models it creates for
// one call.
class TQueryCache {
  public:
    explicit TQueryCache(TDM &dm);
    ~TQueryCache();
    TQueryCache(const TQueryCache &) = delete;
    TQueryCache &operator=(const TQueryCache &) = delete;

    // Runs the statement with the bound values; it is positioned before its
    // first row. Call Done when the rows have been read. nullptr when the
    // engine refuses the statement.
    TStatement *Run(const QString &sql, const QVariantList &values);
    void Done(TStatement *query);

    // The first-name dictionary: the trimmed, upper-cased name with sex "K" or "M".
    bool IsFirstName(const QString &name, const QString &sex);

    // Within one read transaction the taxpayer row is read once, however many
    // models load it.
    const TaxpayerRow *Remembered(int podatId) const;
    void Remember(const TaxpayerRow &row);

  private:
    friend class TReadTransaction;
    // Statements and names of a store the data module has since reconnected
    // from are dropped.
    void ForgetOldStore();
    // Runs a statement without rows; false when the engine refuses it.
    bool Complete(const QString &sql);

    TDM &dm_;
    int generation_;
    int reading_ = 0;
    std::optional<TaxpayerRow> taxpayer_;
    std::map<QString, std::unique_ptr<TStatement>> queries_;
    bool namesRead_ = false;
    QSet<QString> female_, male_;
};

// Reads everything between its creation and its end in one read transaction
// of the store (unless one is open already), so that the engine takes its
// locks once. Nested ones join the outermost.
class TReadTransaction {
  public:
    explicit TReadTransaction(TQueryCache &queries);
    ~TReadTransaction();
    TReadTransaction(const TReadTransaction &) = delete;
    TReadTransaction &operator=(const TReadTransaction &) = delete;

  private:
    TQueryCache &queries_;
    bool began_ = false;
};
