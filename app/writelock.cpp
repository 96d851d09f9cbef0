#include "app/writelock.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

constexpr char kBusy[] = "5"; // SQLITE_BUSY

} // namespace

bool BeginWrite(QSqlDatabase &db, QString *error) {
    QSqlQuery q(db);
    if (q.exec("BEGIN IMMEDIATE"))
        return true;
    const QSqlError e = q.lastError();
    *error = e.nativeErrorCode() == kBusy
                 ? QString::fromUtf8("Baza danych jest zajęta przez inny program lub stanowisko "
                                     "dłużej niż 10 s; spróbuj ponownie za chwilę.")
                 : e.text();
    return false;
}
