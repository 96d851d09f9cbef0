#include "forms/common/querycache.h"

#include "app/dm.h"

#include <QSqlDatabase>

TQueryCache::TQueryCache(TDM &dm) : dm_(dm), generation_(dm.Generation()) {}

TQueryCache::~TQueryCache() = default;

void TQueryCache::ForgetOldStore() {
    if (generation_ == dm_.Generation())
        return;
    generation_ = dm_.Generation();
    queries_.clear();
    taxpayer_.reset();
    namesRead_ = false;
    female_.clear();
    male_.clear();
}

TStatement *TQueryCache::Run(const QString &sql, const QVariantList &values) {
    ForgetOldStore();
    std::unique_ptr<TStatement> &q = queries_[sql];
    if (!q) {
        q = std::make_unique<TStatement>(EngineHandle(dm_.Db()), sql);
        if (!q->IsValid()) {
            q.reset();
            return nullptr;
        }
    }
    if (!q->Exec(values)) {
        q->Finish();
        return nullptr;
    }
    return q.get();
}

void TQueryCache::Done(TStatement *query) {
    if (query)
        query->Finish();
}

bool TQueryCache::IsFirstName(const QString &name, const QString &sex) {
    ForgetOldStore();
    if (!namesRead_) {
        namesRead_ = true;
        if (TStatement *q = Run("SELECT Imie, Plec FROM Imiona", {})) {
            while (q->next()) {
                const QString sex = q->value(1).toString();
                if (sex == "K" || sex == "M")
                    (sex == "K" ? female_ : male_)
                        .insert(q->value(0).toString().trimmed().toUpper());
            }
            Done(q);
        }
    }
    const QString key = name.trimmed().toUpper();
    return sex == "K" ? female_.contains(key) : male_.contains(key);
}

const TaxpayerRow *TQueryCache::Remembered(int podatId) const {
    return taxpayer_ && taxpayer_->PodatId == podatId ? &*taxpayer_ : nullptr;
}

void TQueryCache::Remember(const TaxpayerRow &row) {
    if (reading_ > 0)
        taxpayer_ = row;
}

bool TQueryCache::Complete(const QString &sql) {
    TStatement *q = Run(sql, {});
    return q && q->Complete();
}

// The transaction fails to begin, and nothing is committed, when the
// connection is inside a transaction already. Its two statements are
// prepared once, like the others.
TReadTransaction::TReadTransaction(TQueryCache &queries) : queries_(queries) {
    if (queries_.reading_++ == 0)
        began_ = queries_.Complete("BEGIN");
}

TReadTransaction::~TReadTransaction() {
    if (--queries_.reading_ > 0)
        return;
    queries_.taxpayer_.reset();
    if (began_)
        queries_.Complete("COMMIT");
}
