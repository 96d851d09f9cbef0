#include "forms/common/rowsnapshot.h"

#include "app/dm.h"

#include <QSqlQuery>
#include <QSqlRecord>

bool TRowSnapshot::Read(TDM &dm, const RowSet &set, Taken *out) {
    QSqlQuery q(dm.Db());
    q.setForwardOnly(true);
    if (!dm.Exec(q, "SELECT * FROM " + set.table + " WHERE " + set.where + " ORDER BY rowid",
                 set.values))
        return false;
    out->set = set;
    out->columns.clear();
    out->rows.clear();
    const QSqlRecord record = q.record();
    for (int c = 0; c < record.count(); ++c)
        out->columns << record.fieldName(c);
    while (q.next()) {
        QVariantList row;
        for (int c = 0; c < record.count(); ++c)
            row << q.value(c);
        out->rows.push_back(row);
    }
    return true;
}

bool TRowSnapshot::Take(TDM &dm, const std::vector<RowSet> &sets) {
    taken_.clear();
    for (const RowSet &set : sets) {
        Taken t;
        if (!Read(dm, set, &t))
            return false;
        taken_.push_back(std::move(t));
    }
    return true;
}

bool TRowSnapshot::Changed(TDM &dm) const {
    for (const Taken &t : taken_) {
        Taken now;
        if (!Read(dm, t.set, &now) || now.rows != t.rows)
            return true;
    }
    return false;
}

bool TRowSnapshot::Put(TDM &dm, const Taken &t) const {
    if (!dm.Exec("DELETE FROM " + t.set.table + " WHERE " + t.set.where, t.set.values))
        return false;
    const QString marks = QStringList(t.columns.size(), "?").join(", ");
    const QString insert =
        "INSERT INTO " + t.set.table + " (" + t.columns.join(", ") + ") VALUES (" + marks + ")";
    for (const QVariantList &row : t.rows)
        if (!dm.Exec(insert, row))
            return false;
    return true;
}

bool TRowSnapshot::Restore(TDM &dm) const {
    if (!dm.Db().transaction())
        return false;
    for (const Taken &t : taken_) {
        if (!Put(dm, t)) {
            dm.Db().rollback(); // the refusal stays in dm.LastError()
            return false;
        }
    }
    if (dm.Db().commit())
        return true;
    dm.Db().rollback();
    return false;
}
