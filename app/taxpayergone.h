#pragma once

#include <QString>

// The message of a save whose taxpayer is no longer in the register (another
// program or desk removed him, a restore replaced the data): the register's
// missing-taxpayer line and, in words, what happened and that nothing was saved.
QString TaxpayerGoneOnSaveMessage(int podatId);
