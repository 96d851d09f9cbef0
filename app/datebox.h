#pragma once

#include <QDate>
#include <QLineEdit>

// A date typed as dd-mm-yyyy; an untouched or incomplete box is no date.
class TDateBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit TDateBox(QWidget *parent = nullptr);
    QDate Date() const; // null when empty or not a real date
    void SetDate(const QDate &date);
};
