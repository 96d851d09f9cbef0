#include "forms/common/rowstore.h"

#include "app/dm.h"
#include "app/schema.h"

bool WriteRow(TDM &dm, const QString &table, const QStringList &keys, const QVariantList &keyValues,
              const QStringList &columns, const QVariantList &values) {
    QStringList where;
    for (const QString &key : keys)
        where << key + "=?";
    if (dm.RowExists(table, where.join(" AND "), keyValues)) {
        QStringList sets;
        for (const QString &c : columns)
            sets << c + "=?";
        return dm.Exec(
            QString("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(", "), where.join(" AND ")),
            values + keyValues);
    }
    const QStringList all = keys + columns;
    return dm.Exec(QString("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(table, all.join(", "), QStringList(all.size(), "?").join(", ")),
                   keyValues + values);
}

QString FitColumn(const QString &table, const QString &column, const QString &text) {
    const int length = TextColumnLength(table, column);
    return length > 0 ? text.left(length) : text;
}

int TextColumnLength(const QString &table, const QString &column) {
    return schema::TextLength(table, column);
}

QVariant DateToSql(const QDate &date) {
    return date.isValid() ? QVariant(date.toString(Qt::ISODate))
                          : QVariant(QMetaType(QMetaType::QString));
}

QDate DateFromSql(const QVariant &value) {
    if (value.isNull() || value.typeId() != QMetaType::QString)
        return {};
    return QDate::fromString(value.toString(), Qt::ISODate);
}
