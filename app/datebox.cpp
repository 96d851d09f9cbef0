#include "app/datebox.h"

TDateBox::TDateBox(QWidget *parent) : QLineEdit(parent) {
    setInputMask("99-99-9999;_");
    setMaximumWidth(fontMetrics().horizontalAdvance("00-00-00000") + 16);
}

QDate TDateBox::Date() const {
    return QDate::fromString(text(), "dd-MM-yyyy");
}

void TDateBox::SetDate(const QDate &date) {
    setText(date.isValid() ? date.toString("dd-MM-yyyy") : QString());
}
