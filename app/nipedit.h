#pragma once

#include <QLineEdit>

// The box every NIP is typed into. It takes the ten digits typed or pasted
// with or without dashes or blanks, in any grouping, and shows them as
// 999-999-99-99 while they are typed; letters are refused. A NIP stored in
// another form is shown as it is, so that nothing is lost unseen.
class TNipEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit TNipEdit(QWidget *parent = nullptr);

    // The NIP as shown: 999-999-99-99 once its ten digits are typed; empty
    // while the box holds nothing but dashes and blanks.
    QString Nip() const;
    // The digits typed, without dashes (the forms' ten-digit NIP cells).
    QString Digits() const;
    // Shows a stored NIP: one of ten digits in any grouping as 999-999-99-99.
    void SetNip(const QString &stored);

    // Blank, or a NIP of ten digits, none of the first three 0, with a right
    // check digit: the one rule by which every NIP box is marked.
    bool IsValid() const;
    // Marks the box red with "Nieprawidłowy NIP" when it holds an invalid
    // NIP, and clears the mark otherwise. (The form editors show their
    // model's hint instead, which judges the NIP by the same rule and adds
    // its own, such as the spouse's NIP being the taxpayer's.)
    void Mark();
};
