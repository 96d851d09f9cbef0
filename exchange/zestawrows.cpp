/*
 * Converts between stored rows and the keys of a file section, guided by the column types of the
 * schema. WriteRow turns each column into a key and hands the value to WriteValue; ReadRow goes
 * the other way through ColumnsByKey and ReadValue. Reading does not stop at a bad value: it adds
 * a warning and goes on, so the caller gets all the problems of a section together.
 */
#include "exchange/zestawrows.h"

#include "exchange/iniwriter.h"
#include "exchange/winini.h"
#include "exchange/zestawlayout.h"
#include "exchange/zestawvalues.h"

#include <QDate>

namespace zestaw {

namespace {

using schema::ColType;

void WriteValue(TIniWriter &ini, const QString &section, const QString &key,
                const schema::Column &c, const QVariant &v, Zeros zeros) {
    switch (c.type) {
    case ColType::Money:
        // A null amount is left out in either mode; a zero is written only with Zeros::Kept.
        if (!v.isNull() && (zeros == Zeros::Kept || v.toLongLong() != 0))
            ini.Text(section, key, AmountText(Money::FromRaw(v.toLongLong())));
        return;
    case ColType::Bool:
        // Written even when 0 or null, unlike the integers below, where 0 is left out.
        ini.Text(section, key, v.toInt() ? "1" : "0");
        return;
    case ColType::Int16:
    case ColType::Int32:
        if (v.toLongLong() != 0)
            ini.Text(section, key, QString::number(v.toLongLong()));
        return;
    case ColType::Date:
        ini.Text(section, key, DateText(QDate::fromString(v.toString(), Qt::ISODate)));
        return;
    case ColType::Memo:
        ini.Memo(section, key, v.toString());
        return;
    default:
        ini.Text(section, key, v.toString());
    }
}

// The stored value of a file value; invalid when it cannot be read.
QVariant ReadValue(const schema::Column &c, const QString &text) {
    switch (c.type) {
    case ColType::Money:
        if (const auto m = ParseAmount(text))
            return qlonglong(m->Raw());
        return {};
    case ColType::Bool:
    case ColType::Int16:
    case ColType::Int32: {
        const auto i = ParseInteger(text);
        // Out-of-range numbers count as unreadable instead of being cut down: 2 fails for a Bool,
        // 32768 for an Int16.
        if (!i || (c.type == ColType::Bool && *i != 0 && *i != 1) ||
            (c.type == ColType::Int16 && (*i < -32768 || *i > 32767)))
            return {};
        return *i;
    }
    case ColType::Date:
        if (const auto d = ParseDate(text))
            return d->toString(Qt::ISODate);
        return {};
    case ColType::Memo:
        return MemoFromFile(text);
    default:
        return text;
    }
}

} // namespace

void WriteRow(TIniWriter &ini, const QString &section, const schema::Table &table,
              const StoredRow &row, Zeros zeros) {
    for (qsizetype i = 0; i < row.values.size(); ++i) {
        const schema::Column *c = ColumnByName(table, row.columns[i]);
        if (const QString key = c ? KeyOfColumn(c->name) : QString(); !key.isEmpty())
            WriteValue(ini, section, key, *c, row.values[i], zeros);
    }
}

// Columns without a key, or with an empty value, are absent from the result. The keys are looked
// up as the ini gives them, so they must already be case-folded like those of ColumnsByKey.
RowValues ReadRow(const TWinIni &ini, const QString &section, const schema::Table &table,
                  QStringList *warnings, const QStringList &others) {
    RowValues values;
    const auto &columns = ColumnsByKey(table);
    for (const QString &key : ini.Keys(section)) {
        const schema::Column *c = columns.value(key);
        // A key listed in others is passed over only when it names no column; a real column is
        // read regardless.
        if (!c && others.contains(key, Qt::CaseInsensitive))
            continue;
        if (!c) {
            *warnings << QString::fromUtf8("[%1] %2: nieznany klucz").arg(section, key);
            continue;
        }
        const QString text = ini.Value(section, key);
        if (text.isEmpty())
            continue;
        const QVariant v = ReadValue(*c, text);
        // Only Text columns are checked, and a length of 0 means no limit. With a length of 10,
        // ten characters pass and eleven give a warning, and the value is dropped, not shortened.
        if (c->type == ColType::Text && c->length > 0 && text.size() > c->length)
            *warnings << QString::fromUtf8("[%1] %2: dłuższy niż %3 znaków")
                             .arg(section, key)
                             .arg(c->length);
        else if (v.isValid())
            values.emplace_back(c->name, v);
        else
            *warnings << UnreadableValue(section, key, text);
    }
    return values;
}

QString MemoFromFile(const QString &value) {
    QString text = value;
    const QChar lf(0x0163), cr(0x02D9); // the characters of the bytes 0xFE and 0xFF
    // The pair goes first, so that one line break stays one: "a˙ţb" becomes "a\nb", where
    // replacing the single characters first would give two breaks.
    text.replace(QString(cr) + lf, "\n").replace(lf, '\n').replace(cr, '\n');
    return text;
}

QString UnreadableValue(const QString &section, const QString &key, const QString &value) {
    // All three texts go in by one arg call, so a "%1" inside the file's value is shown as it is
    // and not replaced.
    return QString::fromUtf8("[%1] %2: nieczytelna wartość \"%3\"").arg(section, key, value);
}

} // namespace zestaw
