#pragma once

#include <QVariant>

// A whole-number column of a form's row as the models take it. The store is
// open to other programs, so a column may hold anything SQLite keeps.
struct StoredWhole {
    enum class State {
        Empty,      // NULL
        Taken,      // a whole number from 0 to the limit
        Negative,   // ignored as a negative entry is ignored
        OutOfRange, // above the limit
        NotWhole,   // a real number, a text or bytes
    };
    State state = State::Empty;
    qlonglong value = 0; // 0 unless taken
};

StoredWhole ReadStoredWhole(const QVariant &v, qlonglong limit);

// The finding that Check reports for a value not taken; nullptr for none
// (empty, taken and negative values are silent).
const char *StoredAmountFinding(StoredWhole::State state);
const char *StoredCountFinding(StoredWhole::State state);
