#include "exchange/officematch.h"

#include "app/dm.h"
#include "app/schema.h"

#include <QSqlQuery>

namespace {

QString Clip(const QString &text, const char *column) {
    const schema::Table *t = schema::Find("Urzedy");
    for (const schema::Column &c : t->columns)
        if (QString(c.name) == column)
            return text.left(c.length);
    return text;
}

} // namespace

TOfficeMatch::TOfficeMatch(TDM &dm) : dm_(dm) {
    QSqlQuery q(dm.Db());
    q.setForwardOnly(true);
    if (!dm.Exec(q, "SELECT UrzadId, Nazwa FROM Urzedy ORDER BY Nazwa, UrzadId"))
        return;
    while (q.next()) {
        const QString key = Key(q.value(1).toString());
        if (!key.isEmpty() && !ids_.contains(key))
            ids_.insert(key, q.value(0).toInt());
    }
}

int TOfficeMatch::Find(const QString &name) const {
    const QString key = Key(name);
    return pending_.value(key, ids_.value(key, 0));
}

int TOfficeMatch::Add(const QString &nazwa, const QString &nazwaA, const QString &nazwaB,
                      const QString &konto) {
    QSqlQuery q(dm_.Db());
    if (!dm_.Exec(q, "INSERT INTO Urzedy (Nazwa, NazwaA, NazwaB, Konto) VALUES (?, ?, ?, ?)",
                  {Clip(nazwa, "Nazwa"), Clip(nazwaA, "NazwaA"), Clip(nazwaB, "NazwaB"),
                   Clip(konto, "Konto")}))
        return 0;
    const int id = q.lastInsertId().toInt();
    pending_.insert(Key(nazwa), id);
    if (konto.trimmed().isEmpty())
        pendingWithoutAccount_ << nazwa.trimmed();
    return id;
}

void TOfficeMatch::Commit() {
    for (auto it = pending_.cbegin(); it != pending_.cend(); ++it)
        ids_.insert(it.key(), it.value());
    pending_.clear();
    withoutAccount_ += pendingWithoutAccount_;
    pendingWithoutAccount_.clear();
}

QString OfficesWithoutAccountNote(const QStringList &names) {
    if (names.isEmpty())
        return {};
    return QString::fromUtf8("\n\nUrzędy skarbowe dodane do wykazu bez numeru konta bankowego "
                             "(należy go uzupełnić w oknie \"Urzędy skarbowe\", aby wydrukować "
                             "przelew):\n") +
           names.join("\n");
}
