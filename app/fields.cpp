#include "app/fields.h"

#include <QLineEdit>
#include <QPalette>

QString NipBoxText(const QLineEdit *box) {
    QString shown = box->displayText();
    bool anyDigit = false;
    for (QChar &c : shown) {
        if (c.isDigit())
            anyDigit = true;
        else if (c == '_')
            c = ' ';
    }
    return anyDigit ? shown : QString();
}

void SetNipBox(QLineEdit *box, const QString &stored) {
    // Digits typed into the usual layout keep their cells; a NIP kept in
    // another layout shows its digits in order.
    const bool usualLayout =
        stored.size() == 13 && stored[3] == '-' && stored[7] == '-' && stored[10] == '-';
    QString digits;
    for (QChar c : stored)
        if (c.isDigit() || (usualLayout && c == ' '))
            digits += c;
    box->setText(digits);
}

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
