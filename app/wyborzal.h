#pragma once

#include <QDialog>

class QListWidget;

// Chooses one of a form's numbered attachments.
class TWyborZal : public QDialog {
    Q_OBJECT
  public:
    explicit TWyborZal(QWidget *parent = nullptr);
    // Lists "Załącznik 1" … "Załącznik n" with the first selected; the chosen
    // number after "&OK", 0 after "&Anuluj" or closing.
    int Choose(int count);
    QListWidget *List() const { return list_; }

  private:
    QListWidget *list_;
};
