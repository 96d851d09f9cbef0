#pragma once

#include <functional>

class QApplication;
class QDialog;
class QLineEdit;

// How the program's windows take the keyboard and the mouse, installed once
// on the application:
// - a window opens with the focus in its first input, so that what is typed
//   at once lands there (a window that chose its own focus keeps it);
// - a masked box (PESEL, a date, an account) entered by Tab or by a click
//   puts the cursor at its first empty place, never past the mask, where
//   typed digits would be dropped.
void InstallFieldEntry(QApplication &app);

// Enter in a field of this editor never presses its default button: the
// window is saved only by "&Zapisz". A field with a default still takes it
// on Enter (its own filter answers the key first); otherwise `onEnter`
// runs, when given.
void KeepEnterInFields(QDialog *dialog, std::function<void()> onEnter = {});

// The first place of a masked box that holds nothing yet; -1 when every
// place is filled or the box has no mask.
int FirstEmptyPlace(const QLineEdit &box);
