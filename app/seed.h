#pragma once

#include <QSqlDatabase>
#include <QString>

// Fills a new store from the seed data shipped in data/: first names,
// public-benefit organisations, the print corrections of every overprinted
// position (zero shifts) and the one row of defaults.
namespace seed {

bool Fill(QSqlDatabase &db, QString *error);
// Adds the print corrections of the seed that the store lacks, with zero
// shifts; the rows it has keep their shifts.
bool AddMissingCorrections(QSqlDatabase &db, QString *error);

} // namespace seed
