#pragma once

#include <QString>
#include <vector>

// One position description of the itemized-amounts list.
struct TPole {
    int pole;
    QString text;
};

// The descriptions of one form (by form code) in the order of the form; empty
// for a form without descriptions.
const std::vector<TPole> &FPolaTable(int formCode);
// The description of one position, empty when it has none.
QString FPola(int formCode, int pole);
