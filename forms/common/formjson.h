#pragma once

#include <QByteArray>
#include <QString>

class TDM;
class TFormModel;

// The JSON object of the `compute` command for a loaded and checked model:
// the form symbol, the taxpayer, the person ("P" or "M") of a per-person
// attachment, the attachment number of a numbered attachment, every amount position and
// attachment count (exact value, print flag, empty flag) in ascending order, the date positions
// ("yyyy-MM-dd" or null) of a form that has any, the findings of the
// last Check and their summary.
QByteArray FormJson(const TFormModel &model, const TDM &dm, bool withNrZal,
                    const QString &rodz = QString());
// A JSON string literal of the text (UTF-8, quotes and controls escaped).
QByteArray JsonString(const QString &text);
