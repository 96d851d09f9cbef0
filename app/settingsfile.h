#pragma once

#include <QRect>
#include <QString>

// The program's settings file Ulvo2007.ini (sections Form, Config, Font) in the
// user's configuration folder: the main window's bounds and the print options.
struct ProgramSettings {
    QRect bounds{14, 5, 754, 570}; // Form: Left, Top, Width, Height
    bool boundsStored = false;     // the file gave them: the user's own
    bool shading = false;          // Config: Cien
    bool simplified = false;       // Config: Uproszczone
    int fontSize = 10;             // Font: Size
    QString fontName = "Arial";    // Font: Name

    static QString Path();
    static ProgramSettings Read();
    // False, after the error message, when the file cannot be written.
    bool Write() const;
    // Copies the print options into the global settings, and back.
    void ApplyToGlobals() const;
    void TakeFromGlobals();
};
