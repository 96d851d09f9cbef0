#pragma once

#include <QString>

class QSqlDatabase;

// Begins a transaction that will write, taking the store's write lock at once
// (BEGIN IMMEDIATE) and waiting for another program's post as long as the
// connection's busy timeout. A transaction begun for reading that writes
// later finds the lock of another writer without waiting and fails at once.
// False with a message when the wait ran out or the store refused.
bool BeginWrite(QSqlDatabase &db, QString *error);
