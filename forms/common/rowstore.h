#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class TDM;

// Writing rows of the store the way every form and dialog does it.

// Edits the row with these key values, or appends it with the keys when there
// is none; one post. False when the store refuses.
bool WriteRow(TDM &dm, const QString &table, const QStringList &keys, const QVariantList &keyValues,
              const QStringList &columns, const QVariantList &values);
// A text cut to the length its column allows.
QString FitColumn(const QString &table, const QString &column, const QString &text);
// The number of characters a text column holds; 0 when it is no text column.
int TextColumnLength(const QString &table, const QString &column);
// A date as stored: yyyy-MM-dd, NULL when not given.
QVariant DateToSql(const QDate &date);
// A stored date: NULL, or anything but a yyyy-MM-dd of a real day, is no date.
QDate DateFromSql(const QVariant &value);
