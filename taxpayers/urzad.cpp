#include "taxpayers/urzad.h"

#include "app/dm.h"
#include "app/polishorder.h"

#include <QSqlQuery>
#include <algorithm>

bool TUrzad::Load(TDM &dm, int urzadId) {
    QSqlQuery q(dm.Db());
    if (dm.Exec(q, "SELECT UrzadId, Nazwa, NazwaA, NazwaB, Konto FROM Urzedy WHERE UrzadId=?",
                {urzadId}) &&
        q.next()) {
        UrzadId = q.value(0).toInt();
        Nazwa = q.value(1).toString();
        NazwaA = q.value(2).toString();
        NazwaB = q.value(3).toString();
        Konto = q.value(4).toString();
        return true;
    }
    Nazwa = NazwaA = NazwaB = Konto = QString();
    return false;
}

std::vector<TUrzad> OfficesByName(TDM &dm) {
    std::vector<TUrzad> out;
    QSqlQuery q(dm.Db());
    q.setForwardOnly(true);
    if (!dm.Exec(q, "SELECT UrzadId, Nazwa, NazwaA, NazwaB, Konto FROM Urzedy"))
        return out;
    while (q.next()) {
        TUrzad u{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(),
                 q.value(3).toString(), q.value(4).toString()};
        if (!u.Nazwa.trimmed().isEmpty())
            out.push_back(u);
    }
    std::stable_sort(out.begin(), out.end(), [](const TUrzad &a, const TUrzad &b) {
        return PolishKey(a.Nazwa) < PolishKey(b.Nazwa);
    });
    return out;
}

bool OfficeNameExists(TDM &dm, const QString &name, int editedId) {
    const QString t = name.trimmed();
    QSqlQuery q(dm.Db());
    q.setForwardOnly(true);
    if (!dm.Exec(q, "SELECT UrzadId, Nazwa FROM Urzedy ORDER BY Nazwa, UrzadId"))
        return false;
    while (q.next()) {
        const QString existing = q.value(1).toString();
        if (existing.compare(t, Qt::CaseInsensitive) != 0)
            continue;
        if (editedId == 0)
            return true;
        return existing == t && q.value(0).toInt() != editedId;
    }
    return false;
}

bool OfficeInUse(TDM &dm, int urzadId) {
    return dm.RowExists("Podatnik", "UrzadId=?", {urzadId});
}
