#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

// A code of a fixed pattern typed as its characters alone: "9" stands for a
// digit, "A" for a letter (taken in upper case), anything else is a separator
// that the box puts in by itself once the character after it is typed. A
// postal code "99-999" takes "00950" as "00-950", a PKD code "99.99.A" takes
// "5153b" as "51.53.B". Unlike an input mask the box holds only what was
// typed, so the cursor is never past an empty place and an empty box is empty.
class TPatternValidator : public QValidator {
  public:
    // What a code typed only in part is: Intermediate keeps the box from
    // reporting it finished; a NIP box takes it, to mark it as it is left.
    enum class Partial { Intermediate, Acceptable };
    TPatternValidator(QString pattern, QObject *parent, Partial partial = Partial::Intermediate);
    State validate(QString &input, int &pos) const override;

  private:
    bool IsSeparator(QChar c) const;
    QString pattern_;
    Partial partial_;
};

// A box for codes of that pattern, as long as the pattern.
QLineEdit *PatternEdit(const QString &pattern);
