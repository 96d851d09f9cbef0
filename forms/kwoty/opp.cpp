#include "forms/kwoty/opp.h"

#include "app/dm.h"
#include "app/globals.h"
#include "app/polishorder.h"

#include <QSqlQuery>
#include <algorithm>

QString TOppList::AnyTown() {
    return "Dowolna";
}

QStringList TOppList::Towns() const {
    QStringList towns = dm_.MiastaOPP();
    std::stable_sort(towns.begin(), towns.end(), [](const QString &a, const QString &b) {
        return PolishKey(a) < PolishKey(b);
    });
    towns.prepend(AnyTown());
    return towns;
}

void TOppList::ChooseTown(const QString &town) {
    filterOn_ = town != AnyTown();
    if (filterOn_)
        Settings().OppCityFilter = town;
}

std::vector<OppRow> TOppList::Rows() const {
    std::vector<OppRow> rows;
    QSqlQuery q(dm_.Db());
    q.setForwardOnly(true);
    const bool ok = filterOn_
                        ? dm_.Exec(q,
                                   "SELECT KRS, Nazwa, Wojew, Miasto FROM OPP WHERE "
                                   "Miasto=? ORDER BY KRS",
                                   {Settings().OppCityFilter})
                        : dm_.Exec(q, "SELECT KRS, Nazwa, Wojew, Miasto FROM OPP ORDER BY KRS");
    if (!ok)
        return rows;
    while (q.next())
        rows.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                        q.value(3).toString()});
    return rows;
}
