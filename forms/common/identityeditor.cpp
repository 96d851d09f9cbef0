#include "forms/common/identityeditor.h"

#include "app/datebox.h"
#include "app/dm.h"
#include "forms/common/formeditor.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSqlQuery>

namespace {

class TEnterDefault : public QObject {
  public:
    TEnterDefault(TFormEditor &editor, int n, QString text)
        : QObject(editor.Control(n)), editor_(editor), n_(n), text_(std::move(text)) {}

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *e = qobject_cast<QLineEdit *>(watched);
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !e || !e->text().isEmpty())
            return false;
        e->setText(text_);
        editor_.TextFieldExit(n_);
        return true;
    }

  private:
    TFormEditor &editor_;
    int n_;
    QString text_;
};

} // namespace

void AddEnterDefault(TFormEditor &editor, int n, const QString &text) {
    if (QWidget *c = editor.Control(n))
        c->installEventFilter(new TEnterDefault(editor, n, text));
}

void AddTypeAhead(TFormEditor &editor, int n, TypeAhead::Source source) {
    if (auto *e = qobject_cast<QLineEdit *>(editor.Control(n)))
        new TypeAhead(e, std::move(source), Qt::CaseInsensitive);
}

QStringList OfficeNames(TDM &dm) {
    QStringList names;
    QSqlQuery q(dm.Db());
    if (dm.Exec(q, "SELECT Nazwa FROM Urzedy ORDER BY Nazwa"))
        while (q.next())
            if (const QString name = q.value(0).toString(); !name.trimmed().isEmpty())
                names << name;
    return names;
}

QLineEdit *DigitsEdit(int digits) {
    auto *e = new QLineEdit;
    e->setMaxLength(digits);
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QString("[0-9]{0,%1}").arg(digits)), e));
    return e;
}

QString TenNipDigits(const QString &nip) {
    QString digits;
    for (const QChar c : nip)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits.size() == 10 ? digits : QString();
}

void FillText(TFormEditor &editor, int n, const QString &text) {
    if (auto *e = qobject_cast<QLineEdit *>(editor.Control(n))) {
        e->setText(text); // cut to the edit's maximum length
        editor.TextFieldExit(n);
    }
}

void FillToday(TFormEditor &editor, int n) {
    if (auto *e = qobject_cast<TDateBox *>(editor.Control(n))) {
        e->SetDate(QDate::currentDate());
        editor.DateFieldExit(n);
    }
}
