#include "forms/pito/odlrehab.h"

#include "app/dm.h"
#include "app/globals.h"
#include "forms/common/calc.h"
#include "forms/common/rowstore.h"

#include <QSqlQuery>

const Money TOdlRehab::kMedicineFree = Money::Zloty(100);
const Money TOdlRehab::kLimitedMaximum = Money::Zloty(2280);

namespace {

QStringList Columns() {
    QStringList c;
    for (int i = 1; i <= TOdlRehab::kCount; ++i)
        c << QString("P%1").arg(i);
    return c << "Ed1"
             << "Ed2"
             << "Ed3";
}

} // namespace

bool TOdlRehab::Load(TDM &dm, int podatId, const QString &rodz) {
    *this = TOdlRehab();
    podatId_ = podatId;
    rodz_ = rodz;
    QSqlQuery q(dm.Db());
    q.setForwardOnly(true);
    if (!dm.Exec(q, "SELECT " + Columns().join(", ") + " FROM OdlRehab WHERE PodatId=? AND Rodz=?",
                 {podatId, rodz}))
        return false;
    if (!q.next())
        return true;
    for (int i = 0; i < kCount; ++i)
        expenses_[i] = MoneyFromSql(q.value(i));
    for (int k = 0; k < 3; ++k)
        kinds_[k] = q.value(kCount + k).toString();
    return true;
}

bool TOdlRehab::Save(TDM &dm) const {
    QVariantList values;
    for (Money m : expenses_)
        values << MoneyToSql(m);
    for (int k = 0; k < 3; ++k)
        values << FitColumn("OdlRehab", QString("Ed%1").arg(k + 1), kinds_[k]);
    return WriteRow(dm, "OdlRehab", {"PodatId", "Rodz"}, {podatId_, rodz_}, Columns(), values);
}

Money TOdlRehab::Deductible(int i) const {
    const Money expense = Expense(i);
    if (i <= 12) // medicine: what a month spent above 100.00
        return Floored(expense - kMedicineFree);
    if (i <= 15) // the limited kinds
        return AtMost(expense, kLimitedMaximum);
    return expense;
}

Money TOdlRehab::Total() const {
    Money total;
    for (int i = 1; i <= kCount; ++i)
        total += Deductible(i);
    return total;
}

QString TOdlRehab::TotalText() const {
    return FormatCurrency(Total()) + " ";
}

QString TOdlRehab::Caption() {
    return QString::fromUtf8("PIT/O - Wydatki na cele rehabilitacyjne oraz wydatki związane z "
                             "ułatwieniem czynności życiowych");
}
