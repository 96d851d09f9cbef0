#pragma once

#include "app/money.h"

#include <QDate>
#include <QString>
#include <optional>

// Values of the data-set files. Written one way on every machine (dates
// yyyy-MM-dd, amounts with a decimal comma and no grouping); read in the forms
// that regional settings of Windows machines produce.
namespace zestaw {

QString AmountText(Money value);
// "1234,56", "1234.56", "1 234,56", "1.234,56", "1,234.56", "-12": nothing
// when the text is no amount; an empty text is no amount either.
std::optional<Money> ParseAmount(const QString &text);

QString DateText(const QDate &date);
// yyyy-MM-dd, yyyy.MM.dd, yyyy/MM/dd, dd-MM-yyyy, dd.MM.yyyy, dd/MM/yyyy, and
// M/d/yyyy where the day cannot be a month; nothing when the text is no
// existing date.
std::optional<QDate> ParseDate(const QString &text);

// A whole number, blanks around it allowed; nothing otherwise.
std::optional<qint64> ParseInteger(const QString &text);

} // namespace zestaw
