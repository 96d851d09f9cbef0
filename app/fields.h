#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// Stored forms of the masked identifier boxes.
// NIP (mask 999-999-99-99, dashes kept): empty while no digit is typed, else
// the box as shown with blanks for the digits not typed.
QString NipBoxText(const QLineEdit *box);
void SetNipBox(QLineEdit *box, const QString &stored);
// Digits-only boxes (PESEL, bank account): the digits typed.
QString DigitsBoxText(const QLineEdit *box);

// Marks a box invalid (red text and a hint) or clears the mark.
void SetMarker(QWidget *box, bool invalid, const QString &hint);
bool HasMarker(const QWidget *box);

constexpr const char *kNipMask = "999-999-99-99;_";
constexpr const char *kPeselMask = "99999999999;_";
constexpr const char *kAccountMask = "99 9999 9999 9999 9999 9999 9999;_";
