#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// Stored form of the masked digit boxes (PESEL, bank account): the digits
// typed. (A NIP has a box of its own, TNipEdit.)
QString DigitsBoxText(const QLineEdit *box);

// Marks a box invalid (red text and a hint) or clears the mark.
void SetMarker(QWidget *box, bool invalid, const QString &hint);
bool HasMarker(const QWidget *box);

constexpr const char *kPeselMask = "99999999999;_";
constexpr const char *kAccountMask = "99 9999 9999 9999 9999 9999 9999;_";
