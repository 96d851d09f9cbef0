#include "exchange/storerows.h"

#include "app/dm.h"
#include "app/schema.h"
#include "app/writelock.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QVariant Clipped(const schema::Table *table, const QString &column, const QVariant &value) {
    if (!table || value.typeId() != QMetaType::QString)
        return value;
    for (const schema::Column &c : table->columns)
        if (column == c.name && c.type == schema::ColType::Text && c.length > 0)
            return value.toString().left(c.length);
    return value;
}

} // namespace

QVariant InsertRow(TDM &dm, const QString &table, const RowValues &values) {
    const schema::Table *t = schema::Find(table);
    QStringList names;
    QVariantList bound;
    for (const auto &[column, value] : values) {
        names << column;
        bound << Clipped(t, column, value);
    }
    QSqlQuery q(dm.Db());
    if (!dm.Exec(q,
                 QString("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(table, names.join(", "), QStringList(names.size(), "?").join(", ")),
                 bound))
        return {};
    const QVariant id = q.lastInsertId();
    return id.isValid() ? id : QVariant(0);
}

bool UpdateRows(TDM &dm, const QString &table, const RowValues &values, const QString &where,
                const QVariantList &whereValues) {
    const schema::Table *t = schema::Find(table);
    QStringList sets;
    QVariantList bound;
    for (const auto &[column, value] : values) {
        sets << column + "=?";
        bound << Clipped(t, column, value);
    }
    bound << whereValues;
    return dm.Exec(QString("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(", "), where), bound);
}

QVariant TextValue(const QString &text) {
    return text.isNull() ? QVariant(QString("")) : QVariant(text);
}

QVariant DateValue(const QDate &date) {
    return date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant();
}

TImportTransaction::~TImportTransaction() {
    if (open_)
        dm_.Db().rollback();
}

bool TImportTransaction::Run(const QString &sql) {
    if (dm_.Exec(sql))
        return true;
    error_ = dm_.LastError();
    return false;
}

bool TImportTransaction::Begin() {
    open_ = BeginWrite(dm_.Db(), &error_);
    return open_;
}

bool TImportTransaction::BeginTaxpayer() {
    return Run("SAVEPOINT taxpayer");
}

bool TImportTransaction::EndTaxpayer(bool ok) {
    if (!ok && !Run("ROLLBACK TO SAVEPOINT taxpayer"))
        return false;
    return Run("RELEASE SAVEPOINT taxpayer");
}

bool TImportTransaction::Finish() {
    if (!open_)
        return false;
    open_ = false;
    if (dm_.Db().commit())
        return true;
    error_ = dm_.Db().lastError().text();
    dm_.Db().rollback();
    return false;
}
