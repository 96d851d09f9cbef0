#include "forms/kwoty/utrata.h"

#include "app/dm.h"
#include "app/globals.h"
#include "forms/common/querycache.h"
#include "forms/common/rowstore.h"

#include <QSqlQuery>

namespace {

QString Letter(int role) {
    return RoleLetters[role == 1 ? 1 : 0];
}

} // namespace

TUtrata ReadUtrata(TQueryCache &queries, int podatId, int role) {
    TStatement *q = queries.Run("SELECT Gosp, Rol FROM Utrata WHERE PodatId=? AND Rodz=?",
                                {podatId, Letter(role)});
    TUtrata amounts;
    if (q && q->next())
        amounts = {MoneyFromSql(q->value(0)), MoneyFromSql(q->value(1))};
    queries.Done(q);
    return amounts;
}

TUtrata ReadUtrata(TDM &dm, int podatId, int role) {
    QSqlQuery q(dm.Db());
    q.setForwardOnly(true);
    if (!dm.Exec(q, "SELECT Gosp, Rol FROM Utrata WHERE PodatId=? AND Rodz=?",
                 {podatId, Letter(role)}) ||
        !q.next())
        return {};
    return {MoneyFromSql(q.value(0)), MoneyFromSql(q.value(1))};
}

bool WriteUtrata(TDM &dm, int podatId, int role, const TUtrata &amounts) {
    return WriteRow(dm, "Utrata", {"PodatId", "Rodz"}, {podatId, Letter(role)}, {"Gosp", "Rol"},
                    {MoneyToSql(amounts.Gosp), MoneyToSql(amounts.Rol)});
}

QString UtrataCaption(int role) {
    return QString::fromUtf8(role == 1 ? "Małżonek" : "Podatnik") +
           QString::fromUtf8(" - utrata prawa do odliczeń lub zwolnienia");
}
