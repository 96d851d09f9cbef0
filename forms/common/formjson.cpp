#include "forms/common/formjson.h"

#include "app/dm.h"
#include "forms/common/formmodel.h"

#include <algorithm>
#include <vector>

QByteArray JsonString(const QString &text) {
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += QString("\\u%1").arg(int(c), 4, 16, QChar('0')).toLatin1();
            else
                out += c;
        }
    }
    return out + "\"";
}

namespace {

const char *Bool(bool flag) {
    return flag ? "true" : "false";
}

// The amounts and the attachment counts, in ascending order.
std::vector<int> Numbers(const FormDef &def) {
    std::vector<int> numbers = def.Amounts();
    for (const Position &p : def.Positions())
        if (p.kind == PosKind::Count)
            numbers.push_back(p.number);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QByteArray PositionsJson(const TFormModel &m) {
    QByteArray out = "{";
    bool first = true;
    for (int n : Numbers(m.Def())) {
        if (!first)
            out += ", ";
        first = false;
        out += "\"" + QByteArray::number(n) + "\": {\"value\": \"" +
               m.GetPole(n).ToDecimalString().toLatin1() + "\", \"print\": " + Bool(m.GetDruk(n)) +
               ", \"empty\": " + Bool(m.IsEmpty(n)) + "}";
    }
    return out + "}";
}

// The date positions, "yyyy-MM-dd" or null; nothing for a form without dates.
QByteArray DatesJson(const TFormModel &m) {
    QByteArray out;
    for (const Position &p : m.Def().Positions()) {
        if (p.kind != PosKind::Date)
            continue;
        const QDate date = m.GetDate(p.number);
        out += out.isEmpty() ? "{" : ", ";
        out += "\"" + QByteArray::number(p.number) + "\": " +
               (date.isValid() ? JsonString(date.toString(Qt::ISODate)) : QByteArray("null"));
    }
    return out.isEmpty() ? out : ", \"dates\": " + out + "}";
}

// The texts (a memo's lines joined by line feeds) and the boxes, keyed
// "n" or "n.box"; nothing for a form without them.
QByteArray TextsJson(const TFormModel &m) {
    QByteArray texts, boxes;
    for (const Position &p : m.Def().Positions()) {
        const QByteArray key = "\"" + QByteArray::number(p.number) +
                               (p.box > 0 ? "." + QByteArray::number(p.box) : QByteArray()) +
                               "\": ";
        if (p.kind == PosKind::Text || p.kind == PosKind::Memo) {
            const QString text =
                p.kind == PosKind::Text ? m.Text(p.number) : m.Memo(p.number).join('\n');
            texts += (texts.isEmpty() ? "{" : ", ") + key + JsonString(text);
        } else if (p.kind == PosKind::Box) {
            boxes += (boxes.isEmpty() ? "{" : ", ") + key + Bool(m.GetBox(p.number, p.box));
        }
    }
    QByteArray out;
    if (!texts.isEmpty())
        out += ", \"texts\": " + texts + "}";
    if (!boxes.isEmpty())
        out += ", \"boxes\": " + boxes + "}";
    return out;
}

QByteArray ErrorsJson(const TDM &dm) {
    QByteArray out = "[";
    bool first = true;
    for (const TBlad &b : dm.Errors()) {
        if (!first)
            out += ", ";
        first = false;
        out +=
            "{\"pos\": " + QByteArray::number(b.NrPola) + ", \"text\": " + JsonString(b.Opis) + "}";
    }
    return out + "]";
}

} // namespace

QByteArray FormJson(const TFormModel &m, const TDM &dm, bool withNrZal, const QString &rodz) {
    QByteArray out = "{\"form\": " + JsonString(m.Def().Symbol()) +
                     ", \"podatnik\": " + QByteArray::number(m.PodatId());
    if (!rodz.isEmpty())
        out += ", \"rodz\": " + JsonString(rodz);
    if (withNrZal)
        out += ", \"zal\": " + QByteArray::number(m.NrZal());
    out += ", \"positions\": " + PositionsJson(m);
    out += DatesJson(m);
    out += TextsJson(m);
    out += ", \"errors\": " + ErrorsJson(dm);
    out += ", \"summary\": " + JsonString(dm.ErrorSummary()) + "}";
    return out;
}
