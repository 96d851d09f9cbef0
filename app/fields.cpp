#include "app/fields.h"

#include <QLineEdit>
#include <QPalette>

QString DigitsBoxText(const QLineEdit *box) {
    QString out;
    for (QChar c : box->text())
        if (c.isDigit())
            out += c;
    return out;
}

void SetMarker(QWidget *box, bool invalid, const QString &hint) {
    QPalette p = box->palette();
    p.setColor(QPalette::Text, invalid ? QColor(255, 0, 0) : QPalette().color(QPalette::Text));
    box->setPalette(p);
    box->setToolTip(invalid ? hint : QString());
    box->setProperty("invalid", invalid);
}

bool HasMarker(const QWidget *box) {
    return box->property("invalid").toBool();
}
