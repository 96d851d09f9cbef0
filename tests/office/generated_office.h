#pragma once

#include <QString>

class TDM;

// A made-up accounting office for benchmarks, tests and looking at the
// register: taxpayers with complete identities and saved main returns, the
// same for the same options.
namespace generated {

struct OfficeOptions {
    int taxpayers = 2000;
    // Every taxpayer a married couple filing PIT-37 jointly with PIT/O;
    // otherwise a mix of the four main returns, some couples filing alone, a
    // few returns never saved and some with faults that Check finds.
    bool jointPit37Only = false;
};

// Adds the office to the connected store in one transaction; false with the
// engine's message when the store refuses.
bool FillOffice(TDM &dm, const OfficeOptions &options, QString *error = nullptr);

} // namespace generated
