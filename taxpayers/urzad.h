#pragma once

#include <QString>
#include <vector>

class TDM;

// One tax office of the register.
struct TUrzad {
    int UrzadId = 0;
    QString Nazwa, NazwaA, NazwaB, Konto;

    // Copies the office with that id; an id that no row has empties the texts
    // (the id keeps its former value). True when found.
    bool Load(TDM &dm, int urzadId);
};

// The offices whose name is not blank, in name order (Polish alphabet).
std::vector<TUrzad> OfficesByName(TDM &dm);

// Whether the name (trimmed) is taken by another office. A new office
// (editedId 0) may not repeat a name in any letter case; an office being
// renamed clashes only with the first office of that name, letter case
// ignored, whose name is the same letter for letter.
bool OfficeNameExists(TDM &dm, const QString &name, int editedId);

// Whether any taxpayer is assigned to the office.
bool OfficeInUse(TDM &dm, int urzadId);
