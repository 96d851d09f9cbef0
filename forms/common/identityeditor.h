#pragma once

#include "app/typeahead.h"

#include <QString>
#include <QStringList>

class QLineEdit;
class TDM;
class TFormEditor;

// Pieces of the identification forms' editors (NIP-1, NIP-3).

// Enter in n's edit while it is empty puts `text` into it and applies it; the
// key goes no further, so it never presses the window's default button.
void AddEnterDefault(TFormEditor &editor, int n, const QString &text);
// Completes n's edit from `source` while typing, without regard to case.
void AddTypeAhead(TFormEditor &editor, int n, TypeAhead::Source source);
// The names of the register's tax offices.
QStringList OfficeNames(TDM &dm);
// An edit taking at most `digits` digits and nothing else (a PESEL, a REGON,
// the ten digits of a NIP).
QLineEdit *DigitsEdit(int digits);
// The ten digits of a NIP typed in any grouping; empty unless there are
// exactly ten.
QString TenNipDigits(const QString &nip);
// Puts a filled-in text into n's edit and applies it. The edit takes no more
// than its column holds, so a longer text is cut where the user sees it.
void FillText(TFormEditor &editor, int n, const QString &text);
// Today's date into the date position n, applied.
void FillToday(TFormEditor &editor, int n);
