#pragma once

#include "exchange/zestawlayout.h"

#include <QString>

namespace zestaw {

// What a section of a data set holds, told by its name.
struct SectionName {
    enum Kind { Taxpayer, Main, Loss, Rehab, Attachment, Foreign, Unknown };
    Kind kind = Unknown;
    bool items = false; // the "-Kwoty" section of a form
    QString mainReturn; // of Main: "PIT-37"
    const zestaw::Attachment *attachment = nullptr;
    int role = 0;  // 0 POD, 1 MAL
    int nrZal = 1; // of a numbered attachment
    int pole = 0;  // of Foreign: the position
};

// The number of the data set whose name the section carries ("Zestaw-3PIT/B-POD-1"
// → 3), 0 for a section of no data set; `name` says what the rest names.
int SetNumberOf(const QString &section, SectionName *name);

} // namespace zestaw
