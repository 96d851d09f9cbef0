#pragma once

#include <QSqlDatabase>
#include <QString>

// Fills a new store from the seed data shipped in data/: first names,
// public-benefit organisations, the print corrections of every overprinted
// position (zero shifts) and the one row of defaults.
namespace seed {

bool Fill(QSqlDatabase &db, QString *error);

} // namespace seed
