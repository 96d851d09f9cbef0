#include "app/dialogs.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

SaveCancelButtons MakeSaveCancel(QDialog *dialog) {
    auto *save = new QPushButton("&Zapisz", dialog);
    save->setObjectName("PostBtn");
    save->setDefault(true);
    auto *cancel = new QPushButton("&Anuluj", dialog);
    cancel->setObjectName("CancelBtn");
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto *layout = new QHBoxLayout;
    layout->addStretch();
    layout->addWidget(save);
    layout->addWidget(cancel);
    return {save, cancel, layout};
}
